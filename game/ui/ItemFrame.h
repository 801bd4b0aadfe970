#pragma once
// One slot of the inventory bar: its frame (coloured to show the selection)
// and the item's icon.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SpriteRef.h"

namespace engine {
class Image;
}

namespace game {

class ItemFrame : public engine::Component {
 public:
  engine::Ref<engine::Image> Frame;
  engine::Ref<engine::Image> ItemImage;

  void SetFrameColor(engine::Color color);
  void SetItemSprite(const engine::SpriteRef& sprite);
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterItemFrameTypes();

}  // namespace game
