/*
 * Gives the inventory bar one slot to draw on, passing colour, sprite and visibility to two images
 * and skipping an image that is not there.
 */
#include "game/ui/ItemFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"

namespace game {

void ItemFrame::Awake() {
  // The list holds the addresses of the two fields, so *image is the Ref itself and the test reads
  // its present state.
  for (auto [field, image] : {std::pair{"Frame", &Frame}, std::pair{"ItemImage", &ItemImage}})
    if (!*image) engine::log::Error("ItemFrame " + gameObject().Path() + ": no " + field + " image in scene data");
}

void ItemFrame::SetFrameColor(engine::Color color) {
  if (Frame) Frame->color = color;
}

void ItemFrame::SetItemSprite(const engine::SpriteRef& sprite) {
  // Changes the picture only; whether it is visible is set separately through SetItemImageEnabled.
  if (ItemImage) ItemImage->sprite = sprite;
}

void ItemFrame::SetItemImageEnabled(bool enabled) {
  if (ItemImage) ItemImage->SetEnabled(enabled);
}

void RegisterItemFrameTypes() {
  engine::RegisterComponent<ItemFrame>("ItemFrame", [](auto& t) {
    t.Field("Frame", &ItemFrame::Frame);
    t.Field("ItemImage", &ItemFrame::ItemImage);
  });
}

}  // namespace game
