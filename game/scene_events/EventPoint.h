#pragma once
// An event of the room by its scene object's name (EventId), with what
// completes it and what completing it gives. A touch (behind EventCondition)
// completes a Tap point, a UseItem point while its item is selected, and
// raises the game clear for a GameClear point; Done() is the hook a
// completion reaches, which does nothing here. Scene data (animation events,
// buttons) calls the rest: OnDone() plays the done sound, gives ResultItem,
// goes back a view, turns the riddle off and uses up items, then raises
// onDone; DoneByRelatedEvent() marks the event done and walks
// RelatedEventPoint, marking every point not yet done once each, so a cycle
// of points ends.
//
// Content errors (an item not in the item master, a riddle not set, a point
// whose event is not in the Event table, a missing controller) are logged
// naming the point, and the rest of the step goes on.

#include <set>
#include <string>
#include <vector>

#include "engine/scene/PersistentCall.h"
#include "game/events/EventEffectType.h"
#include "game/events/EventEnums.h"
#include "game/scene_events/EventBase.h"
#include "game/scene_events/EventPointRecords.h"

namespace game {

class EventPoint : public EventBase {
 public:
  game::EventType EventType = game::EventType::Tap;
  game::EventResult EventResult = game::EventResult::None;
  EventEffectType EventDoneEffect = EventEffectType::None;  // not read
  game::ResultItem ResultItem;
  game::EventTapItem EventTapItem;
  game::EventUseItem EventUseItem;
  game::EventUseItemOneWay EventUseItemOneWay;
  game::EventUseItemTwoWay EventUseItemTwoWay;
  TargetEventRiddle EventRiddle;
  game::EventTalkCharacter EventTalkCharacter;
  game::EventAd EventAd;
  bool PlaySoundOnDone = true;
  std::string PlaySoundKey;  // empty: the built-in done sound
  engine::Signal<> onDone;
  std::vector<engine::Ref<EventPoint>> RelatedEventPoint;

  // The name of the point's scene object.
  const std::string& EventId() const;
  // Whether the Event table has the event done (an unknown id is not).
  bool IsDone() const;

  void OnTouchWithObject(EventInterface& obj) override;
  // Done() when the selected item is EventUseItem.TargetItemId.
  void UseItem();
  // Gives ResultItem, opened in the close-up; an id that is empty or not in
  // the item master is logged and nothing is given.
  void GetItem();

  virtual void AlreadyDone();
  virtual void Done() {}
  virtual void DoneByRelatedEvent();
  virtual void OnDone();
  virtual void DoneRelatedEvent();

 private:
  using Visited = std::set<const EventPoint*>;
  // Marks this point's event done; logs an event the table does not have.
  void MarkDone();
  void WalkRelated(Visited& visited);
  // ResultItem names an item of the item master; logs why not.
  bool CanGiveResultItem() const;
  void GiveResultItem();
  // Turns the riddle of EventRiddle off; logs when it is not set.
  void DisableRiddle();
  void DeleteItem(const std::string& itemId);
  std::string Describe() const;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventPointTypes();

}  // namespace game
