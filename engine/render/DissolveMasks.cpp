#include "engine/render/DissolveMasks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

float Hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.f;
}

// Smoothly interpolated value noise with cells of `cell` pixels.
float ValueNoise(float x, float y, float cell, int seed) {
  float fx = x / cell, fy = y / cell;
  int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  float tx = fx - ix, ty = fy - iy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  float top = Hash(ix, iy, seed) + (Hash(ix + 1, iy, seed) - Hash(ix, iy, seed)) * tx;
  float bottom = Hash(ix, iy + 1, seed) + (Hash(ix + 1, iy + 1, seed) - Hash(ix, iy + 1, seed)) * tx;
  return top + (bottom - top) * ty;
}

// Three octaves of value noise, then ranked so the values are uniform.
std::vector<std::uint8_t> MakeNoise() {
  constexpr int w = DissolveMasks::kWidth, h = DissolveMasks::kHeight;
  std::vector<float> raw(w * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      raw[y * w + x] = ValueNoise(x, y, 12, 1) * 0.6f + ValueNoise(x, y, 6, 2) * 0.3f + ValueNoise(x, y, 3, 3) * 0.1f;
  std::vector<int> order(raw.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return raw[a] < raw[b]; });
  std::vector<std::uint8_t> noise(raw.size());
  for (size_t rank = 0; rank < order.size(); ++rank) noise[order[rank]] = static_cast<std::uint8_t>(rank * 256 / order.size());
  return noise;
}

const std::vector<std::uint8_t>& NoiseTable() {
  static const std::vector<std::uint8_t> noise = MakeNoise();
  return noise;
}

}  // namespace

DissolveMasks::DissolveMasks(SDL_Renderer* renderer) : renderer_(renderer), pixels_(kWidth * kHeight) {}

std::uint8_t DissolveMasks::Noise(int x, int y) { return NoiseTable()[y * kWidth + x]; }

const Texture* DissolveMasks::Get(const void* owner, float factor, float softness) {
  Mask& mask = masks_[owner];
  mask.used = true;
  if (!mask.texture) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
    if (!t) {
      log::Error(std::string("cannot create a dissolve mask: ") + SDL_GetError());
      masks_.erase(owner);
      return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    mask.texture = std::make_unique<Texture>(t);
  }
  if (mask.factor != factor || mask.softness != softness) Fill(mask, factor, softness);
  return mask.texture.get();
}

void DissolveMasks::Fill(Mask& mask, float factor, float softness) {
  // Coverage of a noise value n: ramps from 0 to 1 as the threshold
  // factor * (1 + softness) passes n + softness .. n.
  const float s = std::max(softness, 1 / 255.f);
  std::array<std::uint32_t, 256> lut;
  for (int n = 0; n < 256; ++n) {
    float a = std::clamp((factor * (1 + s) - n / 255.f) / s, 0.f, 1.f);
    lut[n] = (static_cast<std::uint32_t>(std::lround(a * 255)) << 24) | 0x00FFFFFFu;
  }
  const auto& noise = NoiseTable();
  for (size_t i = 0; i < noise.size(); ++i) pixels_[i] = lut[noise[i]];
  SDL_UpdateTexture(mask.texture->sdl(), nullptr, pixels_.data(), kWidth * 4);
  mask.texture->Touch();
  mask.factor = factor;
  mask.softness = softness;
}

void DissolveMasks::EndFrame() {
  std::erase_if(masks_, [](const auto& m) { return !m.second.used; });
  for (auto& [owner, mask] : masks_) mask.used = false;
}

}  // namespace engine
