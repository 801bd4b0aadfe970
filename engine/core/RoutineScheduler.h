#pragma once
// Keeps the running routines and steps them once per frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

namespace detail {

enum class WaitKind { None, Seconds, Frame, Until };

struct RoutineState {
  Ref<Component> owner;
  unsigned epoch = 0;
  Routine::Handle root;
  coro::coroutine_handle<> current;
  bool continues = false;  // `current` was handed over by ContinueWith: resume it at once
  WaitKind wait = WaitKind::None;
  float seconds = 0;
  double elapsed = 0;  // summed in double: thousands of frame times do not drift
  std::uint64_t waitFrame = 0;
  std::function<bool()> until;
  bool finished = false;
  const std::uint64_t* frameCounter = nullptr;

  RoutineState() = default;
  RoutineState(const RoutineState&) = delete;
  RoutineState& operator=(const RoutineState&) = delete;
  ~RoutineState();
};

}  // namespace detail

class RoutineScheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine, const std::uint64_t* frameCounter);
  // Resumes every routine whose wait is over; ends those whose owner is gone
  // or was deactivated since they started.
  void Step(std::uint64_t frame, float deltaTime);
  void Stop(const RoutineHandle& handle);
  void StopAll(const Component& owner);
  size_t Count() const;
  void Clear();

 private:
  void Resume(detail::RoutineState& state);
  bool OwnerGone(const detail::RoutineState& state) const;

  std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

}  // namespace engine
