#pragma once
// Compares a captured frame with a stored reference PNG under a small
// tolerance. With UPDATE_RENDER_REFERENCES=1 in the environment the capture
// is stored as the new reference instead.

#include <SDL.h>

#include <filesystem>
#include <string>

namespace render_testing {

// "" when the images match; otherwise what differs, or that the reference
// is missing, with the path where the capture was written for a look.
std::string CompareWithReference(SDL_Surface& actual, const std::filesystem::path& reference);

}  // namespace render_testing
