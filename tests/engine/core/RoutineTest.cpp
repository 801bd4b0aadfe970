/*
 * Runs coroutines on a component and steps an engine frame by frame to see when they resume and
 * what ends them. The small routines report through references to flags, counters or frame lists
 * owned by the test, and the tests compare these with the frame count, the log and the world's
 * count of live routines. Starting a routine runs it up to its first wait; the rest happens inside
 * engine steps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "support/StepUntil.h"
#include "support/TempFolder.h"

namespace {

using engine::Component;
using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

class Host : public Component {};

class Routines : public ::testing::Test {
 protected:
  // The number of frames stepped until `done` is set, or nothing after `limit`.
  std::optional<int> StepUntil(const bool& done, int limit = 600) {
    // The namespace qualifier picks the support function rather than this method. The flag is
    // captured by reference, so a change made during a step is seen.
    return testing_support::StepUntil(engine, [&done] { return done; }, limit);
  }
  // Members are built in this order: the host is created in the engine's world, so it must come
  // after the engine.
  testing_support::TempFolder data;
  engine::Engine engine{TEST_CONTENT_DIR};
  Host* host = engine.world().CreateObject("host")->AddComponent<Host>();
};

// The coroutine keeps a reference to the flag, not a copy, so the flag must live for as long as
// the routine can resume.
Routine WaitThen(float seconds, bool& done) {
  co_await WaitSeconds(seconds);
  done = true;
}

Routine SetAtOnce(bool& flag) {
  flag = true;
  // Without co_return this would not be a coroutine at all; it has no wait and so finishes in its
  // first step.
  co_return;
}

TEST_F(Routines, FirstStepRunsInsideStart) {
  bool ran = false;
  host->StartRoutine(WaitThen(-1, ran));
  EXPECT_FALSE(ran);  // a wait always suspends at least one frame
  host->StartRoutine(SetAtOnce(ran));
  EXPECT_TRUE(ran);
}

TEST_F(Routines, WaitsResumeOnTheExpectedFrame) {
  struct Case {
    float seconds;
    int frame;
  };
  // Long waits too: the sum of many frame times must not drift by a frame.
  for (Case c : {Case{0.f, 1}, Case{0.25f, 15}, Case{1.f, 60}, Case{0.1f, 6}, Case{100.f, 6000}, Case{250.f, 15000}}) {
    bool done = false;
    host->StartRoutine(WaitThen(c.seconds, done));
    // The expected frame is seconds times 60, so 0.25 s gives 15, but a wait of 0 still takes 1.
    // The limit of 20000 leaves room for the longest wait, 15000 frames.
    EXPECT_EQ(StepUntil(done, 20000), c.frame) << "wait of " << c.seconds << " s";
  }
}

Routine NoteNextFrame(std::vector<std::uint64_t>& frames) {
  co_await NextFrame();
  frames.push_back(engine::Time::frameCount());
}

Routine TwoNested(std::vector<std::uint64_t>& frames, bool& done) {
  co_await NoteNextFrame(frames);
  co_await NoteNextFrame(frames);
  done = true;
}

TEST_F(Routines, NextFrameAndNestedRoutines) {
  std::vector<std::uint64_t> frames;
  bool done = false;
  auto start = engine::Time::frameCount();
  host->StartRoutine(TwoNested(frames, done));
  StepUntil(done);
  // Each inner wait costs one frame. Returning to the outer routine and entering the second inner
  // one costs none, or the second entry would be later than start + 2.
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{start + 1, start + 2}));
}

TEST_F(Routines, DeactivationAndDestructionStopTheRoutine) {
  bool done = false;
  host->StartRoutine(WaitThen(0.1f, done));
  host->gameObject().SetActive(false);
  host->gameObject().SetActive(true);
  // The wait was due at frame 6, so 30 frames without the flag show that reactivating the object
  // does not revive the routine.
  EXPECT_EQ(StepUntil(done, 30), std::nullopt);

  host->StartRoutine(WaitThen(0.1f, done));
  engine::Destroy(&host->gameObject());
  EXPECT_EQ(StepUntil(done, 30), std::nullopt);
  EXPECT_EQ(engine.world().Routines().Count(), 0u);
}

Routine FailAfterAFrame() {
  // Waiting first makes the error arise during an engine step rather than inside StartRoutine.
  co_await NextFrame();
  throw std::runtime_error("broken step");
}

TEST_F(Routines, ErrorIsLoggedAndEndsOnlyThatRoutine) {
  engine::log::Capture log;
  bool other = false;
  host->StartRoutine(FailAfterAFrame());
  host->StartRoutine(WaitThen(0.05f, other));
  // An empty optional compares as less than any number, so running into the frame limit fails here
  // too.
  EXPECT_GT(StepUntil(other), 0);
  EXPECT_TRUE(log.Contains("routine on host ended by an error: broken step"));
}

Routine CountFrames(int& ticks) {
  for (;;) {
    co_await NextFrame();
    ++ticks;
  }
}

TEST_F(Routines, StopRoutineEndsOnlyThatRoutine) {
  int stopped = 0, running = 0;
  engine::RoutineHandle handle = host->StartRoutine(CountFrames(stopped));
  host->StartRoutine(CountFrames(running));
  engine.Step(1 / 60.f);
  host->StopRoutine(handle);
  EXPECT_FALSE(handle.IsRunning());
  for (int i = 0; i < 3; ++i) engine.Step(1 / 60.f);
  host->StopRoutine(handle);                 // already ended: nothing happens
  host->StopRoutine(engine::RoutineHandle());  // empty: nothing happens
  engine.Step(1 / 60.f);
  EXPECT_EQ(stopped, 1);
  // One step before the stop, three after it and one more after the two calls without effect make
  // 5.
  EXPECT_EQ(running, 5);
  EXPECT_EQ(engine.world().Routines().Count(), 1u);
}

Routine AwaitFlag(const bool& flag, std::uint64_t& resumedAt) {
  co_await engine::WaitUntil([&flag] { return flag; });
  resumedAt = engine::Time::frameCount();
}

Routine AwaitBrokenCondition(bool& resumed) {
  // The return type is spelled out because a body that only throws would be deduced as void.
  co_await engine::WaitUntil([]() -> bool { throw std::runtime_error("no such door"); });
  resumed = true;
}

TEST_F(Routines, WaitUntilResumesOnTheFirstLaterFrameAtWhichItHolds) {
  bool already = true, later = false;
  std::uint64_t resumedAlready = 0, resumedLater = 0;
  host->StartRoutine(AwaitFlag(already, resumedAlready));
  host->StartRoutine(AwaitFlag(later, resumedLater));
  EXPECT_EQ(resumedAlready, 0u) << "not inside the starting call";
  for (int i = 0; i < 3; ++i) engine.Step(1 / 60.f);
  later = true;
  engine.Step(1 / 60.f);
  EXPECT_EQ(resumedAlready, 1u);
  // The condition is false in frames 1 to 3 and is set before the fourth step, so the routine
  // resumes at frame 4.
  EXPECT_EQ(resumedLater, 4u);
  EXPECT_EQ(engine.world().Routines().Count(), 0u);

  engine::log::Capture log;
  bool resumed = false;
  host->StartRoutine(AwaitBrokenCondition(resumed));
  engine.Step(1 / 60.f);
  EXPECT_FALSE(resumed);
  EXPECT_TRUE(log.Contains("routine wait condition failed: no such door"));
  EXPECT_EQ(engine.world().Routines().Count(), 0u);
}

}  // namespace
