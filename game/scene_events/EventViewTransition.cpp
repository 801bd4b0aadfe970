#include "game/scene_events/EventViewTransition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/views/ViewController.h"

namespace game {

void EventViewTransition::OnTouch() {
  ViewController* views = ViewController::Instance();
  if (!views) {
    engine::log::Error("EventViewTransition on " + gameObject().Path() + ": no ViewController in the scene; view \"" +
                       ViewLabel + "\" is not opened");
    return;
  }
  views->OpenView(ViewLabel, ViewTransitionType::Effect);
}

void RegisterEventViewTransitionTypes() {
  engine::RegisterComponent<EventViewTransition>("EventViewTransition", [](auto& t) {
    t.template Base<EventBase>();
    t.Field("ViewLabel", &EventViewTransition::ViewLabel);
  });
}

}  // namespace game
