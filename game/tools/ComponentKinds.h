#pragma once
// Which registered component family a scene file's component type belongs
// to, by the type registry, so the authors' tools recognise every subclass
// (every riddle, every scripted puzzle) without listing them.

#include <string>

#include "engine/core/Registry.h"

namespace game {

// True when `type` is registered and is `family` or derives from it; false
// for an unknown type or family.
inline bool IsComponentOf(const std::string& type, const char* family) {
  const engine::Registry& registry = engine::Registry::Instance();
  const engine::TypeInfo* base = registry.Find(std::string(family));
  const engine::TypeInfo* info = registry.Find(type);
  return base && info && info->IsA(*base);
}

}  // namespace game
