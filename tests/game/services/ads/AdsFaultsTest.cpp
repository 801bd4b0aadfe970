// What the ads do when something is missing, replaced or gone: missing
// wrappers, superseded loads, wrappers destroyed mid-load or mid-show, the
// player's overlay, ads turned off, native displays and unit ids.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/UIRaycast.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/ads/AdMobNativeAdObject.h"
#include "game/services/ads/AdsSettings.h"
#include "game/services/ads/SimulatedAdOverlay.h"
#include "game/services/ads/AdsFixture.h"
#include "support/FakePlatform.h"

namespace ads_test {
namespace {

using game::AdError;
using game::AdManager;

// Plays ads that go wrong through a simulated provider and checks what callers, the log and the
// provider see. A test scripts the provider first, because a load follows the script in force,
// then makes its wrapper object and loads or shows through AdManager or the wrapper itself.
// Completions arrive only while frames are stepped, so results are collected in local vectors and
// counters and compared afterwards. Many tests step a few frames more than a result needs, so that
// a second completion or a late reward would show up. The provider's counts of created and living
// ads tell whether it was asked and whether ads were destroyed.
class AdsFaults : public AdsWorld {
 protected:
  // A load completion that records "true:" / "false:<message>".
  auto Recorder(std::vector<std::string>& into) {
    // Holds a reference to the vector, which must outlive the load. The message is appended on
    // success too, so an expected "true:" also checks that a successful load carries no error
    // text.
    return [&into](bool ok, const AdError& error) { into.push_back((ok ? "true:" : "false:") + error.message); };
  }
  // Scripts a load that succeeds, for tests where only the show matters.
  void ScriptShow(AdKind kind, SimulatedShow show, AdDelivery delivery = AdDelivery::NextFrame) {
    provider.Script(kind, {SimulatedLoad::Loaded, "", show, true, delivery});
  }
};

// The third load runs before any "InterstitialAd" object exists and the fourth after one was made
// without its wrapper. Their different messages show that the lookup happens at the call, although
// the completion comes later.
TEST_F(AdsFaults, LoadsWithoutTheirWrapperFailOnceThroughTheQueueAndShowsDoNothing) {
  std::vector<std::string> got;
  auto& ads = AdManager::Instance();
  ads.LoadRewardedVideo(Recorder(got));
  ads.LoadRewardedInterstitial([&](bool ok, const std::string& m) { got.push_back((ok ? "true:" : "false:") + m); });
  ads.LoadInterstitialAd(Recorder(got));
  Make<engine::Component>("InterstitialAd");  // the name without the wrapper
  ads.LoadInterstitialAd(Recorder(got));
  EXPECT_TRUE(got.empty()) << "never inside the call";
  StepUntil([&] { return got.size() == 4; });
  // Three frames past the fourth completion: a load completing twice would make the list longer
  // than expected.
  Step(3);
  EXPECT_EQ(got, (std::vector<std::string>{"false:no active scene object \"RewardedAd\" with AdMobRewardedAd",
                                           "false:no active scene object \"RewardedInterstitialAd\" with AdMobRewardedInterstitialAd",
                                           "false:no active scene object \"InterstitialAd\" with AdMobInterstitialAd",
                                           "false:the scene object \"InterstitialAd\" has no AdMobInterstitialAd"}));
  int rewards = 0;
  ads.ShowRewardedVideo([&] { ++rewards; });
  ads.ShowRewardedInterstitial([&] { ++rewards; });
  ads.ShowInterstitialAd();
  Step(3);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(Logged("AdManager: no active scene object \"RewardedAd\" with AdMobRewardedAd; nothing shown"));
  // Neither the loads nor the shows got as far as asking the provider for an ad.
  EXPECT_EQ(provider.Created().size(), 0u);
}

// Compares the whole ad log, so an opened or closed event would fail the test as well. The
// rewarded wrapper logs its unit id before it finds no ad; the rewarded interstitial logs the
// refusal alone.
TEST_F(AdsFaults, ShowWithoutALoadedAdLogsAndDoesNothing) {
  MakeWrapper<game::AdMobRewardedAd>("RewardedAd");
  MakeWrapper<game::AdMobRewardedInterstitialAd>("RewardedInterstitialAd");
  int rewards = 0;
  AdManager::Instance().ShowRewardedVideo([&] { ++rewards; });
  AdManager::Instance().ShowRewardedInterstitial([&] { ++rewards; });
  Step(3);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(AdLog(), (std::vector<std::string>{"DEBUG:ShowAd" + kUnitId, "DEBUG:ShowAd: no loaded rewarded ad; nothing shown",
                                               "DEBUG:Show: no loaded rewarded interstitial ad; nothing shown"}));
}

TEST_F(AdsFaults, AFailedRewardedInterstitialLogsItsMessageAfterTheCompletion) {
  provider.Script(AdKind::RewardedInterstitial, {SimulatedLoad::Failed, "M", SimulatedShow::Reward, true, AdDelivery::AtOnce});
  auto* ad = MakeWrapper<game::AdMobRewardedInterstitialAd>("RewardedInterstitialAd");
  // Empty until the completion has run, then whether the message was already in the log at that
  // moment. This keeps "not called yet" apart from "called before the log line", and the
  // comparison with false below fails on an empty value.
  std::optional<bool> loggedBefore;
  ad->LoadAd([&](bool, const std::string&) { loggedBefore = Logged("DEBUG:M"); });
  StepUntil([&] { return loggedBefore.has_value(); });
  EXPECT_EQ(loggedBefore, false);
  EXPECT_TRUE(Logged("DEBUG:M"));
  EXPECT_FALSE(ad->rewardedInterstitialAd.exists()) << "a failed load holds no ad";
}

TEST_F(AdsFaults, ASupersededLoadFailsAndEachLoadCompletesOnce) {
  for (AdDelivery delivery : {AdDelivery::AtOnce, AdDelivery::NextFrame}) {
    SCOPED_TRACE(static_cast<int>(delivery));
    auto* ad = MakeWrapper<game::AdMobRewardedAd>("RewardedAd");
    provider.Script(AdKind::Rewarded, {SimulatedLoad::Loaded, "", SimulatedShow::Reward, true, delivery});
    std::vector<std::string> first, second;
    ad->LoadAd(Recorder(first));
    ad->LoadAd(Recorder(second));
    // Runs past the load timeout, so a timeout still pending for the superseded load would add a
    // second entry to its list.
    Step(kAdLoadTimeoutFrames);
    EXPECT_EQ(first, std::vector<std::string>{std::string("false:") + game::kSupersededAdLoadMessage});
    EXPECT_EQ(second, std::vector<std::string>{"true:"});
    EXPECT_EQ(provider.LiveCount(), 1u) << "the first ad was destroyed";
    // The wrapper goes before the next delivery mode makes another object of the same name, which
    // keeps the rounds apart.
    engine::Destroy(&ad->gameObject());
    Step();
  }
}

TEST_F(AdsFaults, AWrapperDestroyedMidLoadFailsItsLoadAndIsNeverReached) {
  // Loaded has an event on its way when the wrapper goes; Never has only the timeout left to end
  // the load. Both must end in the same single failure.
  for (SimulatedLoad load : {SimulatedLoad::Loaded, SimulatedLoad::Never}) {
    provider.Script(AdKind::Interstitial, {load, "", SimulatedShow::Reward, true, AdDelivery::AtOnce});
    auto* ad = MakeWrapper<game::AdMobInterstitialAd>("InterstitialAd");
    std::vector<std::string> got;
    // Work queued first: the Loaded event runs a frame after the wrapper is gone.
    utility->MainTherdWorks.Add([] {});
    ad->Load(Recorder(got));
    // Destroyed before a frame has been stepped, so the load is still open.
    engine::Destroy(&ad->gameObject());
    Step(kAdLoadTimeoutFrames);
    EXPECT_EQ(got, std::vector<std::string>{std::string("false:") + game::kWrapperGoneAdLoadMessage});
    EXPECT_FALSE(Logged("HandleAdLoaded")) << "the dead wrapper got no event";
    EXPECT_FALSE(Logged("timed out")) << "no timeout for a gone ad";
    EXPECT_EQ(provider.LiveCount(), 0u);
  }
}

TEST_F(AdsFaults, ThePlayersOverlayTakesInputCountsDownRewardsAndCloses) {
  struct Case {
    const char* what;
    // At 60 frames a second, 3.5 runs 210 frames, past the 3 second countdown (180 frames), and 1
    // runs 60 frames, well before its end. The sign of -1 only selects the destruction; its
    // absolute value gives the same 60 frames.
    float closeAfter;  // seconds; < 0: the wrapper is destroyed instead
    int rewards;
  } cases[] = {{"watched to the end", 3.5f, 1}, {"closed early", 1, 0}, {"wrapper destroyed mid-show", -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptShow(AdKind::Rewarded, SimulatedShow::Player);
    auto* ad = MakeWrapper<game::AdMobRewardedAd>("RewardedAd");
    // The reward callback refers to this local of the loop body, so each round gets rid of its
    // wrapper and steps on before the variable ends.
    int rewards = 0;
    ad->LoadAd([&](bool ok, const AdError&) {
      if (ok) AdManager::Instance().ShowRewardedVideo([&] { ++rewards; });
    });
    ASSERT_TRUE(StepUntil([&] { return OverlayShown(); }));
    EXPECT_EQ(engine::RaycastUI(engine.world(), {100, 1800})->name, "Shade") << "the overlay takes every pointer";
    Step();
    // A rewarded ad says how long until the reward, and that closing before gives none.
    EXPECT_EQ(engine.world().Find("AdOverlay/Panel/Countdown")->GetComponent<engine::Text>()->text, "あと3秒で報酬を獲得");
    EXPECT_EQ(engine.world().Find("AdOverlay/Panel/Notice")->GetComponent<engine::Text>()->text,
              "いま閉じると報酬はもらえません");
    Step(static_cast<int>(std::abs(c.closeAfter) * 60));
    if (c.closeAfter >= 0)
      engine.world().Find("AdOverlay")->GetComponent<game::SimulatedAdOverlay>()->Close();
    else
      engine::Destroy(&ad->gameObject());
    Step(5);
    EXPECT_EQ(rewards, c.rewards);
    EXPECT_FALSE(OverlayShown());
    // Closing the overlay reaches a living wrapper as a closed event, with or without a reward. A
    // destroyed wrapper gets none, though its overlay still goes away.
    EXPECT_EQ(Logged("DEBUG:HandleRewardedAdClosed event received"), c.closeAfter >= 0);
    if (c.closeAfter < 0) continue;
    engine::Destroy(&ad->gameObject());
    Step();
    // Otherwise the closed line of this round would answer the check of the next. The round that
    // destroys its wrapper logs no such line and leaves no wrapper to remove, so it skips this
    // cleanup.
    log.Clear();
  }
}

TEST_F(AdsFaults, AnOverlayGoingWithItsSceneClosesTheAd) {
  ScriptShow(AdKind::Interstitial, SimulatedShow::Player);
  auto* ad = MakeWrapper<game::AdMobInterstitialAd>("InterstitialAd");
  // The wrapper has to survive the scene swap to receive the closed event; the overlay is left to
  // go with the scene.
  ad->gameObject().DontDestroyOnLoad();
  ad->Load([](bool ok, const AdError&) {
    if (ok) AdManager::Instance().ShowInterstitialAd();
  });
  ASSERT_TRUE(StepUntil([&] { return OverlayShown(); }));
  engine.world().ScheduleSceneSwap({});
  StepUntil([&] { return Logged("HandleAdClosed event received"); });
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(ad->interstitial.exists()) << "a closed interstitial is destroyed";
}

TEST_F(AdsFaults, AdsTurnedOffFailEveryLoadWithAClearMessage) {
  game::AdsSettings::SetEnabled(false);
  // With all three wrappers in place, the failures can only come from the switch and not from a
  // failed lookup.
  MakeWrapper<game::AdMobRewardedAd>("RewardedAd");
  MakeWrapper<game::AdMobRewardedInterstitialAd>("RewardedInterstitialAd");
  MakeWrapper<game::AdMobInterstitialAd>("InterstitialAd");
  std::vector<std::string> got;
  AdManager::Instance().LoadRewardedVideo(Recorder(got));
  AdManager::Instance().LoadRewardedInterstitial([&](bool ok, const std::string& m) { got.push_back((ok ? "true:" : "false:") + m); });
  AdManager::Instance().LoadInterstitialAd(Recorder(got));
  StepUntil([&] { return got.size() == 3; });
  // Turned on again only after the three completions have come, so the ads are off for the whole
  // of the loads. The setting is changed through a static call, so it is put back here and not
  // left to the next test.
  game::AdsSettings::SetEnabled(true);
  const std::string off = std::string("false:") + game::kAdsOffMessage;
  EXPECT_EQ(got, (std::vector<std::string>{off, off, off}));
  EXPECT_EQ(provider.Created().size(), 0u) << "the simulated provider is not asked";
}

TEST_F(AdsFaults, NativeDisplaysShowTheirSlotAndRequestOnlyWhatTheConditionAllows) {
  auto* loader = Make<game::AdMobNativeAdLoader>("NativeAdLoader");
  // The slots are filled in before the first step, because the loader makes its requests when it
  // starts.
  loader->NativeAds.resize(2);
  loader->NativeAds[0].Key = "shown";
  loader->NativeAds[1].Key = "held back";
  loader->NativeAds[1].RequestCondition = "e1001";  // not done yet
  provider.Script(AdKind::Native, {SimulatedLoad::Loaded, "", SimulatedShow::Reward, true, AdDelivery::AtOnce});
  Step(3);
  ASSERT_EQ(provider.Created().size(), 1u) << "only the slot whose condition holds";
  EXPECT_FALSE(loader->NativeAds[1].IsLoaded());

  // What a display should hold after a frame: the ad's content for a loaded slot, nothing for a
  // slot without an ad, and its former content where no slot has the key.
  struct Display {
    std::string key;
    std::string prText, shortText, picture;
  } displays[] = {{"shown", "PR", game::SimulatedAdsPlatform::kNativeHeadline, game::SimulatedAdsPlatform::kNativePicture},
                  {"held back", "", "", ""},
                  {"nowhere", "old", "old", "Sprites/old"}};
  for (const Display& d : displays) {
    engine::GameObject* block = FromTemplate("Prefabs/NativeAdBlock");
    // This name comes back below, as the icon registered with the provider and in the log line
    // about the unknown key.
    block->name = "PR " + d.key;
    auto* object = block->GetComponent<game::AdMobNativeAdObject>();
    object->key = d.key;
    // Filled with old content first, so that clearing a display can be told from leaving it
    // untouched.
    object->PRText->text = object->ShortText->text = "old";
    object->AdImage->texture = {"Sprites/old"};
    Step();
    SCOPED_TRACE(d.key);
    EXPECT_EQ(object->PRText->text, d.prText);
    EXPECT_EQ(object->ShortText->text, d.shortText);
    EXPECT_EQ(object->AdImage->texture.path, d.picture);
  }
  EXPECT_TRUE(loader->NativeAds[0].IsShow);
  EXPECT_FALSE(loader->NativeAds[1].IsShow);
  EXPECT_EQ(provider.IconImageOf(loader->NativeAds[0].adLoader.handle()), "PR shown");
  EXPECT_TRUE(Logged("AdMobNativeAdObject PR nowhere: no native ad slot with key \"nowhere\""));
}

TEST_F(AdsFaults, TheUnitIdFollowsTheRunningPlatformAndIsTest) {
  using engine::platform::PlatformKind;
  struct Case {
    PlatformKind kind;
    bool isTest;
    const char* unitId;
  } cases[] = {{PlatformKind::Android, false, "android-production"}, {PlatformKind::Android, true, "android-test"},
               {PlatformKind::IOS, false, "ios-production"},         {PlatformKind::IOS, true, "ios-test"},
               {PlatformKind::Other, false, "android-production"},   {PlatformKind::Other, true, "android-test"}};
  testing_support::FakePlatform platform;
  auto* ad = MakeWrapper<game::AdMobRewardedAd>("RewardedAd");
  // One wrapper serves the six cases, so platform and IsTest must be read at each load. IOS with
  // IsTest gives "ios-test", for example, and Other takes the Android ids.
  for (const Case& c : cases) {
    platform.kind = c.kind;
    ad->IsTest = c.isTest;
    // No frame is stepped: the request, with its unit id, is expected to reach the provider inside
    // the call.
    ad->LoadAd({});
    EXPECT_EQ(provider.Created().back().second, c.unitId);
  }
}

}  // namespace
}  // namespace ads_test
