/*
 * Answers each load and show of a live handle with a failure event, sent inside the call itself.
 * Create keeps only the sink, under a fresh handle; after Destroy, Load and Show do nothing.
 */
#include "game/services/ads/DisabledAdsPlatform.h"

#include "game/services/ads/AdHandles.h"
#include "game/services/ads/AdsSettings.h"

namespace game {

void DisabledAdsPlatform::Initialize(std::function<void()> onDone) {
  if (onDone) onDone();
}

AdHandle DisabledAdsPlatform::Create(AdKind, const std::string&, AdEventSink sink) {
  const AdHandle handle = NewAdHandle();
  sinks_[handle] = std::move(sink);
  return handle;
}

void DisabledAdsPlatform::Load(AdHandle handle) { Fail(handle, AdEventType::FailedToLoad); }

void DisabledAdsPlatform::Show(AdHandle handle) { Fail(handle, AdEventType::FailedToShow); }

void DisabledAdsPlatform::Destroy(AdHandle handle) { sinks_.erase(handle); }

void DisabledAdsPlatform::Fail(AdHandle handle, AdEventType type) {
  auto it = sinks_.find(handle);
  if (it == sinks_.end()) return;
  AdEvent event;
  event.type = type;
  event.message = kAdsOffMessage;
  // A copy, since the sink may call Destroy and erase the map's own while it runs.
  AdEventSink sink = it->second;
  sink(event);
}

}  // namespace game
