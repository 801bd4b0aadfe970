/*
 * Passes a touch on to OpenViewFrom with the Effect transition, handing over the component itself
 * so that an error can name it.
 */
#include "game/scene_events/EventViewTransition.h"

#include "engine/scene/Registration.h"
#include "game/scene_events/ViewOpening.h"

namespace game {

void EventViewTransition::OnTouch() {
  OpenViewFrom(*this, ViewLabel, ViewTransitionType::Effect);
}

void RegisterEventViewTransitionTypes() {
  engine::RegisterComponent<EventViewTransition>("EventViewTransition", [](auto& t) {
    t.template Base<EventBase>();
    t.Field("ViewLabel", &EventViewTransition::ViewLabel);
  });
}

}  // namespace game
