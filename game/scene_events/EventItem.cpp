/*
 * Turns a "SetState" touch into switching a list of scene objects on and off; areas with other
 * keys are ignored.
 */
#include "game/scene_events/EventItem.h"

#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/scene_events/EventInterface.h"

namespace game {

void EventItem::OnTouchWithObject(EventInterface& obj) {
  if (obj.Key == "SetState") UpdateStates(obj.Index);
}

void EventItem::UpdateStates(std::int32_t state) {
  // With three entries, state 1 gives off, on, off, while -1 or 3 turns all three off. An unset
  // entry keeps its place, so later indices do not shift.
  for (size_t i = 0; i < ItemStates.size(); ++i) {
    engine::GameObject* object = ItemStates[i].get();
    if (!object) {
      engine::log::Error("EventItem on " + gameObject().Path() + ": ItemStates[" + std::to_string(i) + "] is not set or gone; skipped");
      continue;
    }
    // The sign is tested before the cast, because a negative state would become a huge unsigned
    // number.
    object->SetActive(state >= 0 && static_cast<size_t>(state) == i);
  }
}

void RegisterEventItemTypes() {
  engine::RegisterRecord<SceneItem>("SceneItem", [](auto& t) {
    t.Field("Id", &SceneItem::Id);
    t.Field("Name", &SceneItem::Name);
    t.Field("State", &SceneItem::State);
  });
  engine::RegisterComponent<EventItem>("EventItem", [](auto& t) {
    t.template Base<EventBase>();
    t.Field("Item", &EventItem::Item);
    t.Field("ItemStates", &EventItem::ItemStates);
  });
}

}  // namespace game
