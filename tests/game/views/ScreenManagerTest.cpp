/*
 * Checks the screen manager's fades, its covered transition, the loading indicator and the rule of
 * a single instance. The fixture creates the manager from its template, and the tests then step
 * frames and record game time inside the callbacks. Fades work on layer 0 and the Pattern1
 * transition on layer 1, so the list of active layers tells which of them ran. What a callback
 * sees is sampled within it, since the order of hiding and calling back cannot be told afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/TransitionEffect.h"
#include "game/services/ActiveUtility.h"
#include "game/services/GameWorldFixture.h"
#include "game/views/ScreenManager.h"

namespace {

using game::ScreenManager;
using game::ScreenTransitionType;

class ScreenManagerTest : public game_test::GameWorld {
 protected:
  ScreenManagerTest() {
    FromTemplate("Prefabs/ActiveUtility");
    FromTemplate("Prefabs/ScreenManager");
    // Instance() is read once the template has been instantiated; the test on the initial state
    // asserts that it is not null.
    screen = ScreenManager::Instance();
  }

  // Which layers are active, by index.
  std::vector<bool> ActiveLayers() const {
    std::vector<bool> active;
    for (const auto& layer : screen->EffectViews) active.push_back(layer->gameObject().activeSelf());
    return active;
  }
  // 0 is fully uncovered and 1 fully covered.
  float Factor(int layer) const { return screen->EffectViews[layer]->TransitionEffect().effectFactor; }
  static double Now() { return engine::Time::time(); }

  ScreenManager* screen = nullptr;
};

// Turns time differences into frame counts, so 1 s reads as 60.
constexpr double kFrame = 1 / 60.0;

TEST_F(ScreenManagerTest, StartsWithEveryLayerAndTheLoadingTextHidden) {
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(ActiveLayers(), (std::vector<bool>{false, false}));
  EXPECT_FALSE(screen->ScreenText->gameObject().activeSelf());
  EXPECT_FALSE(screen->IndicatorView->activeSelf());
}

TEST_F(ScreenManagerTest, FadeOutCoversAndStaysCoveredFadeInHidesTheLayersBeforeItsCallback) {
  const double start = Now();
  double coveredAt = -1;
  screen->FadeOut(1, [&] { coveredAt = Now(); });
  // Checked before any step: the layer is already active when FadeOut returns, but still at factor
  // 0.
  EXPECT_EQ(ActiveLayers(), (std::vector<bool>{true, false}));
  EXPECT_EQ(Factor(0), 0.f);
  Step(30);
  // The tolerance of 0.05 is worth 3 of the 60 frames.
  EXPECT_NEAR(Factor(0), 0.5f, 0.05f) << "half covered after half the time";
  StepUntil([&] { return coveredAt >= 0; });
  EXPECT_NEAR((coveredAt - start) / kFrame, 60, 1e-3) << "1 s is 60 frames";
  Step(120);
  EXPECT_EQ(Factor(0), 1.f) << "the screen stays covered";
  EXPECT_EQ(ActiveLayers(), (std::vector<bool>{true, false}));

  const double fadeInStart = Now();
  double uncoveredAt = -1;
  std::vector<bool> layersInCallback;
  screen->FadeIn(2, [&] {
    uncoveredAt = Now();
    // Copied here because the layers' state at the moment of the call is what matters.
    layersInCallback = ActiveLayers();
  });
  EXPECT_EQ(Factor(0), 1.f);
  StepUntil([&] { return uncoveredAt >= 0; });
  EXPECT_NEAR(uncoveredAt - fadeInStart, 2.0, 2 * kFrame);
  EXPECT_EQ(layersInCallback, (std::vector<bool>{false, false})) << "layers hidden before the callback";
}

TEST_F(ScreenManagerTest, TransitionCoversCallsBackWaitsUncoversAndCallsBackBeforeHiding) {
  const double start = Now();
  double coveredAt = -1, doneAt = -1;
  float factorWhenCovered = -1;
  std::vector<bool> layersWhenDone;
  // The last two arguments are the wait while covered, 0.2 s, and the length of each of the two
  // fades, 0.5 s.
  screen->StartTransition(
      ScreenTransitionType::Pattern1,
      [&] {
        coveredAt = Now();
        factorWhenCovered = Factor(1);
      },
      [&] {
        doneAt = Now();
        layersWhenDone = ActiveLayers();
      },
      0.2f, 0.5f);
  EXPECT_EQ(ActiveLayers(), (std::vector<bool>{false, true}));
  StepUntil([&] { return doneAt >= 0; });
  EXPECT_NEAR(coveredAt - start, 0.5, 2 * kFrame);
  EXPECT_EQ(factorWhenCovered, 1.f);
  // Each of the three chained waits ends on the first frame at or after its
  // time: 30 + 12 + 30 frames.
  EXPECT_NEAR((doneAt - start) / kFrame, 72, 1e-3);
  EXPECT_EQ(layersWhenDone, (std::vector<bool>{false, true})) << "the callback comes before the layers are hidden";
  EXPECT_EQ(ActiveLayers(), (std::vector<bool>{false, false}));
}

TEST_F(ScreenManagerTest, CallsNeedingAMissingLayerDoNotRun) {
  // One layer is left, so Pattern1's index 1 has nothing behind it.
  screen->EffectViews.resize(1);
  bool called = false;
  screen->StartTransition(ScreenTransitionType::Pattern1, [&] { called = true; }, [&] { called = true; }, 0.2f, 0.5f);
  // 2 s is longer than the 1.2 s a whole transition would take, so a late callback would be
  // noticed.
  Step(120);
  EXPECT_FALSE(called);
  EXPECT_TRUE(Logged("no effect layer 1"));
  EXPECT_EQ(ActiveLayers(), std::vector<bool>{false});
}

TEST_F(ScreenManagerTest, IndicatorFollowsTheLastCallAndSpins) {
  screen->ShowIndicator();
  // Shown twice and hidden once below: the calls are not counted, so a single hide is enough.
  screen->ShowIndicator();
  EXPECT_TRUE(screen->IndicatorView->activeSelf());
  engine::GameObject* mark = screen->IndicatorView->Find("Mark");
  Step(10);
  EXPECT_NE(mark->rect.rotation, 0.f);
  screen->HideIndicator();
  EXPECT_FALSE(screen->IndicatorView->activeSelf());
}

TEST_F(ScreenManagerTest, SecondManagerDestroysItself) {
  engine::Ref<engine::GameObject> second = FromTemplate("Prefabs/ScreenManager");
  // The destruction completes within this step, after which the Ref reads as empty.
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(ScreenManager::Instance(), screen);
  EXPECT_TRUE(screen->gameObject().survivesSceneLoad());
}

}  // namespace
