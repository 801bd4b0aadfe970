// Every ad kind and scripted outcome, delivered inside the provider's call
// and at the next frame (the provider's own thread: AdPathsThreadsTest.cpp).
#include <gtest/gtest.h>

#include "game/services/ads/AdsFixture.h"

namespace ads_test {
namespace {

class AdPaths : public AdsWorld, public ::testing::WithParamInterface<std::tuple<AdPathCase, AdDelivery>> {};

// Run plays the whole case, load and show, and returns what was recorded; the checks then compare
// it with the table row.
TEST_P(AdPaths, CompletionsLogAndStateAfterwards) {
  const auto& [c, delivery] = GetParam();
  const Outcome out = Run(c, delivery);
  EXPECT_EQ(out.completions, c.completions);
  EXPECT_EQ(out.rewards, c.rewards);
  EXPECT_EQ(out.logLines, c.logLines);
  // The expected list repeats this thread's id once per recorded entry, so a case without
  // completions or rewards compares two empty lists and passes.
  EXPECT_EQ(out.threads, std::vector<std::thread::id>(out.threads.size(), std::this_thread::get_id()))
      << "completions and rewards run on the main thread";
  // No case in the table uses SimulatedShow::Player, the outcome that opens the overlay.
  EXPECT_FALSE(OverlayShown());
  if (c.kind == AdKind::Banner) {
    EXPECT_EQ(engine.world().Find("AdBanner") != nullptr, c.load == SimulatedLoad::Loaded) << "the banner strip";
  }
  if (c.kind == AdKind::Native) {
    const bool loaded = c.load == SimulatedLoad::Loaded;
    // The slot is set by Run for native cases only and points into the loader's list, so it is
    // read only inside this branch.
    EXPECT_EQ(out.slot->IsLoaded(), loaded);
    EXPECT_EQ(out.slot->PRText, loaded ? "PR" : "");
    EXPECT_EQ(out.slot->ShortText, loaded ? game::SimulatedAdsPlatform::kNativeHeadline : "");
    EXPECT_EQ(out.slot->ImageTexture.path, loaded ? game::SimulatedAdsPlatform::kNativePicture : "");
  }
}

// 17 cases with two deliveries each make 34 tests.
INSTANTIATE_TEST_SUITE_P(Ads, AdPaths,
                         ::testing::Combine(::testing::ValuesIn(AdPathCases()),
                                            ::testing::Values(AdDelivery::AtOnce, AdDelivery::NextFrame)));

}  // namespace
}  // namespace ads_test
