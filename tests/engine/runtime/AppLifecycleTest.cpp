/*
 * Drives the engine through Tick with a clock the test moves by hand, and pushes platform events
 * into the queue that the input system reads. A background event pauses frames and sound, yet the
 * queue is still read while paused, since that is how the engine learns that it is back or has to
 * quit.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Events.h"
#include "engine/runtime/Engine.h"
#include "support/TempFolder.h"

namespace {

using engine::AppEvent;

class Host : public engine::Component {};

engine::Routine WaitThen(float seconds, bool& done) {
  co_await engine::WaitSeconds(seconds);
  done = true;
}

// A real-time loop over a clock the test moves: the page or window goes to
// the background for a long time and comes back.
class AppLifecycle : public ::testing::Test {
 protected:
  // The raw queue pointer is taken before ownership moves to the input system; the queue itself
  // stays where it is, so the tests can go on pushing to it while the engine lives.
  AppLifecycle() {
    auto queue = std::make_unique<engine::platform::EventQueue>();
    events = queue.get();
    engine.AddSystem<engine::InputSystem>(std::move(queue));
    audio = engine.AddSystem<engine::AudioSystem>(engine::AudioSystem::Output::Recording);
    host = engine.world().CreateObject("Host")->AddComponent<Host>();
  }
  void TickFor(double seconds) {
    for (double end = now + seconds; now < end;) engine.Tick(now += 1 / 60.0);
  }

  testing_support::TempFolder data;
  engine::Engine engine{TEST_CONTENT_DIR};
  engine::platform::EventQueue* events = nullptr;
  engine::AudioSystem* audio = nullptr;
  Host* host = nullptr;
  double now = 1000;
};

TEST_F(AppLifecycle, BackgroundStopsFramesAndSoundAndGameTimeGoesOnFromWhereItStopped) {
  bool fired = false;
  host->StartRoutine(WaitThen(1.0f, fired));
  TickFor(0.5);
  const double before = engine.world().Clock().time;
  events->Push(engine::platform::LifecycleEvent{AppEvent::Background});
  engine.Tick(now += 1 / 60.0);  // the frame that reads the event
  ASSERT_TRUE(engine.IsPaused());
  EXPECT_TRUE(audio->Recorder()->Paused());
  const auto frames = engine.world().Clock().frameCount;
  TickFor(600);  // ten minutes away: no frame runs
  EXPECT_EQ(engine.world().Clock().frameCount, frames);
  events->Push(engine::platform::LifecycleEvent{AppEvent::Foreground});
  engine.Tick(now += 1 / 60.0);  // read while paused
  EXPECT_FALSE(engine.IsPaused());
  EXPECT_FALSE(audio->Recorder()->Paused());
  engine.Tick(now += 600);  // a late first frame still counts as one frame
  // Two frames ran since `before`: the one that read the background event and the late one, which
  // counts 1/60 s and not 600 s. The wait is then at about 0.53 of its 1 s, so the next 0.6 s
  // completes it.
  EXPECT_NEAR(engine.world().Clock().time - before, 2 / 60.0, 1e-4);
  EXPECT_FALSE(fired) << "the 1 s wait would have fired at once had the time away counted";
  TickFor(0.6);
  EXPECT_TRUE(fired);
}

TEST_F(AppLifecycle, ComingBackAndQuittingAreReadWhileInTheBackground) {
  events->Push(engine::platform::LifecycleEvent{AppEvent::Background});
  engine.Tick(now += 1 / 60.0);
  events->Push(engine::platform::TouchEvent{engine::platform::PressPhase::Down, 1, {0.5f, 0.5f}});
  events->Push(engine::platform::LifecycleEvent{AppEvent::Foreground});
  events->Push(engine::platform::QuitEvent{});
  // One tick must read the whole queue, including what lies behind the touch.
  engine.Tick(now += 1 / 60.0);
  EXPECT_FALSE(engine.IsPaused());
  EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
