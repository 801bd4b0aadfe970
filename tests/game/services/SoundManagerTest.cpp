/*
 * Drives the sound manager against an audio system that records each sound it starts, so the tests
 * can read what was played, cut off or faded. The fixture gives the manager two clip lists, one
 * picked from by SoundType and one by name, and separate sources for effects and music. PlaySound
 * uses the effects source, while the volume and fade calls act on the music source. Fades that
 * take time advance as the tests step frames, and their onFinish callback marks the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "game/data/SettingsCsv.h"
#include "game/services/ActiveUtility.h"
#include "game/services/GameWorldFixture.h"
#include "game/services/SoundManager.h"

namespace {

using game::SoundManager;
using game::SoundType;

class SoundManagerTest : public game_test::GameWorld {
 protected:
  SoundManagerTest() {
    sound = Make<SoundManager>("SoundManager");
    // The order matters: a SoundType picks its clip by position, so Done plays "done" and GetItem
    // plays "get_item".
    for (const char* clip : {"done", "get_item", "select", "game_clear"}) sound->audioClips.push_back(engine::AudioClip::Load(clip));
    for (const char* clip : {"riddle_tap", "text_tap", "title_scene", "intermediary_scene"})
      sound->eachClips.push_back(engine::AudioClip::Load(clip));
    sound->SEAudioSource = Source("SE");
    sound->BGMAudioSource = Source("BGM");
    // Set explicitly, so that no test depends on the value the settings happen to hold.
    SetSoundEffect(true);
  }

  engine::AudioSource* Source(const std::string& name) {
    auto* source = engine.world().CreateObject(name, &sound->gameObject())->AddComponent<engine::AudioSource>();
    // Keeps the source from starting by itself, so that the record holds only what the manager
    // plays.
    source->playOnAwake = false;
    return source;
  }
  static void SetSoundEffect(bool on) { game::SettingsCsv::GetCsv().Settings()->SoundEffect = on; }

  const std::vector<engine::RecordedSound>& Sounds() const { return recorder.Sounds(); }
  float MusicVolume() const { return sound->BGMAudioSource->volume(); }

  // Member initializers run before the constructor body, so the audio system is in place before
  // the manager and its sources are made.
  engine::RecordingAudioBackend& recorder =
      *engine.AddSystem<engine::AudioSystem>(engine::AudioSystem::Output::Recording)->Recorder();
  SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, EffectsSwitchedOffPlayAndLogNothing) {
  SetSoundEffect(false);
  sound->PlaySound("riddle_tap");
  // Even an unknown key must stay silent here: the switch wins over the lookup, which would
  // otherwise log the miss.
  sound->PlaySound("nosuchclip");
  sound->PlaySound(SoundType::Select);
  Step();
  EXPECT_TRUE(Sounds().empty());
  EXPECT_TRUE(log.Messages().empty());
  sound->PlayMusicWithVolume("title_scene", 0.8f, true);
  EXPECT_EQ(Sounds().size(), 1u) << "music is not affected by the switch";
}

TEST_F(SoundManagerTest, UnknownKeyLogsAndPlaysNothing) {
  sound->PlaySound("nosuchclip");
  EXPECT_TRUE(log.Contains("AudioClip:nosuchclipが見つかりません"));
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(SoundManagerTest, KeyedEffectsOverlapBuiltInOnesCutEachOtherOff) {
  sound->PlaySound("riddle_tap");
  sound->PlaySound("text_tap");
  ASSERT_EQ(Sounds().size(), 2u);
  EXPECT_TRUE(Sounds()[0].playing && Sounds()[1].playing);
  EXPECT_TRUE(Sounds()[0].oneShot);
  EXPECT_FALSE(sound->SEAudioSource->clip) << "a one-shot leaves the source's clip";

  // Sounds() keeps the order of starting: 0 and 1 are the keyed effects, 2 and 3 the built-in
  // ones. A stopped sound stays in the list, marked as stopped.
  sound->PlaySound(SoundType::Done);
  sound->PlaySound(SoundType::GetItem);
  ASSERT_EQ(Sounds().size(), 4u);
  EXPECT_EQ(Sounds()[2].clip, "done");
  EXPECT_TRUE(Sounds()[2].stopped) << "the second built-in sound cuts off the first";
  EXPECT_EQ(Sounds()[3].clip, "get_item");
  EXPECT_TRUE(Sounds()[3].playing);
  EXPECT_TRUE(Sounds()[1].playing) << "one-shots go on";
}

TEST_F(SoundManagerTest, SoundTypeWithoutAClipRaises) {
  // Leaves positions 0 and 1 only, so GameClear has no clip and must throw instead of reading past
  // the end.
  sound->audioClips.resize(2);
  EXPECT_THROW(sound->PlaySound(SoundType::GameClear), std::out_of_range);
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(SoundManagerTest, MusicStartsFromTheBeginningAndUnknownTracksAreSilent) {
  sound->PlayMusicWithVolume("title_scene", 0.8f, true);
  ASSERT_EQ(Sounds().size(), 1u);
  EXPECT_EQ(Sounds()[0].clip, "title_scene");
  EXPECT_FLOAT_EQ(Sounds()[0].volume, 0.8f);
  EXPECT_TRUE(Sounds()[0].loop);
  // An unknown track still stops the one that is playing, but starts nothing, so the record stays
  // at one entry.
  sound->PlayMusicWithVolume("no_such_track", 0.5f, false);
  EXPECT_TRUE(Sounds()[0].stopped);
  EXPECT_EQ(Sounds().size(), 1u);
  EXPECT_FALSE(sound->BGMAudioSource->IsPlaying());
  EXPECT_TRUE(log.Messages().empty()) << "a missing track is not logged";
}

// Frames until a fade's onFinish (0: inside the call) and the volume then.
struct FadeCase {
  const char* what;
  float start;
  bool stop;  // StopMusicWithFade, else SetMusicVolumeFade(target)
  float target;
  int minFrames, maxFrames;
};

// Volumes are compared in whole hundredths: 0.5 and 0.505 both truncate to 50, so that fade ends
// inside the call, as does 0.005 to 0. From 0.5 to 0.3 there are about 20 steps; the bounds leave
// one frame either way for float rounding. A target of 1.5 becomes 1, two steps from 0.98.
TEST_F(SoundManagerTest, FadesStepAHundredthPerFrameUnlessBothTruncateAlike) {
  const FadeCase cases[] = {
      {"stop from 0.5", 0.5f, true, 0, 49, 51},
      {"stop from 0.005", 0.005f, true, 0, 0, 0},
      {"up to 1.0 from 0.5", 0.5f, false, 1.0f, 49, 51},
      {"to 0.505 from 0.5", 0.5f, false, 0.505f, 0, 0},
      {"to 0.3 from 0.5", 0.5f, false, 0.3f, 19, 21},
      {"above 1 is limited to 1", 0.98f, false, 1.5f, 1, 3},
  };
  for (const FadeCase& c : cases) {
    // The cases share one manager, so each restarts the music to set its own starting volume.
    sound->PlayMusicWithVolume("title_scene", c.start, true);
    bool finished = false;
    if (c.stop)
      sound->StopMusicWithFade([&] { finished = true; });
    else
      sound->SetMusicVolumeFade(c.target, [&] { finished = true; });
    // The limit of 500 frames is far above the longest fade, about 50, and only ends a fade that
    // never finishes.
    auto frames = StepUntil([&] { return finished; }, 500);
    EXPECT_GE(frames, c.minFrames) << c.what;
    EXPECT_LE(frames, c.maxFrames) << c.what;
    // Compared exactly on purpose: repeated steps of 0.01 gather rounding errors, so the fade has
    // to set the target itself at the end.
    EXPECT_EQ(MusicVolume(), std::min(c.target, 1.f)) << c.what << ": ends exactly on the target";
    EXPECT_EQ(sound->BGMAudioSource->IsPlaying(), !c.stop) << c.what;
  }
}

// Leaving a scene fades its music out; the next scene's track, started
// while that fade runs, must play on at its own volume.
TEST_F(SoundManagerTest, ANewTrackSupersedesTheFadesStillRunning) {
  for (bool stop : {true, false}) {
    SCOPED_TRACE(stop ? "StopMusicWithFade" : "SetMusicVolumeFade");
    sound->PlayMusicWithVolume("title_scene", 0.5f, true);
    bool finished = false;
    if (stop)
      sound->StopMusicWithFade([&] { finished = true; });
    else
      sound->SetMusicVolumeFade(0.1f, [&] { finished = true; });
    // Ten steps bring 0.5 down to about 0.4, which shows that the fade is under way before the new
    // track replaces it.
    Step(10);
    EXPECT_LT(MusicVolume(), 0.45f);
    sound->PlayMusicWithVolume("intermediary_scene", 0.5f, false);
    // Longer than either fade had left, about 40 or 30 frames, so an old fade that still touched
    // the source would show by now.
    Step(60);
    EXPECT_TRUE(finished) << "the superseded fade still reports its end";
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5f) << "the new track keeps its volume";
    EXPECT_TRUE(sound->BGMAudioSource->IsPlaying()) << "and is not stopped";
    EXPECT_TRUE(Sounds().back().playing);
    EXPECT_EQ(Sounds().back().clip, "intermediary_scene");
  }
}

TEST_F(SoundManagerTest, FirstManagerIsTheInstanceASecondDestroysItself) {
  EXPECT_EQ(SoundManager::Instance(), sound);
  // The Ref turns false once the object is destroyed, whereas a plain pointer would dangle after
  // the step.
  engine::Ref<engine::GameObject> second = &Make<SoundManager>("Second")->gameObject();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(SoundManager::Instance(), sound);
  EXPECT_TRUE(sound->gameObject().survivesSceneLoad());
}

}  // namespace
