#pragma once
// Masks for dissolve transitions: a fixed cloudy noise pattern (made once)
// revealed by a threshold with a soft edge, in the effect's colour. A mask
// is a streaming texture rebuilt through a lookup table only when its factor,
// softness or colour change. In software it has the drawn size, so that it
// is blended in one plain pass; on a GPU it has half of it and is stretched.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class DissolveMasks {
 public:
  DissolveMasks(SDL_Renderer* renderer, bool software);

  // The mask of `owner` (one per effect on screen) drawn at `pixelSize`, at
  // `factor` (0 clear, 1 covered) with an edge of `softness` (0 hard .. 1
  // very soft): `color` where covered, to be drawn untinted. nullptr when
  // the renderer refuses the texture.
  const Texture* Get(const void* owner, SDL_Point pixelSize, float factor, float softness, SDL_Color color);
  // Called once per drawn frame: drops masks not asked for in that frame.
  void EndFrame();

 private:
  struct Mask {
    TexturePtr texture;
    float factor = -1;
    float softness = -1;
    SDL_Color color{0, 0, 0, 0};
    bool used = true;
  };
  void Fill(Mask& mask, float factor, float softness, SDL_Color color);
  // The noise pattern resampled to a mask size (the last size asked for).
  const std::vector<std::uint8_t>& NoiseAt(int width, int height);

  SDL_Renderer* renderer_;
  bool software_;
  std::unordered_map<const void*, Mask> masks_;
  SDL_Point noiseSize_{0, 0};
  std::vector<std::uint8_t> noise_;
};

}  // namespace engine
