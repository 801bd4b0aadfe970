#include "game/scene_events/EventObjectViewTransition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/views/ViewController.h"

namespace game {

void EventObjectViewTransition::OnTouch() {
  EventInterface::OnTouch();
  ViewController* views = ViewController::Instance();
  if (!views) {
    engine::log::Error("EventObjectViewTransition on " + gameObject().Path() + ": no ViewController in the scene; view \"" +
                       Key + "\" is not opened");
    return;
  }
  views->OpenView(Key, ViewTransitionType::Default);
}

void RegisterEventObjectViewTransitionTypes() {
  engine::RegisterComponent<EventObjectViewTransition>("EventObjectViewTransition",
                                                       [](auto& t) { t.template Base<EventInterface>(); });
}

}  // namespace game
