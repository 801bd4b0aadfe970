#pragma once
// SDL's lifetime in one place. Every SDL user in this folder asks the runtime
// for the subsystems it needs instead of starting or stopping them itself;
// they are started once, on first need, and SDL is shut down once, when the
// process ends (a subsystem is never stopped earlier: stopping audio, for
// one, waits for SDL's device-watch thread).

#include <cstdint>
#include <mutex>

namespace engine::platform::sdl {

class SdlRuntime {
 public:
  static SdlRuntime& Instance();

  // Starts the SDL_INIT_* subsystems in `flags` that are not running yet.
  // Returns false when one cannot start; SDL_GetError() tells why. Callable
  // from any thread: starts take turns (the sound device opens off the main
  // thread).
  bool Require(std::uint32_t flags);

  SdlRuntime(const SdlRuntime&) = delete;
  SdlRuntime& operator=(const SdlRuntime&) = delete;

 private:
  SdlRuntime() = default;
  ~SdlRuntime();

  std::mutex mutex_;
};

}  // namespace engine::platform::sdl
