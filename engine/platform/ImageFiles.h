#pragma once
// Picture files: PNG (and the other bitmap formats the back end reads) and
// SVG, which is rasterised at the size asked for. Any thread.

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Bitmap.h"

namespace engine::platform {

// The picture file `bytes`; an SVG at `svgSize` pixels (its aspect kept
// inside that box). nullopt with `error` set when it cannot be decoded.
std::optional<Bitmap> DecodeImage(std::string_view bytes, IntSize svgSize, std::string& error);

// Writes `bitmap` as a PNG file; false with `error` set when it cannot.
bool WritePng(const Bitmap& bitmap, const std::string& file, std::string& error);

}  // namespace engine::platform
