#pragma once
// Runtime state that belongs to one component: a copy of the component (a
// template instantiated, a live object copied) starts with a fresh value
// instead of sharing the original's subscriptions, routines or timers.


namespace game {

template <class T>
struct InstanceState {
  InstanceState() = default;
  InstanceState(const InstanceState&) {}
  InstanceState& operator=(const InstanceState&) { return *this; }

  T value{};
};

}  // namespace game
