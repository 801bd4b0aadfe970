#pragma once
// Pixels in memory: what pictures decode to, what text is rasterised into
// and what screenshots are read back as. Every pixel is 32-bit 0xAARRGGBB,
// rows packed one after the other.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine::platform {

struct IntSize {
  int width = 0;
  int height = 0;
  bool operator==(const IntSize&) const = default;
};

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // width * height

  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}

  std::uint32_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
  const std::uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
  // The colour at (x, y); clear outside the bitmap.
  Color At(int x, int y) const;
  // True when every pixel is fully opaque.
  bool Opaque() const;
};

}  // namespace engine::platform
