/*
 * Runs DeferredAudioBackend against recording back ends to check what happens before, during and
 * after a slow device opens. Calls made early are held until Update has taken over a target, and
 * the recorder's sound list then shows what was replayed. The start function runs on the thread
 * calling Update, while the opener runs on another one, so promises and atomics link the two
 * sides. A failure in either function brings in the fallback, and destruction waits for a running
 * opener.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/DeferredAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"

namespace {

using engine::AudioClipData;
using engine::DeferredAudioBackend;
using engine::RecordingAudioBackend;

const AudioClipData kMusic{"music", "Audio/music", "music.wav", 2.0, nullptr};
const AudioClipData kBeep{"beep", "Audio/beep", "beep.wav", 0.5, nullptr};

// The clock callback hands out a default FrameClock each time, so recordings do not depend on real
// time.
std::unique_ptr<RecordingAudioBackend> Recorder() {
  return std::make_unique<RecordingAudioBackend>([] { return engine::FrameClock{}; });
}

// Updates (a frame each) until the back end has taken over its target, for
// at most ten seconds of real time.
bool UpdateUntilOpened(DeferredAudioBackend& backend) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Yielding gives the opening thread a chance to run. The loop also ends at the deadline, so the
  // target is looked at again below to tell success from a timeout.
  while (!backend.Target() && std::chrono::steady_clock::now() < deadline) {
    backend.Update();
    std::this_thread::yield();
  }
  return backend.Target() != nullptr;
}

TEST(DeferredAudio, OpensAfterTheFirstFrameAndReplaysWhatWasAskedMeanwhile) {
  // Atomic because the opener adds to it on another thread while the test reads it; the plain
  // vector suffices for the starter, which runs on this thread.
  std::atomic<int> opens{0};
  std::vector<std::thread::id> starts;
  // Holds the opener back until the test releases it. share() turns the move-only future into a
  // copyable one, so the lambda capturing it can be copied too.
  std::promise<void> deviceReady;
  DeferredAudioBackend backend(
      [&] { starts.push_back(std::this_thread::get_id()); },
      [&, ready = deviceReady.get_future().share()]() -> std::unique_ptr<engine::AudioBackend> {
        ++opens;
        ready.wait();  // a slow device
        return Recorder();
      },
      [](const std::string&) -> std::unique_ptr<engine::AudioBackend> { throw std::logic_error("no fallback"); });

  backend.Update();  // the first frame: nothing is opened yet
  const auto bgm = backend.AddSource("BGM", 0.5f);
  const auto se = backend.AddSource("SE", 1);
  // Played and then removed while nothing is open, to see that a removal is replayed in order as
  // well.
  const auto gone = backend.AddSource("Gone", 1);
  backend.Play(bgm, kMusic, true);
  backend.PlayOneShot(se, kBeep, 0.5f);
  backend.Play(gone, kBeep, false);
  backend.RemoveSource(gone);
  backend.SetVolume(bgm, 0.25f);
  EXPECT_EQ(opens, 0);
  EXPECT_TRUE(starts.empty());
  EXPECT_TRUE(backend.IsPlaying(bgm)) << "a sound asked for counts as playing while the device opens";
  EXPECT_FALSE(backend.IsPlaying(se)) << "one-shots do not count";

  // The promise is still unset, so no number of updates can yield a target here.
  backend.Update();  // the second frame starts the opening, which takes its time
  backend.Update();
  EXPECT_EQ(backend.Target(), nullptr);
  EXPECT_TRUE(backend.IsPlaying(bgm));
  EXPECT_EQ(starts, std::vector<std::thread::id>{std::this_thread::get_id()}) << "started once, on this thread";

  // Must come after the checks of the waiting state, since the opener may finish at once from here
  // on.
  deviceReady.set_value();
  ASSERT_TRUE(UpdateUntilOpened(backend));
  EXPECT_EQ(opens, 1);
  auto* device = dynamic_cast<RecordingAudioBackend*>(backend.Target());
  ASSERT_NE(device, nullptr);
  const auto& sounds = device->Sounds();
  // The removed source still has its entry: play and removal are both replayed, not cancelled
  // against each other.
  ASSERT_EQ(sounds.size(), 3u);
  EXPECT_EQ(sounds[0].source, "BGM");
  EXPECT_EQ(sounds[0].clip, "music");
  EXPECT_TRUE(sounds[0].loop);
  // Added at 0.5 and then set to 0.25 before opening, so the later value has to win.
  EXPECT_FLOAT_EQ(sounds[0].currentVolume, 0.25f);
  EXPECT_TRUE(sounds[0].playing);
  EXPECT_EQ(sounds[1].source, "SE");
  EXPECT_TRUE(sounds[1].oneShot);
  EXPECT_FLOAT_EQ(sounds[1].volume, 0.5f);
  EXPECT_EQ(sounds[2].source, "Gone");
  EXPECT_TRUE(sounds[2].stopped) << "its source was removed";

  EXPECT_TRUE(backend.IsPlaying(bgm));
  backend.Stop(bgm);
  EXPECT_FALSE(backend.IsPlaying(bgm));
  const auto late = backend.AddSource("Late", 1);
  backend.Play(late, kBeep, false);
  EXPECT_EQ(device->Sounds().back().source, "Late") << "once open, calls go straight through";
}

TEST(DeferredAudio, AFailedStartOrOpenHandsTheReasonAndTheCallsToTheFallback) {
  auto noCard = []() -> std::unique_ptr<engine::AudioBackend> { throw std::runtime_error("no card"); };
  struct Case {
    DeferredAudioBackend::Starter start;
    DeferredAudioBackend::Opener open;
    const char* reason;
  };
  // In the first row the start succeeds and the opener throws; in the second the start throws
  // although the opener would work. Comparing the target with the fallback's recorder shows that
  // the second row's opener did not supply it.
  const Case cases[] = {
      {[] {}, noCard, "no card"},
      {[] { throw std::runtime_error("no audio driver"); }, [] { return Recorder(); }, "no audio driver"},
  };
  for (const Case& c : cases) {
    std::string reason;
    // Only observes: ownership of the recorder passes to the back end, which is still alive at the
    // checks below.
    RecordingAudioBackend* fallback = nullptr;
    DeferredAudioBackend backend(c.start, c.open, [&](const std::string& why) -> std::unique_ptr<engine::AudioBackend> {
      reason = why;
      auto recorder = Recorder();
      fallback = recorder.get();
      return recorder;
    });
    const auto bgm = backend.AddSource("BGM", 1);
    backend.Play(bgm, kMusic, true);
    backend.Update();
    ASSERT_TRUE(UpdateUntilOpened(backend));
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(backend.Target(), fallback);
    ASSERT_EQ(fallback->Sounds().size(), 1u);
    EXPECT_EQ(fallback->Sounds()[0].clip, "music");
    EXPECT_TRUE(backend.IsPlaying(bgm));
  }
}

// Both shared variables are declared outside the inner block, so they outlive the back end and the
// opener can still write to them while the destructor waits.
TEST(DeferredAudio, DestroyedWhileOpeningItWaitsForTheOpener) {
  std::promise<void> started;
  std::atomic<bool> finished{false};
  {
    DeferredAudioBackend backend(
        [] {},
        [&]() -> std::unique_ptr<engine::AudioBackend> {
          started.set_value();
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          finished = true;
          return Recorder();
        },
        [](const std::string&) { return Recorder(); });
    // Two updates are needed, because the first frame opens nothing.
    backend.Update();
    backend.Update();
    // Ensures the opener is already running when the block ends. Its 20 ms sleep then makes it
    // likely that a destructor which did not wait would leave the flag false.
    started.get_future().wait();
  }
  EXPECT_TRUE(finished);
}

}  // namespace
