/*
 * Checks the timed helpers of ActiveUtility and its queue of main-thread work by counting frames
 * of 1/60 s. A test starts a delay, loop or fade, steps the fixture's engine, and compares the
 * frame in which a callback came with the one worked out from the duration. The callbacks write to
 * locals of the test by reference, so each routine has to end, or the engine stop stepping, before
 * those locals go. FadeTest adds a recorder that samples a group's opacity frame by frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "game/services/ActiveUtility.h"
#include "game/services/GameWorldFixture.h"

namespace {

using game::ActiveUtility;
using Frames = std::vector<std::uint64_t>;

class ActiveUtilityTest : public game_test::GameWorld {
 protected:
  // Initialised after the base class, whose engine it needs to create the object.
  ActiveUtility* utility = Make<ActiveUtility>("ActiveUtility");
};

TEST_F(ActiveUtilityTest, DelaysRunOnTheFrameTheirWaitEnds) {
  struct Case {
    float seconds;
    int frames;
  };
  // The frames are seconds times 60: 0.25 s gives 15 and 1 s gives 60. A wait of 0 still takes one
  // frame, because an action never runs inside the call.
  for (Case c : {Case{0.f, 1}, Case{0.25f, 15}, Case{1.f, 60}}) {
    bool ran = false;
    utility->DelayAction(c.seconds, [&ran] { ran = true; });
    EXPECT_FALSE(ran) << c.seconds << " s ran at once";
    EXPECT_EQ(StepUntil([&] { return ran; }), c.frames) << c.seconds << " s";
  }
  bool ran = false;
  utility->DelayAction([&ran] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_EQ(StepUntil([&] { return ran; }), 1);
}

TEST_F(ActiveUtilityTest, LoopRunsTimesPlusOneEachFollowedByItsWait) {
  struct Case {
    int times;
    Frames loopFrames;  // frames after the start
    std::uint64_t finishFrame;
  };
  // With 0.25 s, or 15 frames, times 3 gives four runs at 0, 15, 30 and 45, and the finish after
  // the last wait at 60. Times 0 still runs once; -1 runs nothing and finishes within the call.
  for (Case c : {Case{3, {0, 15, 30, 45}, 60}, Case{0, {0}, 15}, Case{-1, {}, 0}}) {
    const std::uint64_t start = Frame();
    Frames runs;
    std::uint64_t finished = 0;
    // A flag of its own, since a finish in frame 0 is a valid result and cannot be told from the
    // initial value of finished.
    bool done = false;
    utility->LoopAction(c.times, 0.25f, [&] { runs.push_back(Frame() - start); },
                        [&] {
                          finished = Frame() - start;
                          done = true;
                        });
    StepUntil([&] { return done; });
    EXPECT_EQ(runs, c.loopFrames) << "times " << c.times;
    EXPECT_EQ(finished, c.finishFrame) << "times " << c.times;
  }
}

TEST_F(ActiveUtilityTest, MissingActionsEndOnlyTheirRoutineWithALoggedError) {
  utility->DelayAction(0, nullptr);
  bool finished = false;
  utility->LoopAction(1, 0, nullptr, [&] { finished = true; });
  utility->CanvasGroupFadeIn(engine.world().CreateObject("NoGroup"), 1, [&] { finished = true; });
  bool later = false;
  // Due after 6 of the 10 frames stepped, this shows that the failed routines before it did not
  // stop the utility.
  utility->DelayAction(0.1f, [&] { later = true; });
  Step(10);
  EXPECT_TRUE(later);
  EXPECT_FALSE(finished);
  EXPECT_TRUE(Logged("ActiveUtility: the delayed action is missing"));
  EXPECT_TRUE(Logged("ActiveUtility: the loop action is missing"));
  EXPECT_TRUE(Logged("NoGroup has no CanvasGroup to fade"));
}

// Group opacity right after the call and after each frame, and the frame
// (after the call) in which onFinish came.
struct FadeTrace {
  // The opacity of the finishing frame is not recorded, so the list has one entry for the call and
  // one for each frame before the finish.
  std::vector<float> alphas;
  int finishFrame = -1;
};

class FadeTest : public ActiveUtilityTest {
 protected:
  FadeTrace Trace(bool fadeIn, float duration) {
    Step();  // a frame of 1/60 s has passed: the fade's first step adds it
    auto* object = engine.world().CreateObject("Group");
    auto* group = object->AddComponent<engine::CanvasGroup>();
    // Switched off beforehand, so a fade that turned interaction on would be noticed.
    group->interactable = false;
    FadeTrace trace;
    int frame = 0;
    auto onFinish = [&] { trace.finishFrame = frame; };
    if (fadeIn)
      utility->CanvasGroupFadeIn(object, duration, onFinish);
    else
      utility->CanvasGroupFadeOut(object, duration, onFinish);
    trace.alphas.push_back(group->alpha);
    while (trace.finishFrame < 0 && frame < 100) {
      // Counted before the step, because onFinish runs inside Step and reads this number.
      ++frame;
      Step();
      if (trace.finishFrame < 0) trace.alphas.push_back(group->alpha);
    }
    EXPECT_FALSE(group->interactable) << "a fade changes only the opacity";
    return trace;
  }
};

TEST_F(FadeTest, TargetIsReachedWhenElapsedPassesDurationAndFinishComesTheFrameAfter) {
  // Elapsed time grows by 1/60 s, so the opacity is 0.417 in the call, then 0.833. At 3/60 = 0.05
  // s the 0.04 s are passed and it is set to exactly 1. The finish follows in frame 3.
  FadeTrace in = Trace(true, 0.04f);
  ASSERT_EQ(in.alphas.size(), 3u);
  EXPECT_NEAR(in.alphas[0], 1 / 60.f / 0.04f, 1e-4);
  EXPECT_NEAR(in.alphas[1], 2 / 60.f / 0.04f, 1e-4);
  EXPECT_EQ(in.alphas[2], 1.f);
  EXPECT_EQ(in.finishFrame, 3);

  FadeTrace out = Trace(false, 0.04f);
  ASSERT_EQ(out.alphas.size(), 3u);
  EXPECT_NEAR(out.alphas[0], 1 - 1 / 60.f / 0.04f, 1e-4);
  EXPECT_EQ(out.alphas[2], 0.f);
  EXPECT_EQ(out.finishFrame, 3);
}

TEST_F(FadeTest, ZeroDurationSetsTheTargetAtOnceAndFinishesNextFrame) {
  for (bool fadeIn : {true, false}) {
    FadeTrace t = Trace(fadeIn, 0);
    EXPECT_EQ(t.alphas, std::vector<float>{fadeIn ? 1.f : 0.f});
    EXPECT_EQ(t.finishFrame, 1);
  }
}

TEST_F(FadeTest, AnObjectDestroyedDuringItsFadeStillEndsIt) {
  auto* object = engine.world().CreateObject("Group");
  object->AddComponent<engine::CanvasGroup>();
  bool finished = false;
  // The fade would need about 60 frames. Finishing within 3 frames of the destruction shows that
  // it ends early and does not wait out its duration.
  utility->CanvasGroupFadeOut(object, 1, [&] { finished = true; });
  Step(5);
  engine::Destroy(object);
  Step(3);
  EXPECT_TRUE(finished);
  EXPECT_FALSE(Logged("destroyed"));
}

TEST_F(ActiveUtilityTest, DestroyChildObjectsTakesEffectAtTheEndOfTheFrame) {
  auto* parent = engine.world().CreateObject("Parent");
  for (const char* name : {"a", "b", "c"}) engine.world().CreateObject(name, parent);
  engine.world().CreateObject("grandchild", parent->child(0));
  ActiveUtility::DestroyChildObjects(parent);
  // Destruction is deferred, so code that refills the parent in the same frame still finds the old
  // children in front of the new ones.
  EXPECT_EQ(parent->childCount(), 3u);
  Step();
  EXPECT_EQ(parent->childCount(), 0u);
  ActiveUtility::DestroyChildObjects(nullptr);
  EXPECT_TRUE(Logged("ActiveUtility: no object given whose children to destroy"));
}

TEST_F(ActiveUtilityTest, FirstUtilityIsTheInstanceAndSurvivesLoadsASecondDestroysItself) {
  EXPECT_EQ(ActiveUtility::Instance(), utility);
  EXPECT_TRUE(utility->gameObject().survivesSceneLoad());
  auto* second = Make<ActiveUtility>("Second");
  // The reference turns false once its object is destroyed, while the plain pointer second would
  // dangle after the step.
  engine::Ref<engine::GameObject> secondObject = &second->gameObject();
  Step();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(ActiveUtility::Instance(), utility);
}

TEST_F(ActiveUtilityTest, FailingWorkIsDroppedAndTheNextRunsNextFrame) {
  std::vector<int> ran;
  utility->MainTherdWorks.Add([] { throw std::runtime_error("work failed"); });
  utility->MainTherdWorks.Add([&] { ran.push_back(2); });
  Step();
  EXPECT_TRUE(Logged("work failed"));
  // The failing action uses up its frame: it leaves the queue, but the next one has to wait for
  // the following step.
  EXPECT_TRUE(ran.empty());
  Step();
  EXPECT_EQ(ran, std::vector<int>{2});
  EXPECT_EQ(utility->MainTherdWorks.Count(), 0u);
}

}  // namespace
