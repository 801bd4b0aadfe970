/*
 * Compares a rendered bitmap with a stored PNG and returns an empty string for a match, or else a
 * message saying what is wrong. Small differences are tolerated by two limits, one on the mean and
 * one on the share of strongly differing pixels. On a mismatch or a missing reference the capture
 * is written to the temporary folder and its path put in the message. An environment variable
 * switches from comparing to replacing the reference.
 */
#include "ImageCompare.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/core/FileText.h"
#include "engine/platform/ImageFiles.h"

namespace render_testing {
namespace {

// Mean difference per channel (0..255) allowed, and the share of pixels that
// may differ by more than kLargeDifference in some channel.
constexpr double kMeanTolerance = 1.0;
// In a 1000 x 1000 picture up to 2000 pixels may be far off.
constexpr double kLargeShare = 0.002;
// Colour channels run from 0 to 1 here, so the limit of 24 steps out of 255 is scaled down to
// match.
constexpr float kLargeDifference = 24 / 255.f;

// Writes the capture beside the temporary files for a look; its path.
std::string WriteCapture(const engine::platform::Bitmap& actual, const std::filesystem::path& reference) {
  auto out = std::filesystem::temp_directory_path() / ("actual_" + reference.filename().string());
  std::string error;
  engine::platform::WritePng(actual, out.string(), error);
  return out.string();
}

}  // namespace

// A failure is recorded in the running test but does not end it, so callers must check the result
// before using it.
std::optional<engine::platform::Bitmap> ReadPng(const std::filesystem::path& file) {
  std::string error;
  std::optional<engine::platform::Bitmap> pixels = engine::platform::DecodeImage(engine::ReadWholeFile(file).value_or(""), {}, error);
  if (!pixels) ADD_FAILURE() << "cannot read " << file << ": " << error;
  return pixels;
}

std::string CompareWithReference(const engine::platform::Bitmap& actual, const std::filesystem::path& reference) {
  const char* update = std::getenv("UPDATE_RENDER_REFERENCES");
  // Only the exact value "1" counts. Nothing is compared in this mode, so any picture passes once
  // it has been written.
  if (update && std::string(update) == "1") {
    std::string error;
    if (!engine::platform::WritePng(actual, reference.string(), error)) return "cannot write " + reference.string() + ": " + error;
    return "";
  }
  if (!std::filesystem::exists(reference))
    return "reference image " + reference.string() + " is missing; the capture was written to " +
           WriteCapture(actual, reference) +
           ": look at it, and store it there (or run with UPDATE_RENDER_REFERENCES=1)";
  std::string error;
  std::optional<engine::platform::Bitmap> expected = engine::platform::DecodeImage(engine::ReadWholeFile(reference).value_or(""), {}, error);
  if (!expected) return "cannot read reference image " + reference.string() + ": " + error;
  // Must precede the loop, which reads both pictures at coordinates taken from the capture's size.
  if (expected->width != actual.width || expected->height != actual.height)
    return "size " + std::to_string(actual.width) + "x" + std::to_string(actual.height) + " differs from the reference's " +
           std::to_string(expected->width) + "x" + std::to_string(expected->height) + " (capture: " + WriteCapture(actual, reference) +
           ")";
  double total = 0;
  long large = 0;
  for (int y = 0; y < actual.height; ++y)
    for (int x = 0; x < actual.width; ++x) {
      engine::Color a = actual.At(x, y), e = expected->At(x, y);
      float dr = std::abs(a.r - e.r), dg = std::abs(a.g - e.g), db = std::abs(a.b - e.b);
      // A pixel off by 30 steps in red alone adds 30 / 3 = 10 here and counts as large below.
      // Alpha is not compared.
      total += (dr + dg + db) * 255 / 3;
      large += std::max({dr, dg, db}) > kLargeDifference;
    }
  // Converted before multiplying, so the product cannot overflow an int.
  const double pixels = static_cast<double>(actual.width) * actual.height;
  const double mean = total / pixels, share = large / pixels;
  // The limits catch different faults. A shift of 2 steps everywhere gives a mean of 2 but no
  // large pixels, while a small patch of wrong colour can keep the mean under 1 and still exceed
  // the share.
  if (mean <= kMeanTolerance && share <= kLargeShare) return "";
  return "capture differs from " + reference.string() + ": mean difference " + std::to_string(mean) + ", " +
         std::to_string(share * 100) + " % of pixels far off (capture: " + WriteCapture(actual, reference) + ")";
}

}  // namespace render_testing
