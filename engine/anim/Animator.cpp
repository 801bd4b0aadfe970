/*
 * Drives one state at a time: Play picks it, Begin resets the clock and finds each track's object,
 * and Update hands the frame time to Advance, which fires events and writes poses. Since an
 * event's calls may come back into Play, the play counter tells Advance when its own run of a
 * state has been replaced.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

Animator::Animator(const Animator& other) : Component(other), states(other.states), defaultState(other.defaultState) {}

void Animator::Play(const std::string& stateName) {
  const int state = states.IndexOf(stateName);
  if (state < 0) {
    log::Error("Animator on " + gameObject().Path() + ": no state \"" + stateName + "\"");
    return;
  }
  if (!IsActiveAndEnabled()) {
    pending_ = stateName;
    return;
  }
  Begin(state);
}

const std::string& Animator::CurrentState() const {
  static const std::string none;
  return current_ >= 0 ? states.list[static_cast<size_t>(current_)].name : none;
}

void Animator::OnEnable() {
  // Copied and cleared first, as Play may set pending_ again.
  const std::string state = pending_.empty() ? defaultState : pending_;
  pending_.clear();
  if (!state.empty()) Play(state);
}

void Animator::OnDisable() { current_ = -1; }

void Animator::Update() {
  // The frame that began the state adds no time, even when Play ran before this Update.
  if (IsPlaying() && Time::frameCount() != startFrame_) Advance(Time::deltaTime());
}

void Animator::Begin(int state) {
  current_ = state;
  time_ = 0;
  // Events at time 0 do not fire in Begin but in the first Advance.
  nextEvent_ = 0;
  finished_ = false;
  startFrame_ = Time::frameCount();
  ++plays_;
  targets_.clear();
  for (auto& track : states.list[static_cast<size_t>(state)].tracks) {
    GameObject* target = track.path.empty() ? &gameObject() : gameObject().Find(track.path);
    if (!target)
      log::Error("Animator on " + gameObject().Path() + ": state \"" + CurrentState() + "\" animates \"" + track.path +
                 "\", which is not there");
    targets_.push_back(target);
  }
  ApplyPose();
}

void Animator::Advance(double deltaTime) {
  const AnimationState& state = states.list[static_cast<size_t>(current_)];
  const std::uint64_t play = plays_;
  double target = time_ + deltaTime;
  for (;;) {
    const double reach = std::min<double>(target, state.length);
    // Each event sees the pose and the time it is set at.
    while (nextEvent_ < state.events.size() && state.events[nextEvent_].time <= reach) {
      time_ = state.events[nextEvent_].time;
      ApplyPose();
      // The index moves on before the calls run, so a Begin among them can reset it to 0 without
      // it being changed afterwards.
      state.events[nextEvent_++].calls.Invoke();
      if (plays_ != play || !IsActiveAndEnabled()) return;
    }
    time_ = reach;
    ApplyPose();
    if (target < state.length) return;
    if (!state.loop) {
      finished_ = true;
      return;
    }
    // With length 1, time 0.9 and a step of 0.25, the first pass stops at 1 and the second goes on
    // to 0.15.
    target -= state.length;
    time_ = 0;
    nextEvent_ = 0;
  }
}

void Animator::ApplyPose() {
  const AnimationState& state = states.list[static_cast<size_t>(current_)];
  for (size_t i = 0; i < state.tracks.size(); ++i)
    if (GameObject* target = targets_[i].get()) state.tracks[i].Apply(*target, state.tracks[i].Sample(static_cast<float>(time_)));
}

void RegisterAnimatorTypes() {
  RegisterComponent<Animator>("Animator", [](ComponentType<Animator>& t) {
    t.Field("states", &Animator::states);
    t.Field("defaultState", &Animator::defaultState);
    t.Method("Play", &Animator::Play);
  });
}

}  // namespace engine
