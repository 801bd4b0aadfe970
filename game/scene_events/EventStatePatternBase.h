#pragma once
// The base of the state patterns that drive each object with a state of its
// own: the two states an object can be given, and the record that pairs an
// object with its default state and its state after the change.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "game/scene_events/EventBase.h"

namespace game {

class EventStatePatternBase : public EventBase {
 public:
  enum class ObjectState : std::int32_t { Show = 0, Hide = 1 };

  struct ObjectStateSet {
    engine::Ref<engine::GameObject> TargetObject;
    ObjectState DefaultState = ObjectState::Show;
    ObjectState SyncState = ObjectState::Show;
  };

 protected:
  // Makes the set's object (when it is still there) active for Show, inactive for Hide.
  static void Apply(const ObjectStateSet& set, ObjectState state);
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventStatePatternBaseTypes();

}  // namespace game
