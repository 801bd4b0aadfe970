/*
 * Keeps the table of layer names and converts between layer numbers, names and bit masks,
 * including the forms found in scene data. Reading a mask by name goes through the same table that
 * SetName fills, so a game's names must be set before scenes that use them are read.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <stdexcept>

namespace engine {
namespace {

std::array<std::string, kLayerCount>& Names() {
  // Built on first use, so it is ready even for a caller that runs during static initialisation.
  static std::array<std::string, kLayerCount> names = [] {
    std::array<std::string, kLayerCount> n;
    n[0] = "Default";
    n[5] = "UI";
    return n;
  }();
  return names;
}

int ReadLayer(const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_string()) {
    int layer = Layers::FromName(j.get<std::string>());
    if (layer < 0) ctx.Fail("unknown layer name \"" + j.get<std::string>() + "\"");
    return layer;
  }
  if (!j.is_number_integer()) ctx.Fail("expected a layer number or name, got " + detail::JsonKind(j));
  long long layer = j.get<long long>();
  if (layer < 0 || layer >= kLayerCount) ctx.Fail("layer " + std::to_string(layer) + " is outside 0-31");
  return static_cast<int>(layer);
}

}  // namespace

LayerMask LayerMask::Of(std::initializer_list<int> layers) {
  LayerMask mask;
  // Layers outside the range are skipped silently, unlike in SetName, which throws.
  for (int layer : layers)
    if (layer >= 0 && layer < kLayerCount) mask.bits |= 1u << layer;
  return mask;
}

// The range is tested first because shifting a 32-bit value by 32 or more, or by a negative count,
// is undefined.
bool LayerMask::Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (bits >> layer) & 1u; }

void Layers::SetName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0-31");
  Names()[static_cast<size_t>(layer)] = std::move(name);
}

int Layers::FromName(const std::string& name) {
  // Unnamed layers hold an empty string, so without this an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  // If two layers share a name, the lower number wins.
  for (int i = 0; i < kLayerCount; ++i)
    if (Names()[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string Layers::NameOf(int layer) {
  return layer >= 0 && layer < kLayerCount ? Names()[static_cast<size_t>(layer)] : std::string();
}

void FieldTraits<LayerMask>::Read(LayerMask& out, const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_number_integer()) {
    long long bits = j.get<long long>();
    if (bits < -1 || bits > 0xffffffffll) ctx.Fail("layer mask bits out of range");
    // -1 is accepted as another spelling of all 32 bits, equal to 4294967295.
    out = bits == -1 ? LayerMask::All() : LayerMask{static_cast<std::uint32_t>(bits)};
    return;
  }
  if (!j.is_array()) ctx.Fail("expected a layer mask (bits, or a list of layer numbers or names), got " + detail::JsonKind(j));
  out.bits = 0;
  // [8, "UI"] gives 256 | 32 = 288 while layer 5 is named "UI"; listing a layer twice changes
  // nothing.
  for (auto& item : j) out.bits |= 1u << ReadLayer(item, ctx);
}

}  // namespace engine
