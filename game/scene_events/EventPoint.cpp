/*
 * Runs an event point in two separate stages. A touch ends in Done(), an empty hook in this class,
 * or in the game-clear callback; OnDone() is entered separately, carries out the result and raises
 * onDone last. Neither stage marks the event done here: DoneByRelatedEvent() and
 * DoneRelatedEvent() do that through EventController, the same place IsDone() asks. Missing
 * controllers and bad ids are handled where they are met, so one failing step does not stop those
 * after it.
 */
#include "game/scene_events/EventPoint.h"

#include <exception>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/data/DataError.h"
#include "game/data/ItemDataCsv.h"
#include "game/events/EventController.h"
#include "game/scene_events/riddles/EventRiddle.h"
#include "game/services/SoundManager.h"
#include "game/ui/ItemController.h"
#include "game/views/BaseView.h"
#include "game/views/GameController.h"
#include "game/views/ViewController.h"

namespace game {
namespace {

// A sound is a finishing touch: a missing manager or clip is logged and the
// step goes on.
template <class Key>
void PlaySound(const Key& key, const std::string& who) {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) {
    engine::log::Warning(who + ": no SoundManager in the scene; the sound is not played");
    return;
  }
  // The exception must not leave this function: OnDone() plays sounds before it gives the item and
  // raises onDone, and those steps would be lost.
  try {
    sound->PlaySound(key);
  } catch (const std::exception& e) {
    engine::log::Error(who + ": " + e.what());
  }
}

}  // namespace

const std::string& EventPoint::EventId() const { return gameObject().name; }

bool EventPoint::IsDone() const { return EventController::IsDone(EventId()); }

void EventPoint::OnTouchWithObject(EventInterface&) {
  // Once the event is done, touches are ignored whatever the type, the game clear included.
  if (IsDone()) return;
  switch (EventType) {
    case game::EventType::Tap:
      Done();
      break;
    case game::EventType::UseItem:
      UseItem();
      break;
    case game::EventType::GameClear:
      if (GameController* game = GameController::Instance())
        game->onGameClear.Invoke();
      else
        engine::log::Error(Describe() + ": no GameController in the scene; the game clear is not raised");
      break;
    // Riddle and Talk points, among others, get nothing from a touch here.
    default:
      break;
  }
}

void EventPoint::UseItem() {
  const ItemController* inventory = ItemController::Instance();
  if (!inventory) {
    engine::log::Error(Describe() + ": no ItemController in the scene; the item use is not checked");
    return;
  }
  if (inventory->IsSelected(EventUseItem.TargetItemId)) Done();
}

void EventPoint::GetItem() {
  if (CanGiveResultItem()) GiveResultItem();
}

// Checks everything the giving needs before anything happens, which lets OnDone() hold back the
// get-item sound when no item will follow.
bool EventPoint::CanGiveResultItem() const {
  if (ResultItem.ItemId.empty()) {
    engine::log::Error(Describe() + ": ResultItem.ItemId is empty; no item is given");
    return false;
  }
  if (!ItemDataCsv::GetCsv().GetById(ResultItem.ItemId)) {
    engine::log::Error(Describe() + ": ResultItem.ItemId \"" + ResultItem.ItemId + "\" is not in the item master; no item is given");
    return false;
  }
  if (!ItemController::Instance()) {
    engine::log::Error(Describe() + ": no ItemController in the scene; the item \"" + ResultItem.ItemId + "\" is not given");
    return false;
  }
  return true;
}

// Call only after CanGiveResultItem() has returned true: the controller is dereferenced here
// without another check.
void EventPoint::GiveResultItem() {
  auto item = std::make_shared<Item>(ResultItem.ItemId);
  item->Name = ResultItem.ItemName;
  ItemController::Instance()->GetItem(item, true);
}

void EventPoint::AlreadyDone() {
  // Nothing of OnDone() is repeated for an event that is already done except turning its riddle
  // off: no sound, no item, no callback.
  if (EventType == game::EventType::Riddle) DisableRiddle();
}

// Does not look at IsDone(), so every call runs all the steps again.
void EventPoint::OnDone() {
  if (PlaySoundOnDone) {
    if (PlaySoundKey.empty())
      PlaySound(SoundType::Done, Describe());
    else
      PlaySound(PlaySoundKey, Describe());
  }
  // With an empty ItemId, for example, the done sound has played, an error is logged, the get-item
  // sound and the item are left out, and onDone is still raised below.
  if (EventResult == game::EventResult::GetItem && CanGiveResultItem()) {
    PlaySound(SoundType::GetItem, Describe());
    GiveResultItem();
  }
  if (EventResult == game::EventResult::BackView) {
    ViewController* views = ViewController::Instance();
    // Without a view controller or a current view there is nothing to go back from, and the step
    // is skipped without a log entry.
    if (BaseView* view = views ? views->CurrentView.get() : nullptr) view->Back();
  }
  if (EventType == game::EventType::Riddle) DisableRiddle();
  // Type and result are judged separately, so a UseItem point can also give an item; the new one
  // is then given before the used one is deleted.
  if (EventType == game::EventType::UseItem && EventUseItem.DeleteOnUse) DeleteItem(EventUseItem.TargetItemId);
  if (EventType == game::EventType::Talk && EventTalkCharacter.DeleteItem) DeleteItem(EventTalkCharacter.NecessaryItemId);
  // Comes last, so listeners run after the item changes and the riddle's switch-off.
  onDone.Invoke();
}

void EventPoint::DeleteItem(const std::string& itemId) {
  if (ItemController* inventory = ItemController::Instance())
    inventory->DeleteItem(itemId);
  else
    engine::log::Error(Describe() + ": no ItemController in the scene; the item \"" + itemId + "\" is not used up");
}

void EventPoint::DisableRiddle() {
  if (game::EventRiddle* riddle = EventRiddle.TargetRiddle.get())
    riddle->SetEnabled(false);
  else
    engine::log::Error(Describe() + ": EventRiddle.TargetRiddle is not set or gone; no riddle is turned off");
}

void EventPoint::DoneByRelatedEvent() {
  // Starting with this point in the set stops a cycle: for A to B to A, A is marked, then B, and A
  // is not entered again.
  Visited visited{this};
  MarkDone();
  WalkRelated(visited);
}

// Leaves this point's own event unmarked. If A lists B, this call on A marks only B, while
// DoneByRelatedEvent() marks both.
void EventPoint::DoneRelatedEvent() {
  Visited visited{this};
  WalkRelated(visited);
}

// Goes depth first in list order. A point already done also hides what lies behind it: if A lists
// B, B is done and B lists C, C is not reached through B.
void EventPoint::WalkRelated(Visited& visited) {
  for (size_t i = 0; i < RelatedEventPoint.size(); ++i) {
    EventPoint* point = RelatedEventPoint[i].get();
    if (!point) {
      engine::log::Error(Describe() + ": RelatedEventPoint[" + std::to_string(i) + "] is not set or gone; skipped");
      continue;
    }
    // A point met before ends the walk there, also when its event could not be marked done.
    if (point->IsDone() || !visited.insert(point).second) continue;
    // Related points are only marked; their DoneByRelatedEvent() and OnDone() are not called from
    // here, so the walk itself gives no items and plays no sounds.
    point->MarkDone();
    point->WalkRelated(visited);
  }
}

void EventPoint::MarkDone() {
  // Catching DataError here lets the walk go on to the remaining points; other exceptions still
  // pass through.
  try {
    EventController::Done(EventId());
  } catch (const DataError& e) {
    engine::log::Error(Describe() + ": event \"" + EventId() + "\" is not marked done: " + e.what());
  }
}

std::string EventPoint::Describe() const { return "EventPoint on " + gameObject().Path(); }

void RegisterEventPointTypes() {
  engine::RegisterComponent<EventPoint>("EventPoint", [](auto& t) {
    t.template Base<EventBase>();
    t.Field("EventType", &EventPoint::EventType);
    t.Field("EventResult", &EventPoint::EventResult);
    t.Field("EventDoneEffect", &EventPoint::EventDoneEffect);
    t.Field("ResultItem", &EventPoint::ResultItem);
    t.Field("EventTapItem", &EventPoint::EventTapItem);
    t.Field("EventUseItem", &EventPoint::EventUseItem);
    t.Field("EventUseItemOneWay", &EventPoint::EventUseItemOneWay);
    t.Field("EventUseItemTwoWay", &EventPoint::EventUseItemTwoWay);
    t.Field("EventRiddle", &EventPoint::EventRiddle);
    t.Field("EventTalkCharacter", &EventPoint::EventTalkCharacter);
    t.Field("EventAd", &EventPoint::EventAd);
    t.Field("PlaySoundOnDone", &EventPoint::PlaySoundOnDone);
    t.Field("PlaySoundKey", &EventPoint::PlaySoundKey);
    t.Field("onDone", &EventPoint::onDone);
    t.Field("RelatedEventPoint", &EventPoint::RelatedEventPoint);
    // Scene data calls these methods by the registered strings, so changing a string breaks the
    // calls that use it.
    t.Method("UseItem", &EventPoint::UseItem);
    t.Method("GetItem", &EventPoint::GetItem);
    t.Method("AlreadyDone", &EventPoint::AlreadyDone);
    t.Method("Done", &EventPoint::Done);
    t.Method("DoneByRelatedEvent", &EventPoint::DoneByRelatedEvent);
    t.Method("OnDone", &EventPoint::OnDone);
    t.Method("DoneRelatedEvent", &EventPoint::DoneRelatedEvent);
  });
}

}  // namespace game
