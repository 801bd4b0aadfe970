#pragma once
// The ads platform while ads are turned off: every load fails at once with
// kAdsOffMessage, nothing is ever loaded or shown.

#include <map>

#include "game/services/ads/AdsPlatform.h"

namespace game {

class DisabledAdsPlatform : public AdsPlatform {
 public:
  void Initialize(std::function<void()> onDone) override;
  AdHandle Create(AdKind kind, const std::string& unitId, AdEventSink sink) override;
  void Load(AdHandle handle) override;
  bool IsLoaded(AdHandle) const override { return false; }
  void Show(AdHandle handle) override;
  void RegisterIconImage(AdHandle, const std::string&) override {}
  void Destroy(AdHandle handle) override;

 private:
  void Fail(AdHandle handle, AdEventType type);

  std::map<AdHandle, AdEventSink> sinks_;
};

}  // namespace game
