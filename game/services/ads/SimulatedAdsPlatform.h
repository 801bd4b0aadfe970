#pragma once
// The ads platform of desktops and tests: no network, outcomes scripted per
// ad kind. A full-screen ad shown to the player is the AdOverlay template
// (countdown, close button); a loaded banner is the AdBanner strip at the
// bottom of the screen; a native ad is a headline with an optional picture.
// Events reach the sinks at once (inside the call), at the start of the next
// frame, or from a delivery thread of the provider's own.

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/services/ads/AdsPlatform.h"

namespace engine {
class GameObject;
}

namespace game {

enum class AdDelivery { AtOnce, NextFrame, Thread };
enum class SimulatedLoad { Loaded, Failed, Never };
// Player: the overlay waits for the player (the game's default). The others
// play the show through at once, as a player who watches to the end
// (Reward), a provider that reports the reward after the close
// (RewardAfterClose), a player who closes early, or a show that fails.
enum class SimulatedShow { Player, Reward, RewardAfterClose, ClosedEarly, FailedToShow };

struct SimulatedAdScript {
  SimulatedLoad load = SimulatedLoad::Loaded;
  std::string failMessage = "No fill.";  // of a failed load or show
  SimulatedShow show = SimulatedShow::Player;
  bool nativePicture = true;  // a loaded native ad comes with a picture
  AdDelivery delivery = AdDelivery::NextFrame;
};

class SimulatedAdsPlatform : public AdsPlatform {
 public:
  static constexpr const char* kOverlayTemplate = "Prefabs/AdOverlay";
  static constexpr const char* kBannerTemplate = "Prefabs/AdBanner";
  static constexpr const char* kNativeHeadline = "シミュレーション広告のお知らせ";
  static constexpr const char* kNativePicture = "Sprites/UI/ads/native_sample";
  static constexpr double kRewardAmount = 1;
  static constexpr const char* kRewardType = "Reward";

  SimulatedAdsPlatform() = default;
  ~SimulatedAdsPlatform() override;
  SimulatedAdsPlatform(const SimulatedAdsPlatform&) = delete;
  SimulatedAdsPlatform& operator=(const SimulatedAdsPlatform&) = delete;

  // The provider used when no other is installed.
  static SimulatedAdsPlatform& Default();

  // Main thread. Applies to the loads and shows that follow.
  void Script(AdKind kind, SimulatedAdScript script);

  // What was created, for tests: kind and unit id in creation order.
  std::vector<std::pair<AdKind, std::string>> Created() const;
  // Ad objects not yet destroyed.
  size_t LiveCount() const;
  // Blocks until the delivery thread has handed every event queued so far
  // to its sink, so that a test's frames do not race it.
  void WaitForDeliveries();
  // The object registered as a native ad's icon, "" when none.
  std::string IconImageOf(AdHandle handle) const;

  void Initialize(std::function<void()> onDone) override;
  AdHandle Create(AdKind kind, const std::string& unitId, AdEventSink sink) override;
  void Load(AdHandle handle) override;
  bool IsLoaded(AdHandle handle) const override;
  void Show(AdHandle handle) override;
  void RegisterIconImage(AdHandle handle, const std::string& objectPath) override;
  void Destroy(AdHandle handle) override;

 private:
  struct Ad {
    AdKind kind;
    AdEventSink sink;
    bool loaded = false;
    std::string iconImage;
    engine::Ref<engine::GameObject> view;  // the overlay or banner; main thread only
  };

  SimulatedAdScript ScriptOf(AdKind kind) const;
  // The kind of a live ad; nothing once it is destroyed.
  std::optional<AdKind> KindOf(AdHandle handle) const;
  void ShowOverlay(AdHandle handle, AdKind kind);
  void ShowBanner(AdHandle handle);
  void SetLoaded(AdHandle handle, bool loaded);
  // Hands `event` to the handle's sink in the way the script says.
  void Deliver(AdHandle handle, AdEvent event, AdDelivery delivery);
  // Calls the sink now, unless the ad was destroyed meanwhile.
  void DeliverNow(AdHandle handle, const AdEvent& event);
  void DeliveryThreadLoop();

  mutable std::mutex mutex_;  // ads_ and created_; held while a sink runs
  std::map<AdHandle, Ad> ads_;
  std::vector<std::pair<AdKind, std::string>> created_;
  std::map<AdKind, SimulatedAdScript> scripts_;  // main thread

  std::mutex queueMutex_;
  std::condition_variable queueChanged_;
  std::condition_variable queueIdle_;
  std::deque<std::pair<AdHandle, AdEvent>> queue_;
  bool delivering_ = false;
  bool stopping_ = false;
  std::thread deliveryThread_;
};

}  // namespace game
