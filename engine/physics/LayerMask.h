#pragma once
// Physics layers (0-31, the `layer` of a scene object) and sets of them.
//
// In scene data a layer mask is either a number, the mask's bits
// (`"EnableLayer": 256` is layer 8), or a list of layers by number or by
// name (`"EnableLayer": [8, "UI"]`). Layer names are given by the game at
// start-up with Layers::SetName; "Default" (0) and "UI" (5) are predefined.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/scene/FieldTraits.h"

namespace engine {

inline constexpr int kLayerCount = 32;

struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask All() { return {0xffffffffu}; }
  static LayerMask Of(std::initializer_list<int> layers);

  // False for layers outside 0-31.
  bool Contains(int layer) const;
  bool operator==(const LayerMask&) const = default;
};

class Layers {
 public:
  // Throws std::out_of_range for a layer outside 0-31.
  static void SetName(int layer, std::string name);
  // -1 when no layer has that name.
  static int FromName(const std::string& name);
  static std::string NameOf(int layer);
};

template <>
struct FieldTraits<LayerMask> : NoRemap {
  static void Read(LayerMask& out, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace engine
