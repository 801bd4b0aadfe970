/*
 * Offers a tap to the event rules first and shows the area's own text only when the answer says no
 * event took it. The answer comes through a callback, which holds a reference to the area and
 * tests it before use.
 */
#include "game/scene_events/EventTextObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/events/EventController.h"
#include "game/text/TextController.h"

namespace game {

void EventTextObject::OnTouch() {
  // The rule a tap starts may end this area's room; the answer then finds no area.
  engine::Ref<EventTextObject> self(this);
  ReportTap([self](bool hasEvent) {
    if (!hasEvent && self) self->ShowFallbackText();
  });
}

void EventTextObject::ShowFallbackText() {
  // Tested before GroupId is called, because that call can move Step on; a tap while the condition
  // fails therefore uses up no text.
  if (!EventController::CheckCondition(EventText.Condition)) return;
  std::string groupId = EventText.GroupId();
  if (groupId.empty() && EventText.TextList.empty()) return;
  TextController* text = TextController::Instance();
  if (!text) {
    engine::log::Warning("EventTextObject on " + gameObject().Path() + ": no TextController in the scene; the text " +
                         (groupId.empty() ? "of its TextList" : "group " + groupId) + " is not shown");
    return;
  }
  // A group id wins over TextList; the literal lines are used only when the id is empty.
  if (!groupId.empty())
    text->ShowTextByGroupId(groupId);
  else
    text->ShowText(EventText.TextList);
}

void RegisterEventTextObjectTypes() {
  engine::RegisterComponent<EventTextObject>("EventTextObject", [](auto& t) {
    t.template Base<EventObject>();
    t.Field("EventText", &EventTextObject::EventText);
  });
}

}  // namespace game
