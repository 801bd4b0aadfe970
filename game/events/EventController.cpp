/*
 * Routes taps, riddle answers and direct requests through an EventChecker lookup to ExecEventData,
 * which starts the rule in EventExecutor and hands it a finish callback that calls Done. Done
 * records the event, tells the listeners and looks for a detect rule, which goes back into
 * ExecEventData, so one tap can set off a chain. The live controller is shared through
 * LiveInstance, which Awake fills.
 */
#include "game/events/EventController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/FieldTraits.h"
#include "game/data/EventCsv.h"
#include "game/data/ItemDataCsv.h"
#include "game/events/EventChecker.h"
#include "game/events/EventExecutor.h"
#include "game/events/Inventory.h"
#include "game/text/TextController.h"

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
  // Instance() is asked again rather than reused, because a listener just called may have
  // destroyed the controller.
  if (EventController* controller = Instance()) controller->CheckDetectEvent();
}

void EventController::TapEventObject(const std::string& objectName, const std::function<void(bool)>& hasEvent) {
  const Inventory* inventory = Inventory::Instance();
  // Without a live inventory the tap is checked as if no item were selected.
  auto ed = EventChecker::CheckTapEvent(objectName, inventory ? inventory->SelectedItemId() : std::string());
  if (ed) ExecEventData(ed);
  // Tells whether a rule was found, not whether it ran: a rule whose event is already done still
  // gives true.
  if (hasEvent) hasEvent(ed != nullptr);
}

void EventController::TapItem(const std::string& targetItemId, const std::string& selectedItemId) {
  if (auto ed = EventChecker::CheckTapItemEvent(targetItemId, selectedItemId)) {
    ExecEventData(ed);
    return;
  }
  auto item = ItemDataCsv::GetCsv().GetItemDataById(targetItemId);
  // An item without any text ends here, before the controller lookup, so it causes no warning.
  if (item->TextGroupId.empty() && item->Text.empty()) return;
  TextController* text = TextController::Instance();
  if (!text) {
    engine::log::Warning("EventController: no TextController in the scene to describe the item \"" + targetItemId +
                         "\"; its text is not shown");
    return;
  }
  if (!item->TextGroupId.empty())
    text->ShowTextByGroupId(item->TextGroupId);
  else
    text->ShowText(item->Text);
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
  // The callback holds its own copy of the id and Done is static, so it needs neither this
  // controller nor the rule to be alive.
  EventExecutor::ExecEvent(ed, [eventId = ed->EventId] { Done(eventId); });
}

void RegisterEventControllerTypes() {
  engine::RegisterComponent<EventController>("EventController", [](auto& t) {
    t.Method("ExecEvent", &EventController::ExecEvent);
    t.Method("CheckDetectEvent", &EventController::CheckDetectEvent);
  });
}

}  // namespace game
