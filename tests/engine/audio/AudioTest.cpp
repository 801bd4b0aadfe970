/*
 * Tests audio at three levels: sources played through a recording back end, the reader of sound
 * file headers, and the SDL mixer with its deferred opening. The source tests run on generated
 * clips of known length and step the engine in fixed frames, so start and end times can be worked
 * out exactly. Tests that need a real device skip themselves when none can be opened.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioFileInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/DeferredAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/sdl/SdlMixerBackend.h"
#include "engine/core/BackgroundWorker.h"
#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneData.h"
#include "support/StepUntil.h"
#include "support/TempFolder.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;
using engine::RecordedSound;

// Every step has the same length, so 30 steps make half a second whatever the speed of the
// machine.
constexpr float kFrame = 1 / 60.f;

// A mono 16-bit sine tone of `seconds` at 8 kHz.
void WriteSineWav(const std::filesystem::path& file, double seconds) {
  const std::uint32_t rate = 8000;
  // The length in samples decides every size below: 0.5 s gives 4000 samples, or 8000 bytes of
  // data.
  const auto samples = static_cast<std::uint32_t>(seconds * rate);
  std::vector<std::int16_t> pcm(samples);
  // A step of 0.3 radians per sample is a tone of about 382 Hz, and the amplitude of 8000 stays
  // well inside the 16-bit range.
  for (std::uint32_t i = 0; i < samples; ++i) pcm[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.3));
  // Both helpers write the number as it lies in memory. WAV fields are little-endian, so the
  // header relies on a little-endian machine.
  auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  std::filesystem::create_directories(file.parent_path());
  std::ofstream o(file, std::ios::binary);
  o.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes. The 36 is "WAVE" (4), the format chunk with
  // its header (8 + 16) and the data chunk's header (8); for 0.5 s the field holds 8036.
  u32(o, 36 + samples * 2);
  o.write("WAVEfmt ", 8);
  u32(o, 16);
  u16(o, 1);  // PCM
  u16(o, 1);  // mono
  u32(o, rate);
  // Bytes per second: 8000 samples of 2 bytes make 16000.
  u32(o, rate * 2);
  // Bytes per sample frame, followed by bits per sample; both follow from mono 16-bit sound.
  u16(o, 2);
  u16(o, 16);
  o.write("data", 4);
  u32(o, samples * 2);
  o.write(reinterpret_cast<const char*>(pcm.data()), samples * 2);
}

// A content folder with three clips: "beep" (0.5 s), "music" (2 s) and the
// committed Ogg fixture "chime" (0.25 s) in a folder of its own.
class AudioContent {
 public:
  AudioContent() {
    WriteSineWav(Resources() / "Audio" / "beep.wav", 0.5);
    WriteSineWav(Resources() / "Audio" / "music.wav", 2.0);
    std::filesystem::create_directories(Resources() / "Sounds");
    std::filesystem::copy_file(std::filesystem::path(TEST_FIXTURE_DIR) / "audio" / "chime.ogg", Resources() / "Sounds" / "chime.ogg");
  }
  std::filesystem::path Resources() const { return folder.Path() / "Resources"; }
  testing_support::TempFolder folder;
};

class AudioSourceTest : public ::testing::Test {
 protected:
  // The object is inactive while it is set up, so playOnAwake has its final value before the
  // source can wake and act on it.
  AudioSource* MakeSource(const std::string& name, bool playOnAwake = false) {
    auto* object = engine.world().CreateObject(name);
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->playOnAwake = playOnAwake;
    object->SetActive(true);
    return source;
  }
  const std::vector<RecordedSound>& Sounds() { return audio->Recorder()->Sounds(); }
  // Rounding keeps the step count exact although the frame length is not: 0.5 s gives 30 steps and
  // 0.3 s gives 18.
  void StepFor(double seconds) {
    for (int i = 0; i < std::lround(seconds / kFrame); ++i) engine.Step(kFrame);
  }

  // The order of these members matters. The folder must be filled before the engine opens it, and
  // it is removed only after the engine has been destroyed.
  AudioContent content;
  engine::Engine engine{content.folder.Path()};
  AudioSystem* audio = engine.AddSystem<AudioSystem>(AudioSystem::Output::Recording);
};

TEST_F(AudioSourceTest, RecordsWhatIsPlayedWhenAndHowItEnds) {
  AudioSource* sfx = MakeSource("SE");
  AudioSource* bgm = MakeSource("BGM");
  // Time passes before the first sound so that the recorded start, frame 30 at 0.5 s, cannot be
  // mistaken for a default of zero.
  StepFor(0.5);  // 30 frames
  sfx->clip = AudioClip::Load("beep");
  sfx->SetVolume(0.5f);
  sfx->Play();
  bgm->clip = AudioClip::Load("music");
  bgm->loop = true;
  bgm->Play();

  ASSERT_EQ(Sounds().size(), 2u);
  const RecordedSound& beep = Sounds()[0];
  EXPECT_EQ(beep.source, "SE");
  EXPECT_EQ(beep.clip, "beep");
  EXPECT_FLOAT_EQ(beep.volume, 0.5f);
  EXPECT_FALSE(beep.loop);
  EXPECT_FALSE(beep.oneShot);
  EXPECT_EQ(beep.startFrame, 30u);
  EXPECT_NEAR(beep.startTime, 0.5, 1e-6);
  EXPECT_TRUE(sfx->IsPlaying());

  // The beep lasts 0.5 s and started at 0.5 s, so it ends at 1.0 s. It ended by itself, which is
  // why stopped stays false; only a cut sets it.
  StepFor(0.5);
  EXPECT_FALSE(sfx->IsPlaying()) << "a clip that does not loop ends after its length";
  EXPECT_FALSE(Sounds()[0].playing);
  EXPECT_FALSE(Sounds()[0].stopped);
  EXPECT_NEAR(Sounds()[0].endTime, 1.0, 1e-6);

  // The music is 2 s long and has now run for 3.5 s, so only looping can keep it playing.
  StepFor(3);
  EXPECT_TRUE(bgm->IsPlaying()) << "a looping clip goes on past its length";
  EXPECT_TRUE(Sounds()[1].loop);
  bgm->Stop();
  EXPECT_FALSE(bgm->IsPlaying());
  EXPECT_TRUE(Sounds()[1].stopped);
  EXPECT_EQ(Sounds()[1].endFrame, engine.world().Clock().frameCount);
}

TEST_F(AudioSourceTest, OneShotOverlapsWithoutChangingTheClipAndPlayCutsOnlyTheOwnSound) {
  AudioSource* source = MakeSource("SE");
  source->clip = AudioClip::Load("music");
  source->SetVolume(0.8f);
  source->Play();
  source->PlayOneShot(AudioClip::Load("beep"), 0.5f);
  source->PlayOneShot(AudioClip::Load("Sounds/chime"));

  EXPECT_EQ(source->clip.name(), "music");
  // Sounds are listed in the order they started: 0 is the music, 1 the beep and 2 the chime.
  auto playing = audio->Recorder()->Playing();
  ASSERT_EQ(playing.size(), 3u);
  EXPECT_EQ(playing[1].clip, "beep");
  EXPECT_TRUE(playing[1].oneShot);
  // A one-shot's volume is the source's times its own scale: 0.8 * 0.5 = 0.4. The chime is given
  // no scale and plays at the full 0.8.
  EXPECT_FLOAT_EQ(playing[1].volume, 0.4f);
  EXPECT_EQ(playing[2].clip, "chime");
  EXPECT_FLOAT_EQ(playing[2].volume, 0.8f);

  source->Play();  // restarts its own clip; the one-shots go on
  // The restart is recorded as a fourth sound, and the first entry stays in the list marked as
  // stopped.
  ASSERT_EQ(Sounds().size(), 4u);
  EXPECT_TRUE(Sounds()[0].stopped);
  EXPECT_TRUE(Sounds()[1].playing);
  EXPECT_TRUE(Sounds()[2].playing);
  EXPECT_TRUE(Sounds()[3].playing);

  // After 18 frames the 0.25 s chime is over, but the 0.5 s beep still sounds, so the Stop below
  // has a one-shot to end.
  StepFor(0.3);
  EXPECT_FALSE(Sounds()[2].playing) << "the 0.25 s Ogg one-shot has ended";
  EXPECT_FALSE(Sounds()[2].stopped);

  source->Stop();
  EXPECT_TRUE(audio->Recorder()->Playing().empty()) << "Stop also ends the one-shots";
}

TEST_F(AudioSourceTest, VolumeChangesReachWhatIsPlayingAtOnce) {
  AudioSource* source = MakeSource("BGM");
  source->clip = AudioClip::Load("music");
  source->loop = true;
  source->Play();
  source->PlayOneShot(AudioClip::Load("beep"), 0.5f);
  // The one-shot keeps its scale of 0.5 when the source's volume changes, so it moves to 0.2 * 0.5
  // = 0.1.
  source->SetVolume(0.2f);
  EXPECT_FLOAT_EQ(Sounds()[0].currentVolume, 0.2f);
  EXPECT_FLOAT_EQ(Sounds()[1].currentVolume, 0.1f);
  EXPECT_FLOAT_EQ(Sounds()[0].volume, 1.f) << "the starting volume is kept";
  // Volumes above 1 are clamped to 1.
  source->SetVolume(3.f);
  EXPECT_FLOAT_EQ(source->volume(), 1.f);
}

TEST_F(AudioSourceTest, SceneDataSourcePlaysOnAwakeAndStopsWhenDisabledOrDestroyed) {
  auto root = engine::SceneData::ParseTemplate(
      nlohmann::json::parse(R"({"name": "Jukebox", "components": [
        {"type": "AudioSource", "clip": "music", "volume": 0.6, "loop": true, "playOnAwake": true}]})"),
      "Jukebox.json");
  auto* object = engine.world().Instantiate(*root);
  ASSERT_EQ(Sounds().size(), 1u);
  EXPECT_EQ(Sounds()[0].source, "Jukebox");
  EXPECT_FLOAT_EQ(Sounds()[0].volume, 0.6f);
  EXPECT_TRUE(Sounds()[0].loop);

  object->SetActive(false);
  EXPECT_TRUE(Sounds()[0].stopped);
  // Enabling starts a new sound and does not resume the old one, so the list grows to two entries.
  object->SetActive(true);
  ASSERT_EQ(Sounds().size(), 2u) << "enabled again, it plays again";
  engine::Destroy(object);
  // The check waits for a step after Destroy, so it does not depend on the object going away
  // inside the call.
  engine.Step(kFrame);
  EXPECT_TRUE(audio->Recorder()->Playing().empty());
}

TEST_F(AudioSourceTest, MissingOrBrokenClipIsLoggedOnceAndPlaysNothing) {
  {
    std::ofstream(content.Resources() / "Audio" / "broken.wav") << "not a sound";
  }
  engine::log::Capture log;
  auto root = engine::SceneData::ParseTemplate(
      nlohmann::json::parse(R"({"name": "Speaker", "components": [
        {"type": "AudioSource", "clip": "nosuchclip", "playOnAwake": true}]})"),
      "Speaker.json");
  auto* speaker = engine.world().Instantiate(*root)->GetComponent<AudioSource>();
  EXPECT_EQ(speaker->clip.name(), "nosuchclip") << "the clip keeps its name";
  EXPECT_FALSE(speaker->clip.IsPlayable());
  // The missing clip is played here and loaded again at the end of the test, yet it must account
  // for only one of the two errors counted below.
  speaker->Play();
  speaker->clip = AudioClip::Load("broken");
  speaker->Play();
  AudioClip::Load("nosuchclip");

  EXPECT_TRUE(Sounds().empty());
  auto errors = log.Messages(engine::log::Level::Error);
  ASSERT_EQ(errors.size(), 2u);
  // The message names the file, the object and the field that asked for the clip, so that a wrong
  // name in scene data can be found.
  EXPECT_NE(errors[0].find("audio clip \"Audio/nosuchclip\" (Speaker.json: Speaker: AudioSource.clip): no Audio/nosuchclip.ogg or .wav"),
            std::string::npos)
      << errors[0];
  EXPECT_NE(errors[1].find("broken.wav: not a WAV or Ogg Vorbis file"), std::string::npos) << errors[1];
}

TEST_F(AudioSourceTest, PlayingAnInactiveSourceIsIgnoredWithAWarning) {
  AudioSource* source = MakeSource("SE");
  source->clip = AudioClip::Load("beep");
  // Only the component is disabled; its object stays active. That alone must be enough to refuse
  // Play.
  source->SetEnabled(false);
  engine::log::Capture log;
  source->Play();
  EXPECT_TRUE(Sounds().empty());
  EXPECT_TRUE(log.Contains("AudioSource on SE: Play while inactive or disabled is ignored"));
}

TEST(AudioFileInfoTest, ReadsLengthOfWavAndOggAndRejectsOtherFiles) {
  testing_support::TempFolder folder;
  WriteSineWav(folder.Path() / "tone.wav", 0.75);
  // A file that cannot be read is passed on as empty contents, so a missing file and a damaged one
  // are both expected to end in the same exception.
  auto read = [](const std::filesystem::path& file) {
    return engine::ReadAudioFileInfo(engine::ReadWholeFile(file).value_or(""), file.string());
  };
  auto wav = read(folder.Path() / "tone.wav");
  EXPECT_EQ(wav.sampleRate, 8000);
  EXPECT_EQ(wav.channels, 1);
  EXPECT_NEAR(wav.length, 0.75, 1e-6);

  auto ogg = read(std::filesystem::path(TEST_FIXTURE_DIR) / "audio" / "chime.ogg");
  EXPECT_EQ(ogg.sampleRate, 22050);
  // The tolerance is wider than for the WAV, whose 6000 samples at 8 kHz make exactly 0.75 s.
  EXPECT_NEAR(ogg.length, 0.25, 1e-3);

  std::ofstream(folder.Path() / "short.wav", std::ios::binary) << "RIFF\x10\0\0\0WAVEdata";
  for (const char* name : {"short.wav", "absent.ogg"})
    EXPECT_THROW(read(folder.Path() / name), engine::AudioFileError) << name;
}

// The device back end, over SDL's dummy driver (the test environment sets
// SDL_AUDIODRIVER=dummy): real mixer channels without a sound card.
TEST(SdlMixerBackendTest, PlaysStopsAndChangesVolumeOnMixerChannels) {
  AudioContent content;
  engine::Engine engine{content.folder.Path()};
  // Created inside the try block below, because the constructor throws when no device can be
  // opened. The test is then skipped and not failed.
  std::unique_ptr<engine::platform::sdl::SdlMixerBackend> mixer;
  try {
    mixer = std::make_unique<engine::platform::sdl::SdlMixerBackend>();
  } catch (const engine::AudioDeviceError& e) {
    GTEST_SKIP() << e.what();
  }
  auto id = mixer->AddSource("BGM", 0.5f);
  mixer->Play(id, AudioClip::Load("music").data(), true);
  EXPECT_TRUE(mixer->IsPlaying(id)) << "a long clip counts as playing while it is decoded on the worker";
  EXPECT_EQ(mixer->ChannelVolume(id), 0) << "not on a channel yet";
  mixer->Stop(id);
  // Decoding has finished after the drain, and Update is what would put the clip on a channel. The
  // earlier Stop must have cancelled that start.
  engine::BackgroundWorker::Shared().Drain();
  mixer->Update();
  EXPECT_FALSE(mixer->IsPlaying(id)) << "stopped before its clip was ready, it never starts";

  // A clip that has not been played yet is needed here: the music was decoded by the drain above
  // and would start at once.
  WriteSineWav(content.Resources() / "Audio" / "theme.wav", 1.5);
  auto other = mixer->AddSource("Jingle", 0.5f);
  mixer->Play(other, AudioClip::Load("theme").data(), false);
  engine::BackgroundWorker::Shared().Drain();
  mixer->Update();
  EXPECT_NEAR(mixer->ChannelVolume(other), 0.5f, 0.01f) << "started once decoded";

  mixer->Play(id, AudioClip::Load("music").data(), true);  // decoded by now: starts at once
  EXPECT_TRUE(mixer->IsPlaying(id));
  EXPECT_NEAR(mixer->ChannelVolume(id), 0.5f, 0.01f);
  // Twenty overlapping one-shots force the mixer to find more channels while the looping music
  // holds its own.
  for (int i = 0; i < 20; ++i) mixer->PlayOneShot(id, AudioClip::Load("Sounds/chime").data(), 1);  // more than the first channels
  mixer->SetVolume(id, 0.25f);
  EXPECT_NEAR(mixer->ChannelVolume(id), 0.25f, 0.01f);
  EXPECT_TRUE(mixer->IsPlaying(id)) << "one-shots never take the source's own channel";
  mixer->Stop(id);
  EXPECT_FALSE(mixer->IsPlaying(id));
  mixer->Play(id, engine::AudioClipData{}, false);
  EXPECT_FALSE(mixer->IsPlaying(id)) << "no clip plays silence";
}

TEST(AudioSystemTest, TheDeviceOpensAfterTheFirstFrameAndPlaysWhatWasAskedBefore) {
  AudioContent content;
  engine::Engine engine{content.folder.Path()};
  auto* audio = engine.AddSystem<AudioSystem>(AudioSystem::Output::Device);
  // The cast makes sure that the device output really goes through the deferring back end; without
  // it the rest would prove nothing.
  auto* deferred = dynamic_cast<engine::DeferredAudioBackend*>(&audio->Backend());
  ASSERT_NE(deferred, nullptr);
  auto* object = engine.world().CreateObject("BGM");
  object->SetActive(false);
  auto* source = object->AddComponent<AudioSource>();
  source->clip = AudioClip::Load("music");
  // Looping keeps the music alive however many frames the device takes to open, so the last check
  // does not depend on timing.
  source->loop = true;
  object->SetActive(true);  // plays on awake, before the first frame
  engine.Step(kFrame);
  EXPECT_EQ(deferred->Target(), nullptr) << "the first frame does not wait for the device";
  ASSERT_TRUE(testing_support::StepUntil(engine, [&] { return deferred->Target() != nullptr; }));
  // A recorder at this point means that the sound went to a recording back end instead of a
  // device.
  if (audio->Recorder()) GTEST_SKIP() << "no sound device could be opened";
  EXPECT_TRUE(source->IsPlaying()) << "the music asked for before the device opened plays on it";
}

TEST(AudioSystemTest, AutomaticOutputRecordsUnderTheDummyDriver) {
  testing_support::TempFolder folder;
  engine::Engine engine{folder.Path()};
  // No output is named, so the system chooses by itself. Under the dummy driver it must pick the
  // recorder, which lets other tests inspect sounds without asking for it.
  auto* audio = engine.AddSystem<AudioSystem>();
  EXPECT_NE(audio->Recorder(), nullptr);
  EXPECT_EQ(AudioSystem::Current(), audio);
}

}  // namespace
