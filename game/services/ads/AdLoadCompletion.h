#pragma once
// The completion of a wrapper's current ad load: runs exactly once. A new
// load first ends the one still waiting as failed (kSupersededAdLoadMessage),
// and a wrapper going away ends its waiting load as failed
// (kWrapperGoneAdLoadMessage); both through the main-thread work queue, so
// no completion runs inside the call that ended it.

#include <functional>
#include <string>
#include <utility>

#include "game/services/ads/AdMainThread.h"

namespace game {

// The SDK's error arguments of a failed load.
struct AdError {
  std::string message;
};

inline constexpr const char* kSupersededAdLoadMessage = "A newer ad load replaced this one";
inline constexpr const char* kWrapperGoneAdLoadMessage = "The ad's scene object was destroyed";

// `Error` is what a failed load reports beside `loaded` false.
template <class Error>
class AdLoadCompletion {
 public:
  using Completion = std::function<void(bool loaded, const Error& error)>;

  AdLoadCompletion() = default;
  // A copied wrapper has no load waiting.
  AdLoadCompletion(const AdLoadCompletion&) {}
  AdLoadCompletion& operator=(const AdLoadCompletion&) = delete;

  void Begin(Completion completion) {
    FailWaiting(kSupersededAdLoadMessage);
    waiting_ = std::move(completion);
  }

  // Runs the waiting completion now, if there is one.
  void Complete(bool loaded, const Error& error) {
    if (Completion completion = std::exchange(waiting_, nullptr)) completion(loaded, error);
  }

  // Queues the waiting completion as failed with `message`.
  void FailWaiting(const std::string& message) {
    if (Completion completion = std::exchange(waiting_, nullptr))
      QueueOnMainThread([completion = std::move(completion), message] { completion(false, Error{message}); });
  }

 private:
  Completion waiting_;
};

}  // namespace game
