/*
 * Plays ad loads and shows from a script per ad kind. Create stores an ad with its sink under a
 * new handle; Load and Show look up the script of the ad's kind, update the loaded flag and pass
 * events to Deliver, which picks the route to the sink. Whatever the route, DeliverNow looks the
 * handle up again, so events still under way for a destroyed ad are dropped. mutex_ guards the ads
 * and queueMutex_ the event queue; the scripts have no lock, hence their main-thread rule.
 */
#include "game/services/ads/SimulatedAdsPlatform.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Template.h"
#include "game/services/ads/AdHandles.h"
#include "game/services/ads/SimulatedAdOverlay.h"

namespace game {
namespace {

AdEvent EventOf(AdEventType type, std::optional<std::string> message = std::nullopt) {
  AdEvent event;
  event.type = type;
  event.message = std::move(message);
  return event;
}

AdEvent RewardEvent() {
  AdEvent event = EventOf(AdEventType::EarnedReward);
  event.reward = {SimulatedAdsPlatform::kRewardAmount, SimulatedAdsPlatform::kRewardType};
  return event;
}

bool IsRewarded(AdKind kind) { return kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial; }

// A copy of the template in the running world; nullptr, logged, when there
// is no world or the template cannot be read.
engine::GameObject* MakeView(const char* path) {
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  try {
    return world->Instantiate(*engine::TemplateLibrary::Get(path));
  } catch (const std::exception& e) {
    engine::log::Error(std::string("SimulatedAdsPlatform: ") + path + " cannot be shown: " + e.what());
    return nullptr;
  }
}

}  // namespace

// The delivery loop returns only with an empty queue, so events queued before this point still
// reach their sinks before join returns. stopping_ is set under queueMutex_ because the loop tests
// it under that lock; otherwise the wake-up could fall between test and wait, and join would hang.
SimulatedAdsPlatform::~SimulatedAdsPlatform() {
  {
    std::lock_guard lock(queueMutex_);
    stopping_ = true;
  }
  queueChanged_.notify_all();
  if (deliveryThread_.joinable()) deliveryThread_.join();
}

SimulatedAdsPlatform& SimulatedAdsPlatform::Default() {
  static SimulatedAdsPlatform platform;
  return platform;
}

void SimulatedAdsPlatform::Script(AdKind kind, SimulatedAdScript script) { scripts_[kind] = std::move(script); }

SimulatedAdScript SimulatedAdsPlatform::ScriptOf(AdKind kind) const {
  auto it = scripts_.find(kind);
  // A kind without a script gets the defaults: the load succeeds, the show waits for the player,
  // events come on the next frame.
  return it == scripts_.end() ? SimulatedAdScript{} : it->second;
}

std::vector<std::pair<AdKind, std::string>> SimulatedAdsPlatform::Created() const {
  std::lock_guard lock(mutex_);
  return created_;
}

size_t SimulatedAdsPlatform::LiveCount() const {
  std::lock_guard lock(mutex_);
  return ads_.size();
}

std::string SimulatedAdsPlatform::IconImageOf(AdHandle handle) const {
  std::lock_guard lock(mutex_);
  auto it = ads_.find(handle);
  return it == ads_.end() ? "" : it->second.iconImage;
}

void SimulatedAdsPlatform::Initialize(std::function<void()> onDone) {
  if (onDone) onDone();
}

AdHandle SimulatedAdsPlatform::Create(AdKind kind, const std::string& unitId, AdEventSink sink) {
  const AdHandle handle = NewAdHandle();
  std::lock_guard lock(mutex_);
  ads_.emplace(handle, Ad{kind, std::move(sink), false, "", {}});
  // Destroy leaves this entry in place: after two Create calls and one Destroy, Created() has 2
  // entries and LiveCount() is 1.
  created_.emplace_back(kind, unitId);
  return handle;
}

// Copies the kind out under the lock, so that Load and Show hold no mutex_ by the time DeliverNow
// needs it.
std::optional<AdKind> SimulatedAdsPlatform::KindOf(AdHandle handle) const {
  std::lock_guard lock(mutex_);
  auto it = ads_.find(handle);
  if (it == ads_.end()) return std::nullopt;
  return it->second.kind;
}

void SimulatedAdsPlatform::Load(AdHandle handle) {
  const std::optional<AdKind> found = KindOf(handle);
  if (!found) return;
  const AdKind kind = *found;
  const SimulatedAdScript script = ScriptOf(kind);
  switch (script.load) {
    // No event and no change of the flag: an ad loaded earlier stays loaded.
    case SimulatedLoad::Never: return;
    case SimulatedLoad::Failed:
      // A failed reload also takes back an earlier successful load.
      SetLoaded(handle, false);
      Deliver(handle, EventOf(AdEventType::FailedToLoad, script.failMessage), script.delivery);
      return;
    case SimulatedLoad::Loaded: break;
  }
  // The flag, and for a banner its view, are in place before the event goes out, because with
  // AtOnce the sink runs inside Deliver.
  SetLoaded(handle, true);
  AdEvent loaded = EventOf(AdEventType::Loaded);
  if (kind == AdKind::Native) {
    loaded.native = NativeAdContent{kNativeHeadline, {}};
    if (script.nativePicture) loaded.native->images.push_back(kNativePicture);
  }
  if (kind == AdKind::Banner) ShowBanner(handle);
  Deliver(handle, std::move(loaded), script.delivery);
}

bool SimulatedAdsPlatform::IsLoaded(AdHandle handle) const {
  std::lock_guard lock(mutex_);
  auto it = ads_.find(handle);
  return it != ads_.end() && it->second.loaded;
}

void SimulatedAdsPlatform::SetLoaded(AdHandle handle, bool loaded) {
  std::lock_guard lock(mutex_);
  if (auto it = ads_.find(handle); it != ads_.end()) it->second.loaded = loaded;
}

void SimulatedAdsPlatform::Show(AdHandle handle) {
  const std::optional<AdKind> found = KindOf(handle);
  if (!found) return;
  const AdKind kind = *found;
  // The sink hears nothing of this case; only the log does.
  if (!IsLoaded(handle)) {
    engine::log::Warning(std::string("SimulatedAdsPlatform: show of a ") + AdKindName(kind) + " ad that is not loaded");
    return;
  }
  const SimulatedAdScript script = ScriptOf(kind);
  // Checked before the loaded flag is cleared, so an ad that failed to show stays loaded and can
  // be shown again.
  if (script.show == SimulatedShow::FailedToShow) {
    Deliver(handle, EventOf(AdEventType::FailedToShow, script.failMessage), script.delivery);
    return;
  }
  // A full-screen ad is shown once.
  SetLoaded(handle, false);
  if (script.show == SimulatedShow::Player) {
    ShowOverlay(handle, kind);
    return;
  }
  Deliver(handle, EventOf(AdEventType::Opening), script.delivery);
  // For a rewarded kind, Reward sends Opening, EarnedReward, Closed; RewardAfterClose sends
  // Opening, Closed, EarnedReward; ClosedEarly sends Opening, Closed. Other kinds get Opening and
  // Closed in all three.
  const bool rewarded = IsRewarded(kind) && script.show != SimulatedShow::ClosedEarly;
  if (rewarded && script.show == SimulatedShow::Reward) Deliver(handle, RewardEvent(), script.delivery);
  Deliver(handle, EventOf(AdEventType::Closed), script.delivery);
  if (rewarded && script.show == SimulatedShow::RewardAfterClose) Deliver(handle, RewardEvent(), script.delivery);
}

void SimulatedAdsPlatform::ShowOverlay(AdHandle handle, AdKind kind) {
  // Read once and captured by the callbacks, so a later Script call does not change how the events
  // of this show arrive.
  const AdDelivery delivery = ScriptOf(kind).delivery;
  engine::GameObject* view = MakeView(kOverlayTemplate);
  auto* overlay = view ? view->GetComponent<SimulatedAdOverlay>() : nullptr;
  if (!overlay) {
    // A view without the component could not report its close, so it must not stay on screen.
    if (view) engine::Destroy(view);
    engine::log::Error(std::string("SimulatedAdsPlatform: ") + kOverlayTemplate + " has no SimulatedAdOverlay");
    Deliver(handle, EventOf(AdEventType::FailedToShow, "The ad overlay cannot be shown"), delivery);
    return;
  }
  overlay->rewarded = IsRewarded(kind);
  if (overlay->rewarded) overlay->onCountdownEnd = [this, handle, delivery] { Deliver(handle, RewardEvent(), delivery); };
  overlay->onClosed = [this, handle, delivery] { Deliver(handle, EventOf(AdEventType::Closed), delivery); };
  {
    // Locked for this assignment alone: the Deliver below may lock mutex_ again on this thread,
    // and std::mutex is not recursive.
    std::lock_guard lock(mutex_);
    ads_.at(handle).view = engine::Ref<engine::GameObject>(view);
  }
  Deliver(handle, EventOf(AdEventType::Opening), delivery);
}

void SimulatedAdsPlatform::ShowBanner(AdHandle handle) {
  std::lock_guard lock(mutex_);
  Ad& ad = ads_.at(handle);
  // A repeated Load keeps the strip it has. If no view could be made, the reference is empty and
  // the next Load tries again.
  if (ad.view) return;
  ad.view = engine::Ref<engine::GameObject>(MakeView(kBannerTemplate));
}

void SimulatedAdsPlatform::RegisterIconImage(AdHandle handle, const std::string& objectPath) {
  std::lock_guard lock(mutex_);
  if (auto it = ads_.find(handle); it != ads_.end()) it->second.iconImage = objectPath;
}

void SimulatedAdsPlatform::Destroy(AdHandle handle) {
  // The view is destroyed only after the ad is erased and the lock released. An open overlay
  // reports its close from OnDestroy, which with AtOnce locks mutex_ again; since the handle is
  // gone by then, the sink gets no Closed event.
  engine::Ref<engine::GameObject> view;
  {
    std::lock_guard lock(mutex_);
    auto it = ads_.find(handle);
    if (it == ads_.end()) return;
    view = it->second.view;
    ads_.erase(it);
  }
  if (view) engine::Destroy(view.get());
}

void SimulatedAdsPlatform::Deliver(AdHandle handle, AdEvent event, AdDelivery delivery) {
  switch (delivery) {
    case AdDelivery::AtOnce: DeliverNow(handle, event); return;
    case AdDelivery::NextFrame:
      // Without a world there is no next frame to wait for, so the event goes out at once.
      if (engine::World* world = engine::World::Current())
        world->Post([this, handle, event = std::move(event)] { DeliverNow(handle, event); });
      else
        DeliverNow(handle, event);
      return;
    case AdDelivery::Thread: {
      std::lock_guard lock(queueMutex_);
      // Started by the first event that needs it. The new thread blocks on queueMutex_, held here,
      // until the event is in the queue.
      if (!deliveryThread_.joinable()) deliveryThread_ = std::thread([this] { DeliveryThreadLoop(); });
      queue_.emplace_back(handle, std::move(event));
    }
      queueChanged_.notify_one();
      return;
  }
}

void SimulatedAdsPlatform::DeliverNow(AdHandle handle, const AdEvent& event) {
  // Holding the lock during the sink keeps Destroy on another thread from returning while that
  // sink still runs. In turn, a sink must not call methods here that take mutex_, such as IsLoaded
  // or Destroy.
  std::lock_guard lock(mutex_);
  auto it = ads_.find(handle);
  if (it != ads_.end() && it->second.sink) it->second.sink(event);
}

void SimulatedAdsPlatform::DeliveryThreadLoop() {
  std::unique_lock lock(queueMutex_);
  while (true) {
    queueChanged_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // The wait ended with nothing queued, so stopping_ is set; with events left, the loop delivers
    // them first.
    if (queue_.empty()) return;
    auto [handle, event] = std::move(queue_.front());
    queue_.pop_front();
    // Set under the same lock as the pop, so WaitForDeliveries cannot take an empty queue for a
    // finished delivery.
    delivering_ = true;
    // Released while the sink runs, so that Deliver can queue further events meanwhile.
    lock.unlock();
    DeliverNow(handle, event);
    lock.lock();
    delivering_ = false;
    queueIdle_.notify_all();
  }
}

// Returns at once if nothing was ever queued. Called from a sink on the delivery thread it would
// wait forever, as delivering_ stays true until that sink returns.
void SimulatedAdsPlatform::WaitForDeliveries() {
  std::unique_lock lock(queueMutex_);
  queueIdle_.wait(lock, [this] { return queue_.empty() && !delivering_; });
}

}  // namespace game
