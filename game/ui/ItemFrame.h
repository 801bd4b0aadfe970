#pragma once
// One slot of the inventory bar: its frame (coloured to show the selection)
// and the item's icon. Both pictures come from scene data; a slot missing
// one is logged when it wakes and that part is left alone.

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
  // An empty slot hides its icon.
  void SetItemImageEnabled(bool enabled);

 protected:
  void Awake() override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterItemFrameTypes();

}  // namespace game
