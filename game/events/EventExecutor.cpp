/*
 * Runs a rule as a chain of callbacks that ExecEvent builds up front. After a short delay
 * EffectWithAction plays the effect and calls the action, which enters Done for the sound and the
 * result; then it calls the release that lifts the input block. Completion is a separate callback
 * passed down to Done, so it can come well after the release or not at all. The callbacks share
 * the rule and hold Refs to the scene's objects, which lets a late step notice that its scene is
 * gone.
 */
#include "game/events/EventExecutor.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/core/FloatChars.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/data/EventCsv.h"
#include "game/data/ItemDataCsv.h"
#include "game/data/Progress.h"
#include "game/data/TextSplit.h"
#include "game/events/EffectSteps.h"
#include "game/events/EventController.h"
#include "game/events/Inventory.h"
#include "game/scenes/GameManager.h"
#include "game/services/SoundManager.h"
#include "game/text/TextController.h"
#include "game/views/GameController.h"
#include "game/views/ViewController.h"

namespace game {
namespace {

// Adding and removing the blocker must use the same key, or input stays held back.
constexpr const char* kInputBlocker = "ExecEvent";
constexpr float kStartDelay = 0.1f;
constexpr float kDefaultWaitSeconds = 0.85f;
constexpr float kBlackoutDelay = 0.3f;  // twice, before the screen is covered
constexpr float kChapterClearSeconds = 2.0f;

// The texts of the Effect and Result columns.
namespace effect {
constexpr std::string_view Wait = "Wait";
constexpr std::string_view Blackout = "Blackout";
}  // namespace effect
namespace result {
constexpr std::string_view None = "None";
constexpr std::string_view GetItem = "GetItem";
constexpr std::string_view ShowText = "ShowText";
constexpr std::string_view BackView = "BackView";
constexpr std::string_view Original = "Original";
constexpr std::string_view ChapterClear = "ChapterClear";
constexpr std::string_view GameClear = "GameClear";
}  // namespace result

std::string Who(const EventData& rule) { return "EventExecutor: event " + rule.EventId + " (rule " + rule.Id() + ")"; }

// Calling an empty std::function throws std::bad_function_call, so an absent callback is skipped.
void Call(const EventExecutor::Callback& callback) {
  if (callback) callback();
}

// The scene's controller of type T; throws naming it when there is none.
template <class T>
T& Required(const char* name) {
  T* live = T::Instance();
  if (!live) throw std::runtime_error(std::string("no ") + name + " in the scene");
  return *live;
}

// Param3 in seconds, "." as the decimal point whatever the locale; 0.85 when
// empty; nothing when it is not a finite number of at least 0.
std::optional<float> WaitSeconds(const std::string& text) {
  if (text.empty()) return kDefaultWaitSeconds;
  float seconds = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = engine::FromChars(text.data(), end, seconds);
  // The whole text must be used up: "1.5" gives 1.5, while "1.5s" stops before the "s" and gives
  // nothing, as does "-1".
  if (error != std::errc() || stop != end || !std::isfinite(seconds) || seconds < 0) return std::nullopt;
  return seconds;
}

void Sound(const EventData& rule) {
  if (!rule.Sound) return;
  SoundManager* sound = SoundManager::Instance();
  if (!sound) {
    engine::log::Error(Who(rule) + ": no SoundManager; its sound is skipped");
    return;
  }
  // Guarded on its own, so a sound that fails does not keep Done from running the result. A
  // SoundKey takes precedence over the sound picked by the kind of result.
  RunGuarded(Who(rule), "the sound", [&] {
    if (!rule.SoundKey.empty())
      sound->PlaySound(rule.SoundKey);
    else
      sound->PlaySound(rule.Result == result::GetItem ? SoundType::GetItem : SoundType::Done);
  });
}

// Through `inventory` when given, else from the Item table alone.
void DeleteItems(const EventData& rule, Inventory* inventory) {
  // Complete calls this after the event is marked done, so the condition already sees that: for
  // event "e1", "e1" holds and "!e1" does not. Empty DeleteConditions hold, so the items are then
  // removed unconditionally.
  if (rule.DeleteItems.empty() || !EventController::CheckCondition(rule.DeleteConditions)) return;
  for (const std::string& id : SplitToStrings(rule.DeleteItems, ' ')) {
    if (inventory) inventory->DeleteItem(id);
    else Progress::Instance().ItemUsed(id);
  }
}

// The completion of a run: the caller's finish and the item removal in the
// scene the run started in, or only their table effects once it is left.
// The done flag and the used-up items are saved together.
void Complete(const EventData& rule, const engine::Ref<EventController>& scene, const EventExecutor::Callback& onFinish) {
  Progress::Batch together;
  RunGuarded(Who(rule), "the completion", [&] {
    if (scene && rule.Result != result::ChapterClear) {
      // The finish comes before the removal: if it throws, the guard ends the completion here and
      // the items are kept.
      Call(onFinish);
      // With no live inventory this passes nullptr, and the removal falls back to the Item table.
      DeleteItems(rule, Inventory::Instance());
      return;
    }
    engine::log::Info(Who(rule) + ": completed outside its scene (left, or being left by a chapter clear); " +
                      "saved done and its items removed in the tables only");
    // Goes straight to the table instead of through EventController::Done, so no listener is told
    // and no detect rule is started in whatever scene is live by now.
    EventCsv::GetCsv().Done(rule.EventId);
    DeleteItems(rule, nullptr);
  });
}

}  // namespace

void EventExecutor::ExecEvent(const std::shared_ptr<EventData>& eventData, Callback onFinish) {
  if (!eventData) {
    engine::log::Error("EventExecutor: ExecEvent without a rule");
    return;
  }
  // Taken now and tested in the later callbacks. With no live controller at this point the Ref is
  // empty, and the run is treated like one whose scene was left.
  const engine::Ref<EventController> scene = EventController::Instance();
  // The release uses this same Ref, so the blocker is taken off the manager it was put on and
  // never off a later scene's.
  const engine::Ref<GameManager> input = GameManager::Instance();
  if (input) input->AddInputBlocker(kInputBlocker);

  Callback complete = [eventData, scene, onFinish = std::move(onFinish)] { Complete(*eventData, scene, onFinish); };
  Callback action = [eventData, scene, complete] {
    // EffectWithAction catches and logs this, then still finishes the effect, so the input block
    // is lifted.
    if (!scene) throw std::runtime_error("its scene was left before the result; the result is skipped");
    // A result that completes at once (an item given) is saved with its completion.
    Progress::Batch together;
    Done(eventData, complete);
  };
  Callback release = [input] {
    if (input) input->RemoveInputBlocker(kInputBlocker);
  };
  // The delays add up: a "Wait" with empty Param3 reaches its result after 0.1 + 0.85 = 0.95 s,
  // and a "Blackout" starts to cover the screen after 0.1 + 0.3 + 0.3 = 0.7 s.
  AfterSeconds(Who(*eventData), kStartDelay,
               [eventData, action, release] { EffectWithAction(eventData, action, release); });
}

void EventExecutor::EffectWithAction(const std::shared_ptr<EventData>& eventData, Callback eventAction,
                                     Callback onFinish) {
  if (!eventData) {
    engine::log::Error("EventExecutor: EffectWithAction without a rule; it only finishes");
    RunGuarded("EventExecutor", "the effect's finish", onFinish);
    return;
  }
  const std::string who = Who(*eventData);
  if (eventData->Effect == effect::Wait) {
    std::optional<float> seconds = WaitSeconds(eventData->Param3);
    if (!seconds) {
      engine::log::Error(who + ": the Wait seconds in Param3, \"" + eventData->Param3 +
                         "\", are not a number; the result is skipped");
      // The finish still runs although the result is skipped, because ExecEvent relies on it to
      // release input.
      RunGuarded(who, "the effect's finish", onFinish);
      return;
    }
    DisableInterfaceFor(who, *seconds, [who, eventAction, onFinish] {
      // Two separate guards: a result that throws must not keep the finish from running.
      RunGuarded(who, "the result", eventAction);
      RunGuarded(who, "the effect's finish", onFinish);
    });
  } else if (eventData->Effect == effect::Blackout) {
    AfterSeconds(who, kBlackoutDelay, [who, eventAction, onFinish] {
      AfterSeconds(who, kBlackoutDelay, [who, eventAction, onFinish] { CoverScreen(who, eventAction, onFinish); });
    });
  } else {
    // An empty or unknown Effect ends up here and runs the result without a further delay.
    RunGuarded(who, "the result", eventAction);
    RunGuarded(who, "the effect's finish", onFinish);
  }
}

void EventExecutor::Done(const std::shared_ptr<EventData>& eventData, Callback onFinish) {
  if (!eventData) throw std::invalid_argument("EventExecutor: Done without a rule");
  const EventData& rule = *eventData;
  // Played before the result is tried, so it is heard even when the result then fails.
  Sound(rule);
  const std::string& kind = rule.Result;
  if (kind == result::None) {
    Call(onFinish);
  } else if (kind == result::GetItem) {
    std::shared_ptr<Item> item = ItemDataCsv::GetCsv().GetItemById(rule.Param1);
    Inventory* inventory = Inventory::Instance();
    if (!inventory) throw std::runtime_error("no ItemController in the scene");
    // Comes before the finish, so if gaining the item throws, the event is not marked done.
    inventory->GetItem(item, true);
    Call(onFinish);
  } else if (kind == result::ShowText) {
    // Like the other texts of a scene without a text controller: a warning.
    if (TextController* text = TextController::Instance())
      text->ShowTextByGroupId(rule.Param1, std::move(onFinish));
    else
      engine::log::Warning(Who(rule) + ": no TextController in the scene; the text group " + rule.Param1 +
                           " is not shown and the event stays not done");
  } else if (kind == result::BackView) {
    Required<ViewController>("ViewController").BackView();
    Call(onFinish);
  } else if (kind == result::Original) {
    // onFinish is dropped here; the event becomes done only if other code, such as a listener,
    // marks it.
    Required<EventController>("EventController").ExecOriginalEvent(rule.EventId);
  } else if (kind == result::ChapterClear) {
    // Looked up before the delay starts, so a missing controller throws without leaving a
    // completion pending.
    GameController& game = Required<GameController>("GameController");
    // The delay starts first; a clear that fails cancels its completion, so
    // the event stays not done and its rule due.
    auto failed = std::make_shared<bool>(false);
    // This function has returned by the time the delay ends, so the flag lives on the heap, shared
    // by the callback and the catch below.
    AfterSeconds(Who(rule), kChapterClearSeconds, [failed, onFinish = std::move(onFinish)] {
      if (!*failed) Call(onFinish);
    });
    try {
      game.ChapterClear();
    } catch (...) {
      *failed = true;
      // Passed on so that the guard around the action logs the failure.
      throw;
    }
  } else if (kind == result::GameClear) {
    Required<GameController>("GameController").GameClear();
  } else {
    engine::log::Warning(Who(rule) + ": the Result \"" + kind + "\" is none the executor knows; nothing is run and " +
                         "the event stays not done");
  }
}

}  // namespace game
