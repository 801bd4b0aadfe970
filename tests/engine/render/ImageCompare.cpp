#include "ImageCompare.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstdint>

#include "engine/render/RenderSystem.h"

namespace render_testing {
namespace {

// Mean difference per channel (0..255) allowed, and the share of pixels that
// may differ by more than kLargeDifference in some channel.
constexpr double kMeanTolerance = 1.0;
constexpr double kLargeShare = 0.002;
constexpr float kLargeDifference = 24 / 255.f;

// Writes the capture beside the temporary files for a look; its path.
std::string WriteCapture(SDL_Surface& actual, const std::filesystem::path& reference) {
  auto out = std::filesystem::temp_directory_path() / ("actual_" + reference.filename().string());
  IMG_SavePNG(&actual, out.string().c_str());
  return out.string();
}

}  // namespace

std::string CompareWithReference(SDL_Surface& actual, const std::filesystem::path& reference) {
  const char* update = std::getenv("UPDATE_RENDER_REFERENCES");
  if (update && std::string(update) == "1") {
    if (IMG_SavePNG(&actual, reference.string().c_str()) != 0) return "cannot write " + reference.string();
    return "";
  }
  if (!std::filesystem::exists(reference))
    return "reference image " + reference.string() + " is missing; the capture was written to " +
           WriteCapture(actual, reference) +
           ": look at it, and store it there (or run with UPDATE_RENDER_REFERENCES=1)";
  engine::SurfacePtr expected(IMG_Load(reference.string().c_str()));
  if (!expected) return "cannot read reference image " + reference.string() + ": " + IMG_GetError();
  if (expected->w != actual.w || expected->h != actual.h)
    return "size " + std::to_string(actual.w) + "x" + std::to_string(actual.h) + " differs from the reference's " +
           std::to_string(expected->w) + "x" + std::to_string(expected->h) + " (capture: " + WriteCapture(actual, reference) +
           ")";
  double total = 0;
  long large = 0;
  for (int y = 0; y < actual.h; ++y)
    for (int x = 0; x < actual.w; ++x) {
      engine::Color a = engine::RenderSystem::PixelAt(actual, x, y), e = engine::RenderSystem::PixelAt(*expected, x, y);
      float dr = std::abs(a.r - e.r), dg = std::abs(a.g - e.g), db = std::abs(a.b - e.b);
      total += (dr + dg + db) * 255 / 3;
      large += std::max({dr, dg, db}) > kLargeDifference;
    }
  const double pixels = static_cast<double>(actual.w) * actual.h;
  const double mean = total / pixels, share = large / pixels;
  if (mean <= kMeanTolerance && share <= kLargeShare) return "";
  return "capture differs from " + reference.string() + ": mean difference " + std::to_string(mean) + ", " +
         std::to_string(share * 100) + " % of pixels far off (capture: " + WriteCapture(actual, reference) + ")";
}

}  // namespace render_testing
