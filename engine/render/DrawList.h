#pragma once
// One frame's drawing as plain data, back to front. Two lists that compare
// equal draw the same pixels, so an unchanged frame need not be drawn again.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

struct DrawCommand {
  const Texture* texture = nullptr;  // nullptr: a solid fill
  std::uint64_t textureId = 0;
  std::uint64_t textureVersion = 0;
  SDL_Rect source{0, 0, 0, 0};       // part of the texture; w == 0: all of it
  Rect dest;                         // output pixels, before rotation
  Vec2 center;                       // rotation centre, relative to dest's top-left
  float rotation = 0;                // degrees, clockwise
  bool flipX = false;
  bool flipY = false;
  bool snap = false;                 // drawn 1:1 at whole pixels (text)
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  bool operator==(const DrawCommand& o) const;
};

struct DrawList {
  int outputWidth = 0;
  int outputHeight = 0;
  std::vector<DrawCommand> commands;

  bool operator==(const DrawList&) const = default;
};

}  // namespace engine
