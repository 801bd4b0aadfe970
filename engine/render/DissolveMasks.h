#pragma once
// Masks for dissolve transitions: a fixed cloudy noise pattern (made once)
// revealed by a threshold with a soft edge. A mask is a small streaming
// texture, rebuilt through a lookup table only when its factor or softness
// change, and drawn stretched over the effect's rectangle.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class DissolveMasks {
 public:
  static constexpr int kWidth = 135;   // one mask pixel per 8 canvas units
  static constexpr int kHeight = 240;

  explicit DissolveMasks(SDL_Renderer* renderer);

  // The mask of `owner` (one per effect on screen) at `factor` (0 clear,
  // 1 covered) with an edge of `softness` (0 hard .. 1 very soft): white,
  // opaque where covered. nullptr when the renderer refuses the texture.
  const Texture* Get(const void* owner, float factor, float softness);
  // Called once per drawn frame: drops masks not asked for in that frame.
  void EndFrame();

  // The noise value (0..255) at a mask pixel; values are spread evenly, so
  // about `factor` of the pixels are covered at `factor`.
  static std::uint8_t Noise(int x, int y);

 private:
  struct Mask {
    TexturePtr texture;
    float factor = -1;
    float softness = -1;
    bool used = true;
  };
  void Fill(Mask& mask, float factor, float softness);

  SDL_Renderer* renderer_;
  std::unordered_map<const void*, Mask> masks_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace engine
