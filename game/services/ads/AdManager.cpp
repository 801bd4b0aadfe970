/*
 * Looks up ad wrappers in the running world by object name and hands load, show and lookup calls
 * on to them. The active scene objects are searched afresh on each call and no wrapper pointer is
 * kept, so scenes may change between calls. When the search fails, a show logs a warning and drops
 * its callback, while a load also queues its completion as failed.
 */
#include "game/services/ads/AdManager.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/services/ads/AdMainThread.h"
#include "game/services/ads/AdMobNativeAdLoader.h"

namespace game {
namespace {

// Depth first, a parent before its children. An inactive object ends the search of its whole
// branch, so a match below it is not found.
engine::GameObject* FindActive(const engine::GameObject& object, std::string_view name) {
  if (!object.activeInHierarchy()) return nullptr;
  if (object.name == name) return const_cast<engine::GameObject*>(&object);
  for (const auto& child : object.children())
    if (engine::GameObject* found = FindActive(*child, name)) return found;
  return nullptr;
}

// The wrapper on the first active scene object named `name`; nullptr, with
// `missing` set to the reason, when there is none.
template <class Wrapper>
Wrapper* FindWrapper(std::string_view name, const char* typeName, std::string& missing) {
  engine::GameObject* found = nullptr;
  if (engine::World* world = engine::World::Current())
    for (const auto& root : world->Roots())
      if ((found = FindActive(*root, name))) break;
  // Only the first match counts: if it lacks the component, a later object of the same name is not
  // tried.
  Wrapper* wrapper = found ? found->GetComponent<Wrapper>() : nullptr;
  if (!wrapper)
    missing = found ? "the scene object \"" + std::string(name) + "\" has no " + typeName
                    : "no active scene object \"" + std::string(name) + "\" with " + typeName;
  return wrapper;
}

template <class Wrapper>
Wrapper* FindForShow(std::string_view name, const char* typeName) {
  std::string missing;
  Wrapper* wrapper = FindWrapper<Wrapper>(name, typeName, missing);
  if (!wrapper) engine::log::Warning("AdManager: " + missing + "; nothing shown");
  return wrapper;
}

// The wrapper, or nullptr after queueing `onFinish` as failed.
template <class Wrapper, class Error>
Wrapper* FindForLoad(std::string_view name, const char* typeName, std::function<void(bool, const Error&)>& onFinish) {
  std::string missing;
  Wrapper* wrapper = FindWrapper<Wrapper>(name, typeName, missing);
  if (wrapper) return wrapper;
  engine::log::Warning("AdManager: " + missing + "; the ad load fails");
  // `onFinish` comes in by reference and is moved from only on this path; when the wrapper is
  // found, the caller still holds it and passes it on. Queueing lets the caller's code return
  // before its completion runs.
  if (onFinish) QueueOnMainThread([onFinish = std::move(onFinish), missing] { onFinish(false, Error{missing}); });
  return nullptr;
}

}  // namespace

AdManager& AdManager::Instance() {
  static AdManager manager;
  return manager;
}

void AdManager::LoadRewardedVideo(AdMobRewardedAd::LoadCompletion onFinish) {
  if (auto* ad = FindForLoad<AdMobRewardedAd, AdError>("RewardedAd", "AdMobRewardedAd", onFinish)) ad->LoadAd(std::move(onFinish));
}

void AdManager::ShowRewardedVideo(Callback onFinish) {
  if (auto* ad = FindForShow<AdMobRewardedAd>("RewardedAd", "AdMobRewardedAd")) ad->ShowAd(std::move(onFinish));
}

void AdManager::LoadRewardedInterstitial(AdMobRewardedInterstitialAd::LoadCompletion onFinish) {
  if (auto* ad = FindForLoad<AdMobRewardedInterstitialAd, std::string>("RewardedInterstitialAd", "AdMobRewardedInterstitialAd", onFinish))
    ad->LoadAd(std::move(onFinish));
}

void AdManager::ShowRewardedInterstitial(Callback onFinish) {
  if (auto* ad = FindForShow<AdMobRewardedInterstitialAd>("RewardedInterstitialAd", "AdMobRewardedInterstitialAd"))
    ad->Show(std::move(onFinish));
}

void AdManager::LoadInterstitialAd(AdMobInterstitialAd::LoadCompletion onFinish) {
  if (auto* ad = FindForLoad<AdMobInterstitialAd, AdError>("InterstitialAd", "AdMobInterstitialAd", onFinish))
    ad->Load(std::move(onFinish));
}

void AdManager::ShowInterstitialAd() {
  if (auto* ad = FindForShow<AdMobInterstitialAd>("InterstitialAd", "AdMobInterstitialAd")) ad->Show();
}

// The reason for a missing loader is dropped here, so nullptr means either no loader or no such
// key. The pointer leads into the loader's own list and is good only while that loader exists.
AdMobNativeAd* AdManager::GetNativeAdByKey(const std::string& key) {
  std::string missing;
  auto* loader = FindWrapper<AdMobNativeAdLoader>("NativeAdLoader", "AdMobNativeAdLoader", missing);
  return loader ? loader->GetNativeAdByKey(key) : nullptr;
}

}  // namespace game
