/*
 * Makes a touch on the area open a view, once the area's callbacks have run. Key is read after
 * them, so a listener that changes Key changes which view is asked for.
 */
#include "game/scene_events/EventObjectViewTransition.h"

#include "engine/scene/Registration.h"
#include "game/scene_events/ViewOpening.h"

namespace game {

void EventObjectViewTransition::OnTouch() {
  EventInterface::OnTouch();
  OpenViewFrom(*this, Key, ViewTransitionType::Default);
}

void RegisterEventObjectViewTransitionTypes() {
  engine::RegisterComponent<EventObjectViewTransition>("EventObjectViewTransition",
                                                       [](auto& t) { t.template Base<EventInterface>(); });
}

}  // namespace game
