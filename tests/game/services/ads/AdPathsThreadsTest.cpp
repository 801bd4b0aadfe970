// The ads paths with every event raised on the simulated provider's own
// thread (run under ThreadSanitizer with the "threads" label): game state
// still changes on the main thread only, and a wrapper destroyed while its
// events are on their way is never reached.
#include <gtest/gtest.h>

#include "game/services/ads/AdsFixture.h"
#include "engine/core/World.h"

namespace ads_test {
namespace {

class AdPathsOnThread : public AdsWorld, public ::testing::WithParamInterface<AdPathCase> {};

TEST_P(AdPathsOnThread, CompletionsLogAndStateAfterwards) {
  const AdPathCase& c = GetParam();
  const Outcome out = Run(c, AdDelivery::Thread);
  EXPECT_EQ(out.completions, c.completions);
  EXPECT_EQ(out.rewards, c.rewards);
  EXPECT_EQ(out.logLines, c.logLines);
  EXPECT_EQ(out.threads, std::vector<std::thread::id>(out.threads.size(), std::this_thread::get_id()));
  EXPECT_FALSE(OverlayShown());
}

INSTANTIATE_TEST_SUITE_P(Ads, AdPathsOnThread, ::testing::ValuesIn(AdPathCases()));

class AdsThreads : public AdsWorld {};

TEST_F(AdsThreads, WrappersDestroyedWhileTheirEventsAreOnTheWayAreNotReached) {
  provider.Script(AdKind::Rewarded, {SimulatedLoad::Loaded, "", SimulatedShow::Reward, true, AdDelivery::Thread});
  std::vector<std::string> completions;
  for (int round = 0; round < 20; ++round) {
    auto* ad = MakeWrapper<game::AdMobRewardedAd>("RewardedAd");
    ad->LoadAd([&](bool ok, const game::AdError& error) { completions.push_back((ok ? "true:" : "false:") + error.message); });
    if (round % 2 == 1) Step();  // sometimes the Loaded event is already queued
    engine::Destroy(&ad->gameObject());
    Step(2);
  }
  provider.WaitForDeliveries();
  StepUntil([&] { return completions.size() == 20; });
  Step(3);
  ASSERT_EQ(completions.size(), 20u) << "every load completes exactly once";
  for (const auto& c : completions) EXPECT_TRUE(c == "true:" || c == std::string("false:") + game::kWrapperGoneAdLoadMessage) << c;
  EXPECT_EQ(provider.LiveCount(), 0u);
}

}  // namespace
}  // namespace ads_test
