#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

platform::Rgba8 ToRgba8(Color color) {
  auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

bool DrawCommand::operator==(const DrawCommand& o) const {
  // The texture is known by its id and version; the pointer may be reused.
  return textureId == o.textureId && textureVersion == o.textureVersion && source == o.source && dest == o.dest &&
         center == o.center && rotation == o.rotation && flipX == o.flipX && flipY == o.flipY && snap == o.snap &&
         color == o.color;
}

}  // namespace engine
