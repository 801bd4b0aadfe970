#pragma once
// Plays named animation states (engine/anim/AnimationState.h) on its object
// and the objects below it, stepped with game time in Update.
//
//   { "type": "Animator", "defaultState": "Idle", "states": [ ... ] }
//
// Play(name) starts a state from time 0 and applies its first pose at once;
// it advances from the next frame. A state that does not loop holds its last
// pose at its end; a looping one starts over. Each animation event fires
// once each time the state's time reaches it, in time order, also when one
// frame passes several; its calls see the state's time and pose at the
// event. An event that plays another state or deactivates the object ends
// the frame's step there.
//
// When the animator is enabled it plays the state asked for while it was
// inactive, else its default state; disabling it stops the state.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
 public:
  AnimationStateList states;
  std::string defaultState;

  Animator() = default;
  // A copy has the same states and plays nothing yet.
  Animator(const Animator& other);

  // Logs an error naming the animator and the state when it has no such state.
  void Play(const std::string& stateName);

  // The state playing or held at its end; "" when none.
  const std::string& CurrentState() const;
  // Seconds since the current state started (within the loop for a looping one).
  double StateTime() const { return time_; }
  // A state is playing and has not reached its end.
  bool IsPlaying() const { return current_ >= 0 && !finished_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Begin(int state);
  void Advance(double deltaTime);
  void ApplyPose();

  int current_ = -1;
  std::vector<Ref<GameObject>> targets_;  // per track of the current state
  double time_ = 0;
  size_t nextEvent_ = 0;
  bool finished_ = false;
  std::uint64_t startFrame_ = 0;
  std::uint64_t plays_ = 0;  // counts Begin calls, to notice a state change from an event
  std::string pending_;      // asked for while inactive
};

// Registers this file's types for scene data; called once by RegisterEngineTypes().
void RegisterAnimatorTypes();

}  // namespace engine
