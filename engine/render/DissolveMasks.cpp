/*
 * Turns a fixed noise pattern into per-owner textures whose alpha shows how far a dissolve has
 * come. Get finds or creates the owner's mask and calls Fill when the factor, softness or colour
 * differs from what the mask last held. Fill builds a 256-entry table from those settings and maps
 * the noise bytes from NoiseAt through it. The masks share one resampled copy of the noise, kept
 * for the last size used. EndFrame has to follow the frame's Get calls, since it drops masks that
 * were not asked for.
 */
#include "engine/render/DissolveMasks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A repeatable value in 0..1, both ends included, from the low 16 bits of the mixed hash. The
// arithmetic is unsigned, so overflow wraps.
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
  // Eases the weight so that its slope is 0 at both cell borders, which avoids visible creases
  // there; 0.25 becomes 0.15625.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  float top = Hash(ix, iy, seed) + (Hash(ix + 1, iy, seed) - Hash(ix, iy, seed)) * tx;
  float bottom = Hash(ix, iy + 1, seed) + (Hash(ix + 1, iy + 1, seed) - Hash(ix, iy + 1, seed)) * tx;
  return top + (bottom - top) * ty;
}

// The pattern's own resolution: one value per 8 canvas units.
constexpr int kBaseWidth = 135;
// NoiseAt blends each value with its right and lower neighbour, so both base sides must be at
// least 2.
constexpr int kBaseHeight = 240;

// Three octaves of value noise, then ranked so the values are uniform.
std::vector<std::uint8_t> MakeNoise() {
  constexpr int w = kBaseWidth, h = kBaseHeight;
  std::vector<float> raw(w * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      raw[y * w + x] = ValueNoise(x, y, 12, 1) * 0.6f + ValueNoise(x, y, 6, 2) * 0.3f + ValueNoise(x, y, 3, 3) * 0.1f;
  // Sorting indices instead of values keeps the position of each value, so its rank can be written
  // back there.
  std::vector<int> order(raw.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return raw[a] < raw[b]; });
  std::vector<std::uint8_t> noise(raw.size());
  // Each of the 256 levels gets 126 or 127 of the 32400 values, so the covered area grows evenly
  // with the threshold.
  for (size_t rank = 0; rank < order.size(); ++rank) noise[order[rank]] = static_cast<std::uint8_t>(rank * 256 / order.size());
  return noise;
}

const std::vector<std::uint8_t>& BaseNoise() {
  static const std::vector<std::uint8_t> noise = MakeNoise();
  return noise;
}

}  // namespace

DissolveMasks::DissolveMasks(platform::Graphics& graphics) : graphics_(graphics) {}

// The returned reference is to noise_, which the next call with another size overwrites.
const std::vector<std::uint8_t>& DissolveMasks::NoiseAt(int width, int height) {
  if (noiseSize_ == platform::IntSize{width, height}) return noise_;
  // Bilinear resampling of the base pattern keeps it smooth at any size.
  const auto& base = BaseNoise();
  noise_.resize(static_cast<size_t>(width) * height);
  // Maps the last column exactly onto the last base column (134); the max avoids a division by
  // zero for a width of 1.
  const float sx = static_cast<float>(kBaseWidth - 1) / std::max(1, width - 1);
  const float sy = static_cast<float>(kBaseHeight - 1) / std::max(1, height - 1);
  for (int y = 0; y < height; ++y) {
    const float fy = y * sy;
    // Stops one row early so that the row below exists. On the last line fy is 239, which gives y0
    // = 238 and ty = 1.
    const int y0 = std::min(static_cast<int>(fy), kBaseHeight - 2);
    const float ty = fy - y0;
    for (int x = 0; x < width; ++x) {
      const float fx = x * sx;
      const int x0 = std::min(static_cast<int>(fx), kBaseWidth - 2);
      const float tx = fx - x0;
      const std::uint8_t* p = &base[y0 * kBaseWidth + x0];
      const float top = p[0] + (p[1] - p[0]) * tx;
      const float bottom = p[kBaseWidth] + (p[kBaseWidth + 1] - p[kBaseWidth]) * tx;
      noise_[static_cast<size_t>(y) * width + x] = static_cast<std::uint8_t>(top + (bottom - top) * ty + 0.5f);
    }
  }
  noiseSize_ = {width, height};
  return noise_;
}

// The mask owns the returned texture: it goes away when EndFrame drops the mask or when the owner
// asks for another size.
const Texture* DissolveMasks::Get(const void* owner, platform::IntSize pixelSize, float factor, float softness,
                                  platform::Rgba8 color) {
  const int divisor = graphics_.software() ? 1 : 2;
  // Rounds up, so an odd side of 1081 pixels gives 541 when halved.
  const int width = std::max(2, (pixelSize.width + divisor - 1) / divisor);
  const int height = std::max(2, (pixelSize.height + divisor - 1) / divisor);
  Mask& mask = masks_[owner];
  mask.used = true;
  // A new Mask starts with factor -1, which forces a Fill below, and with used set, so the mark
  // made above is kept.
  if (mask.texture && (mask.texture->width() != width || mask.texture->height() != height)) mask = Mask{};
  if (!mask.texture) {
    auto t = graphics_.CreateStreamingTexture({width, height});
    if (!t) {
      log::Error("cannot create a dissolve mask: " + graphics_.LastError());
      // Removing the entry leaves the mask reference dangling, so nothing may use it after this.
      // The next Get starts afresh.
      masks_.erase(owner);
      return nullptr;
    }
    mask.texture = std::make_unique<Texture>(std::move(t));
  }
  if (mask.factor != factor || mask.softness != softness || mask.color != color) Fill(mask, factor, softness, color);
  return mask.texture.get();
}

void DissolveMasks::Fill(Mask& mask, float factor, float softness, platform::Rgba8 color) {
  // Coverage of a noise value n: ramps from 0 to 1 as the threshold
  // factor * (1 + softness) passes n + softness .. n.
  const float s = std::max(softness, 1 / 255.f);
  const std::uint32_t rgb = (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
  std::array<std::uint32_t, 256> lut;
  for (int n = 0; n < 256; ++n) {
    // With factor 0.5 and s 0.2 the threshold is 0.6: noise up to 0.4 is fully covered, 0.5 is
    // half covered, 0.6 and above is clear. Scaling the factor by 1 + s makes factor 0 clear and
    // factor 1 covered for every noise value.
    const float a = std::clamp((factor * (1 + s) - n / 255.f) / s, 0.f, 1.f) * color.a;
    // The colour is the same in every entry, even at alpha 0, so mixing neighbouring texels
    // changes only the alpha.
    lut[n] = (static_cast<std::uint32_t>(std::lround(a)) << 24) | rgb;
  }
  const int width = mask.texture->width(), height = mask.texture->height();
  const auto& noise = NoiseAt(width, height);
  const bool written = mask.texture->renderer().Write([&](const platform::PixelRows& rows) {
    for (int y = 0; y < height; ++y) {
      std::uint32_t* row = rows.Row(y);
      const std::uint8_t* n = &noise[static_cast<size_t>(y) * width];
      for (int x = 0; x < width; ++x) row[x] = lut[n[x]];
    }
  });
  // Returning before the settings are stored leaves them different from the request, so the next
  // Get tries to fill again.
  if (!written) {
    log::Error("cannot update a dissolve mask: " + graphics_.LastError());
    return;
  }
  mask.texture->Touch();
  mask.factor = factor;
  mask.softness = softness;
  mask.color = color;
}

void DissolveMasks::EndFrame() {
  // Must run before the flags are reset, or every mask would be dropped.
  std::erase_if(masks_, [](const auto& m) { return !m.second.used; });
  for (auto& [owner, mask] : masks_) mask.used = false;
}

}  // namespace engine
