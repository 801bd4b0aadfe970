#pragma once
// The advertising service the game's ad wrappers run on: create an ad object
// of a kind for a unit id, load it, show it, destroy it; what happens to it
// arrives as events at the sink given when it was made. A phone build puts the
// vendor SDK behind this interface; desktops and tests use the simulated
// provider (SimulatedAdsPlatform.h). Plain C++, no engine types, so that a
// port only has to translate the SDK's calls and callbacks.
//
// Threads: Create, Load, Show, IsLoaded and Destroy are called on the main
// thread. Events may reach the sink on any thread, inside the call that
// caused them or later; once Destroy(handle) has returned, no event of that
// handle reaches its sink any more.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

enum class AdKind { Banner, Interstitial, Rewarded, RewardedInterstitial, Native };

const char* AdKindName(AdKind kind);

// 0 is no ad object.
using AdHandle = std::uint64_t;

enum class AdEventType {
  Loaded,
  FailedToLoad,  // `message`
  Opening,       // shown full screen (presented)
  FailedToShow,  // `message`, when the SDK gave one
  Closed,        // dismissed
  EarnedReward,  // `reward`
  PaidEvent,
};

struct AdReward {
  double amount = 0;
  std::string type;
};

// A loaded native ad: its headline and its pictures (resource paths).
struct NativeAdContent {
  std::string headline;
  std::vector<std::string> images;
};

struct AdEvent {
  AdEventType type = AdEventType::Loaded;
  std::optional<std::string> message;
  AdReward reward;
  std::optional<NativeAdContent> native;  // Loaded of a native ad
};

// Any thread.
using AdEventSink = std::function<void(const AdEvent&)>;

class AdsPlatform {
 public:
  virtual ~AdsPlatform() = default;

  // Ads turned off (AdsSettings.h): a platform whose loads all fail; else
  // the installed one, else the simulated provider.
  static AdsPlatform& Current();
  // Installs `platform` (not owned; it must outlive its use); nullptr goes
  // back to the simulated provider.
  static void Install(AdsPlatform* platform);

  // Starts the SDK; `onDone` (optional) when it is ready, on any thread.
  virtual void Initialize(std::function<void()> onDone) = 0;

  // A banner is anchored at the bottom of the screen at full width.
  virtual AdHandle Create(AdKind kind, const std::string& unitId, AdEventSink sink) = 0;
  // Sends an empty ad request: Loaded or FailedToLoad follows (or, from a
  // network that never answers, nothing).
  virtual void Load(AdHandle handle) = 0;
  virtual bool IsLoaded(AdHandle handle) const = 0;
  // Shows a loaded full-screen ad.
  virtual void Show(AdHandle handle) = 0;
  // Tells the SDK which scene object shows a native ad's icon (for its
  // click handling), by the object's path.
  virtual void RegisterIconImage(AdHandle handle, const std::string& objectPath) = 0;
  // A handle already destroyed (or unknown) is left alone.
  virtual void Destroy(AdHandle handle) = 0;
};

}  // namespace game
