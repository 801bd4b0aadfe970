#pragma once
// A picture named by its resource path without extension
// ("Sprites/Others/room1" is content/Resources/Sprites/Others/room1.svg or
// .png). In scene data it is that string (read by FieldTraits<SpriteRef>).

#include <string>

namespace engine {

struct SpriteRef {
  std::string path;

  bool empty() const { return path.empty(); }
  bool operator==(const SpriteRef&) const = default;
};

}  // namespace engine
