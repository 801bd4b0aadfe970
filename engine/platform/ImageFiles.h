#pragma once
// Picture files: PNG (and the other bitmap formats the back end reads) and
// SVG, which is rasterised at the size asked for. Any thread.

#include <optional>
#include <string>

#include "engine/platform/Bitmap.h"

namespace engine::platform {

// The picture in `file`; an SVG at `svgSize` pixels (its aspect kept inside
// that box). nullopt with `error` set when it cannot be read.
std::optional<Bitmap> DecodeImage(const std::string& file, IntSize svgSize, std::string& error);

// Writes `bitmap` as a PNG file; false with `error` set when it cannot.
bool WritePng(const Bitmap& bitmap, const std::string& file, std::string& error);

}  // namespace engine::platform
