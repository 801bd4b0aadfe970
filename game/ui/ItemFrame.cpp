// Placeholder until its implementation lands.
#include "game/ui/ItemFrame.h"

namespace game {
void ItemFrame::SetFrameColor(engine::Color) {}
void ItemFrame::SetItemSprite(const engine::SpriteRef&) {}
void RegisterItemFrameTypes() {}
}  // namespace game
