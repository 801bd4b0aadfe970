#pragma once
// A picture named by its resource path without extension
// ("Sprites/Others/room1" is content/Resources/Sprites/Others/room1.svg or
// .png). In scene data it is that string.

#include <string>

#include "engine/scene/FieldTraits.h"

namespace engine {

struct SpriteRef {
  std::string path;

  bool empty() const { return path.empty(); }
  bool operator==(const SpriteRef&) const = default;
};

template <>
struct FieldTraits<SpriteRef> : NoRemap {
  static void Read(SpriteRef& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) {
      out = {};
      return;
    }
    if (!j.is_string()) ctx.Fail("expected a sprite resource path string, got " + detail::JsonKind(j));
    out.path = j.get<std::string>();
  }
};

}  // namespace engine
