#pragma once
// One frame's drawing as plain data, back to front. Two lists that compare
// equal draw the same pixels, so an unchanged frame need not be drawn again.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Graphics.h"

namespace engine {

class Texture;

struct DrawCommand {
  const Texture* texture = nullptr;  // nullptr: a solid fill
  std::uint64_t textureId = 0;
  std::uint64_t textureVersion = 0;
  platform::PixelRect source;        // part of the texture; width 0: all of it
  Rect dest;                         // output pixels, before rotation
  Vec2 center;                       // rotation centre, relative to dest's top-left
  float rotation = 0;                // degrees, clockwise
  bool flipX = false;
  bool flipY = false;
  bool snap = false;                 // drawn 1:1 at whole pixels (text)
  platform::Rgba8 color;

  bool operator==(const DrawCommand& o) const;
};

// A colour in 0..255 steps, each channel clamped and rounded.
platform::Rgba8 ToRgba8(Color color);

struct DrawList {
  int outputWidth = 0;
  int outputHeight = 0;
  std::vector<DrawCommand> commands;

  bool operator==(const DrawList&) const = default;
};

}  // namespace engine
