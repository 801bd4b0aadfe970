/*
 * Registers the component and its two item fields on top of EventBase; nothing here acts on them.
 */
#include "game/scene_events/EventText.h"

#include "engine/scene/Registration.h"

namespace game {

void RegisterEventTextTypes() {
  engine::RegisterComponent<EventText>("EventText", [](auto& t) {
    t.template Base<EventBase>();
    t.Field("NeedSelectItem", &EventText::NeedSelectItem);
    t.Field("TargetItemId", &EventText::TargetItemId);
  });
}

}  // namespace game
