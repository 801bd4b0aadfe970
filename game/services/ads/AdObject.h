#pragma once
// One ad object of the ads platform, held by an ad wrapper: made, loaded,
// shown and destroyed on the main thread. Its events reach the wrapper's
// handler on the main thread through ActiveUtility's work queue, only while
// this object still holds that ad: events of an ad destroyed or replaced
// meanwhile (or of a wrapper gone) are dropped. A load that gets neither
// Loaded nor FailedToLoad within kAdLoadTimeoutSeconds ends as FailedToLoad
// with kAdLoadTimeoutMessage, and its ad is destroyed.
//
// A copy (a component copied from a template) starts without an ad.

#include <functional>
#include <memory>
#include <string>

#include "game/services/ads/AdsPlatform.h"

namespace game {

inline constexpr float kAdLoadTimeoutSeconds = 20;
inline constexpr const char* kAdLoadTimeoutMessage = "The ad request timed out";

class AdObject {
 public:
  using Handler = std::function<void(const AdEvent&)>;

  AdObject() = default;
  AdObject(const AdObject&) {}
  AdObject& operator=(const AdObject&) = delete;
  ~AdObject();

  // Destroys the ad held, if any, and makes a new one on the current
  // platform.
  void Create(AdKind kind, const std::string& unitId, Handler handler);
  void Load();
  bool IsLoaded() const;
  void Show();
  void RegisterIconImage(const std::string& objectPath);
  void Destroy();

  // An ad is held (made and neither destroyed nor timed out).
  bool exists() const;
  AdHandle handle() const { return handle_; }

 private:
  struct Gate;

  AdsPlatform* platform_ = nullptr;
  AdHandle handle_ = 0;
  std::shared_ptr<Gate> gate_;
};

}  // namespace game
