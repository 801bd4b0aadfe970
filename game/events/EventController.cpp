#include "game/events/EventController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/FieldTraits.h"
#include "game/data/EventCsv.h"
#include "game/data/ItemDataCsv.h"
#include "game/events/EventChecker.h"
#include "game/events/EventLinks.h"

namespace game {
namespace {

// Empties itself when the controller is destroyed.
engine::Ref<EventController>& LiveInstance() {
  static engine::Ref<EventController> instance;
  return instance;
}

}  // namespace

EventController* EventController::Instance() { return LiveInstance().get(); }

void EventController::Awake() {
  if (Instance() && Instance() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  LiveInstance() = this;
}

void EventController::Done(std::string eventId) {
  EventCsv::GetCsv().Done(eventId);
  if (EventController* controller = Instance()) controller->onDoneWithId.Invoke(eventId);
  if (EventController* controller = Instance()) controller->CheckDetectEvent();
}

void EventController::TapEventObject(const std::string& objectName, const std::function<void(bool)>& hasEvent) {
  const auto& selected = EventLinks::Current().SelectedItemId;
  auto ed = EventChecker::CheckTapEvent(objectName, selected ? selected() : std::string());
  if (ed) ExecEventData(ed);
  if (hasEvent) hasEvent(ed != nullptr);
}

void EventController::TapItem(const std::string& targetItemId, const std::string& selectedItemId) {
  if (auto ed = EventChecker::CheckTapItemEvent(targetItemId, selectedItemId)) {
    ExecEventData(ed);
    return;
  }
  auto item = ItemDataCsv::GetCsv().GetItemDataById(targetItemId);
  const EventLinks& links = EventLinks::Current();
  if (!item->TextGroupId.empty()) {
    if (links.ShowTextByGroupId) links.ShowTextByGroupId(item->TextGroupId);
  } else if (!item->Text.empty()) {
    if (links.ShowText) links.ShowText(item->Text);
  }
}

void EventController::SolveRiddle(const std::string& riddleName) {
  if (auto ed = EventChecker::CheckRiddleEvent(riddleName)) {
    ExecEventData(ed);
    return;
  }
  engine::log::Info("ERROR:Riddleが見つかりませんでした:" + riddleName);
}

void EventController::CheckDetectEvent() {
  if (auto ed = EventChecker::CheckDetectEvent()) ExecEventData(ed);
}

void EventController::ExecEvent(const std::string& eventId) { ExecEventData(EventChecker::CheckEventById(eventId)); }

void EventController::ExecOriginalEvent(const std::string& eventId) { onExecOriginalEvent.Invoke(eventId); }

void EventController::ExecEventData(const std::shared_ptr<EventData>& ed) {
  if (!ed || IsDone(ed->EventId)) return;
  const auto& execute = EventLinks::Current().ExecEvent;
  if (execute) execute(ed, [eventId = ed->EventId] { Done(eventId); });
}

void RegisterEventControllerTypes() {
  engine::RegisterComponent<EventController>("EventController", [](auto& t) {
    t.Method("ExecEvent", &EventController::ExecEvent);
    t.Method("CheckDetectEvent", &EventController::CheckDetectEvent);
  });
}

}  // namespace game
