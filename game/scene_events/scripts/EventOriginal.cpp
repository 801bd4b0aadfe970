/*
 * Connects a script to the event controller and runs its delayed steps. Start subscribes a handler
 * that calls Trigger for the matching EventId, and OnDestroy removes it. Continuations pass
 * through WhileAlive before they go to the text controller, a panel or the timer, so these may
 * call back after the script is gone.
 */
#include "game/scene_events/scripts/EventOriginal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/data/DataError.h"
#include "game/events/EventController.h"
#include "game/scenes/GameManager.h"
#include "game/services/ActiveUtility.h"
#include "game/text/TextController.h"
#include "game/views/GameController.h"

namespace game {
void EventOriginal::Report(const std::string& what) const {
  engine::log::Error("Script " + gameObject().Path() + " (event \"" + EventId + "\"): " + what);
}

void EventOriginal::Start() {
  onExec = [this](const std::string& eventId) {
    if (eventId == EventId) Trigger();
  };
  if (EventController* controller = EventController::Instance()) {
    controller_ = controller;
    listener_ = controller->onExecOriginalEvent.Add(onExec);
  } else {
    Report("no EventController in the scene; the script never runs");
  }
  // Init runs even when no controller was found.
  Init();
}

void EventOriginal::OnDestroy() {
  // Uses the controller remembered at start, not Instance(), so the listener id goes back to the
  // controller that issued it; one already gone is skipped.
  if (EventController* controller = controller_.get()) controller->onExecOriginalEvent.Remove(listener_);
  controller_ = nullptr;
}

void EventOriginal::Done() {
  try {
    EventController::Done(EventId);
  } catch (const DataError& error) {
    Report(std::string("cannot be marked done: ") + error.what());
  }
}

void EventOriginal::ShowTextThen(const std::string& groupId, Step then) {
  // An empty step must stay empty: wrapped, it would count as callable, pass the test below and
  // throw std::bad_function_call when run.
  Step next = then ? WhileAlive(std::move(then)) : Step{};
  if (TextController* texts = TextController::Instance()) {
    texts->ShowTextByGroupId(groupId, std::move(next));
    return;
  }
  Report("no TextController; the text group \"" + groupId + "\" is not shown");
  if (next) next();
}

void EventOriginal::AfterBlockedWait(const std::string& key, Step then) {
  Step next = WhileAlive(std::move(then));
  ActiveUtility* utility = ActiveUtility::Instance();
  if (!utility) {
    Report("no ActiveUtility; the answer is taken without the wait");
    next();
    return;
  }
  // Taken only once the utility is known to exist, because the delayed action is what releases the
  // blocker.
  if (GameManager* manager = GameManager::Instance()) manager->AddInputBlocker(key);
  // The lambda captures no `this` and looks the manager up again, so the blocker is released even
  // if the script has gone meanwhile; only next() depends on the script.
  utility->DelayAction(kAnswerDelay, [key, next = std::move(next)] {
    if (GameManager* manager = GameManager::Instance()) manager->RemoveInputBlocker(key);
    next();
  });
}

InputView* EventOriginal::Panels() {
  GameController* controller = GameController::Instance();
  return controller ? controller->InputView.get() : nullptr;
}

bool EventOriginal::Opens(InputBase* panel, const std::string& title, InputBase::AnswerCallback answer) {
  if (!panel) {
    Report("no answer panel (GameController.InputView and its panel); the question is not asked");
    return false;
  }
  // An open panel keeps its current question and callback; this is refused without a log entry.
  if (panel->gameObject().activeSelf()) return false;
  panel->Open(title, "", WhileAlive(std::move(answer)));
  return true;
}

void RegisterEventOriginalTypes() {
  engine::RegisterComponent<EventOriginal>("EventOriginal", [](auto& t) {
    t.Field("EventId", &EventOriginal::EventId);
  });
}

}  // namespace game
