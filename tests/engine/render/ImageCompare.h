#pragma once
// Compares a captured frame with a stored reference PNG under a small
// tolerance. With UPDATE_RENDER_REFERENCES=1 in the environment the capture
// is stored as the new reference instead.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/Bitmap.h"

namespace render_testing {

// "" when the images match; otherwise what differs, or that the reference
// is missing, with the path where the capture was written for a look.
std::string CompareWithReference(const engine::platform::Bitmap& actual, const std::filesystem::path& reference);

// A PNG file's pixels; nullopt (the reason added as a test failure) when it cannot be read.
std::optional<engine::platform::Bitmap> ReadPng(const std::filesystem::path& file);

}  // namespace render_testing
