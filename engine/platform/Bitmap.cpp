/*
 * Unpacks 0xAARRGGBB pixels into float colours and checks alpha.
 */
#include "engine/platform/Bitmap.h"

#include <algorithm>

namespace engine::platform {

Color Bitmap::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  const std::uint32_t p = Row(y)[x];
  // For 0x80FF0000, channel(24) is 128/255, about 0.5, and channel(16) is 1.
  auto channel = [p](int shift) { return static_cast<float>((p >> shift) & 0xFF) / 255.f; };
  return {channel(16), channel(8), channel(0), channel(24)};
}

bool Bitmap::Opaque() const {
  // An empty bitmap counts as opaque.
  return std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return (p >> 24) == 0xFF; });
}

}  // namespace engine::platform
