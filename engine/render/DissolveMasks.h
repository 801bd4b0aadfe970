#pragma once
// Masks for dissolve transitions: a fixed cloudy noise pattern (made once)
// revealed by a threshold with a soft edge, in the effect's colour. A mask
// is a streaming texture rebuilt through a lookup table only when its factor,
// softness or colour change. In software it has the drawn size, so that it
// is blended in one plain pass; on a GPU it has half of it and is stretched.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/platform/Graphics.h"
#include "engine/render/Texture.h"

namespace engine {

class DissolveMasks {
 public:
  explicit DissolveMasks(platform::Graphics& graphics);

  // The mask of `owner` (one per effect on screen) drawn at `pixelSize`, at
  // `factor` (0 clear, 1 covered) with an edge of `softness` (0 hard .. 1
  // very soft): `color` where covered, to be drawn untinted. nullptr when
  // the renderer refuses the texture.
  const Texture* Get(const void* owner, platform::IntSize pixelSize, float factor, float softness,
                     platform::Rgba8 color);
  // Called once per drawn frame: drops masks not asked for in that frame.
  void EndFrame();

 private:
  struct Mask {
    TexturePtr texture;
    float factor = -1;
    float softness = -1;
    platform::Rgba8 color{0, 0, 0, 0};
    bool used = true;
  };
  void Fill(Mask& mask, float factor, float softness, platform::Rgba8 color);
  // The noise pattern resampled to a mask size (the last size asked for).
  const std::vector<std::uint8_t>& NoiseAt(int width, int height);

  platform::Graphics& graphics_;
  std::unordered_map<const void*, Mask> masks_;
  platform::IntSize noiseSize_;
  std::vector<std::uint8_t> noise_;
};

}  // namespace engine
