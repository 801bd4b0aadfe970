/*
 * Runs coroutines in steps on behalf of components. Start makes a shared state and runs the first
 * step at once; Step then checks once per frame whether each wait is over and passes the routine
 * to Resume. While a step runs, tlCurrent points at its state, so the awaitables, which are given
 * only a coroutine handle, can record there what the routine waits for. Stop merely marks a state
 * finished; the sweep at the end of Step lets go of it, and the state's destructor frees the
 * coroutine.
 */
#include "engine/core/RoutineScheduler.h"

#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {
namespace detail {
namespace {
thread_local RoutineState* tlCurrent = nullptr;

RoutineState& Require() {
  if (!tlCurrent) throw std::logic_error("a routine wait was awaited outside a running routine");
  return *tlCurrent;
}

// `h` is the coroutine that suspended, which may be a child awaited by the root, so the next
// Resume goes on there and not at the root.
void SetWait(coro::coroutine_handle<> h, WaitKind kind) {
  RoutineState& s = Require();
  s.current = h;
  s.wait = kind;
  s.elapsed = 0;
  s.waitFrame = s.frameCounter ? *s.frameCounter : 0;
}
}  // namespace

void WaitSecondsOn(coro::coroutine_handle<> h, float seconds) {
  SetWait(h, WaitKind::Seconds);
  tlCurrent->seconds = seconds;
}

void WaitFramesOn(coro::coroutine_handle<> h) { SetWait(h, WaitKind::Frame); }

// Used in both directions: a parent hands over to the child it awaits, and a finished child hands
// back to its parent.
void ContinueWith(coro::coroutine_handle<> next) noexcept {
  if (!tlCurrent) {
    next.resume();
    return;
  }
  tlCurrent->current = next;
  tlCurrent->continues = true;
}

void WaitUntilOn(coro::coroutine_handle<> h, std::function<bool()> predicate) {
  SetWait(h, WaitKind::Until);
  tlCurrent->until = std::move(predicate);
}

// Destroying the root is enough: a child being awaited is a Routine held in its parent's frame and
// is destroyed along with it.
RoutineState::~RoutineState() {
  if (root) root.destroy();
}

}  // namespace detail

bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->finished;
}

namespace {
// Tolerance for summed frame times, so 15 frames of 1/60 s count as 0.25 s.
constexpr float kTimeEpsilon = 1e-5f;
}  // namespace

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, const std::uint64_t* frameCounter) {
  auto state = std::make_shared<detail::RoutineState>();
  state->owner = &owner;
  state->epoch = owner.activationEpoch_;
  state->root = routine.Release();
  state->current = state->root;
  state->frameCounter = frameCounter;
  if (!state->root) {
    state->finished = true;
    return RoutineHandle(state);
  }
  // Listed before the first step, so that a StopAll made from inside that step finds it.
  routines_.push_back(state);
  Resume(*state);
  return RoutineHandle(state);
}

void RoutineScheduler::Resume(detail::RoutineState& state) {
  // Saved and restored because a step may start another routine, whose Resume then runs nested in
  // this one.
  auto* previous = detail::tlCurrent;
  detail::tlCurrent = &state;
  state.wait = detail::WaitKind::None;
  // If A awaits B, A suspends with `current` set to B, the loop resumes B, and B's end sets
  // `current` back to A. All of it happens in one frame unless B waits.
  do {
    state.continues = false;
    state.current.resume();
  } while (state.continues);
  detail::tlCurrent = previous;

  // A child's error is rethrown in its parent, so only an error that no routine up the chain
  // caught arrives here.
  if (state.root.done()) {
    if (auto error = state.root.promise().error) {
      std::string where = state.owner ? state.owner->gameObject().Path() : std::string("?");
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        log::Error("routine on " + where + " ended by an error: " + e.what());
      } catch (...) {
        log::Error("routine on " + where + " ended by an unknown error");
      }
    }
    state.finished = true;
  }
}

// The epoch was copied in Start and World raises it on deactivation, so a component switched off
// and on again between two steps still loses its old routines.
bool RoutineScheduler::OwnerGone(const detail::RoutineState& state) const {
  Component* owner = state.owner.get();
  return !owner || owner->activationEpoch_ != state.epoch;
}

void RoutineScheduler::Step(std::uint64_t frame, float deltaTime) {
  // Routines started during this pass land behind `count`; their first step has already run in
  // Start.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    auto state = routines_[i];  // keeps it alive while it runs
    if (state->finished) continue;
    if (OwnerGone(*state)) {
      state->finished = true;
      continue;
    }
    if (state->waitFrame >= frame) continue;  // began waiting this frame
    bool due = false;
    switch (state->wait) {
      case detail::WaitKind::Frame: due = true; break;
      case detail::WaitKind::Seconds:
        // This frame's time counts before the comparison: 0.25 s at 60 fps
        // resumes on the 15th frame, when 15 frame times have passed.
        state->elapsed += deltaTime;
        due = state->elapsed + kTimeEpsilon >= state->seconds;
        break;
      case detail::WaitKind::Until: {
        try {
          due = state->until();
        } catch (const std::exception& e) {
          log::Error(std::string("routine wait condition failed: ") + e.what());
          state->finished = true;
        }
        break;
      }
      case detail::WaitKind::None: due = true; break;
    }
    if (due && !state->finished) Resume(*state);
  }
  // Swept only after the loop, so the indices stay valid while steps run.
  std::erase_if(routines_, [](const auto& s) { return s->finished; });
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  // Only marked, because a routine may stop itself, and its frame must not be destroyed while it
  // is running.
  if (auto s = handle.State()) s->finished = true;
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& s : routines_)
    if (s->owner.get() == &owner) s->finished = true;
}

size_t RoutineScheduler::Count() const {
  size_t n = 0;
  for (auto& s : routines_) n += !s->finished;
  return n;
}

void RoutineScheduler::Clear() { routines_.clear(); }

}  // namespace engine
