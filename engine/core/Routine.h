#pragma once
// Stepped routines as C++20 coroutines.
//
//   Routine Blink(Lamp& lamp) {
//     lamp.On();
//     co_await WaitSeconds(0.25f);
//     lamp.Off();
//     co_await NextFrame();
//     co_await OtherRoutine();   // runs it to its end, then goes on
//   }
//   component.StartRoutine(Blink(lamp));
//
// The first step runs inside StartRoutine. A wait of t seconds resumes on the
// first frame, after the wait began, at which the frame times counted since
// then, this frame's included, reach t (a 0 s wait resumes next frame; 0.25 s
// at 60 frames per second resumes on the 15th frame). Later steps run once per frame after the frame's
// updates. An exception in a step is logged and ends only that routine.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Coroutine.h"

namespace engine {

namespace detail {
// Has the running routine's scheduler resume `next` as soon as the current
// step has suspended (or resumes it now outside a scheduler).
void ContinueWith(coro::coroutine_handle<> next) noexcept;
}  // namespace detail

class Routine {
 public:
  struct promise_type {
    std::exception_ptr error;
    coro::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct Final {
        bool await_ready() noexcept { return false; }
        // The awaiting routine goes on from the scheduler's loop, not from
        // inside this frame: the stack stays flat however many routines
        // run one after another (also where calls cannot be tail calls).
        void await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
          if (auto next = h.promise().continuation) detail::ContinueWith(next);
        }
        void await_resume() noexcept {}
      };
      return Final{};
    }
    void unhandled_exception() { error = std::current_exception(); }
    void return_void() {}
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Awaiting a routine inside another runs it to its end; its error, if any,
  // passes to the awaiting routine.
  auto operator co_await() && noexcept {
    struct Awaiter {
      Handle child;
      bool await_ready() noexcept { return !child || child.done(); }
      void await_suspend(coro::coroutine_handle<> parent) noexcept {
        child.promise().continuation = parent;
        detail::ContinueWith(child);
      }
      void await_resume() {
        if (child && child.promise().error) std::rethrow_exception(child.promise().error);
      }
    };
    return Awaiter{handle_};
  }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
struct RoutineState;
void WaitSecondsOn(coro::coroutine_handle<> h, float seconds);
void WaitFramesOn(coro::coroutine_handle<> h);
void WaitUntilOn(coro::coroutine_handle<> h, std::function<bool()> predicate);
}  // namespace detail

struct WaitSeconds {
  float seconds;
  explicit WaitSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<> h) const { detail::WaitSecondsOn(h, seconds); }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<> h) const { detail::WaitFramesOn(h); }
  void await_resume() const noexcept {}
};

// Resumes on the first later frame at which the predicate holds.
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<> h) { detail::WaitUntilOn(h, std::move(predicate)); }
  void await_resume() const noexcept {}
};

// Identifies a started routine; empty once it has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  std::shared_ptr<detail::RoutineState> State() const { return state_.lock(); }

 private:
  std::weak_ptr<detail::RoutineState> state_;
};

}  // namespace engine
