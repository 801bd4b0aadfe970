#pragma once
// Shows and hides scene objects by the progress of the events: each set of
// ObjectSet names a condition and the objects it drives. At the start every
// set gives its objects their DefaultState and then, when its condition
// holds, their SyncState; after every event marked done each set whose
// condition holds gives its SyncState again. Nothing is ever reverted: an
// object shown once stays shown until the room is built anew.
//
// Sets run in list order, so for an object in two sets the later set's
// state wins.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/scene_events/EventDoneSubscription.h"

namespace game {

// What a chain does to one object: make it active, inactive, or leave it.
enum class EventChainState : int { Show = 0, Hide = 1, NotChange = 2 };

struct EventChainObjectSet {
  std::string Memo;  // a note for scene authors; not read
  engine::Ref<engine::GameObject> TargetObject;
  EventChainState DefaultState = EventChainState::Hide;
  EventChainState SyncState = EventChainState::Show;

  // Applies DefaultState / SyncState to TargetObject (nothing when it is gone).
  void Init();
  void Sync();
};

struct EventActivityConditionSet {
  std::string Condition;  // a condition expression; empty holds
  std::vector<EventChainObjectSet> TargetObjects;

  // Every target's DefaultState, then Check().
  void Init();
  // Every target's SyncState when Condition holds.
  void Check();
};

class EventChain : public engine::Component {
 public:
  using State = EventChainState;

  std::vector<EventActivityConditionSet> ObjectSet;

 protected:
  void Start() override;

 private:
  // Logs every target that scene data left unset or that is gone.
  void ReportMissingTargets() const;

  // Taken off the controller when the chain goes.
  EventDoneSubscription doneSubscription_;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventChainTypes();

}  // namespace game
