#pragma once
// An audio back end that plays nothing and records every sound: which clip,
// on which source, at what volume, looping or not, and when (game time and
// frame) it started and ended. Used in headless runs and tests, and when no
// sound device can be opened. A sound that does not loop ends by itself once
// its clip's length has passed.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/AudioBackend.h"
#include "engine/platform/AudioSourceTable.h"
#include "engine/core/Time.h"

namespace engine {

struct RecordedSound {
  std::string source;  // the source's label (its object's path)
  std::string clip;    // the clip's name
  double clipLength = 0;  // seconds
  float volume = 1;    // at the start: the source's volume times volumeScale
  float volumeScale = 1;  // a one-shot's scale; 1 for the source's own sound
  float currentVolume = 1;  // follows later volume changes of the source
  bool loop = false;
  bool oneShot = false;
  double startTime = 0;
  std::uint64_t startFrame = 0;
  bool playing = true;
  bool stopped = false;  // ended by Stop, by the source's next Play or by its removal
  double endTime = 0;    // when it stopped or played to its end
  std::uint64_t endFrame = 0;
};

class RecordingAudioBackend : public AudioBackend {
 public:
  // `clock` tells the current game time and frame.
  explicit RecordingAudioBackend(std::function<FrameClock()> clock);

  // Every sound started, in order.
  const std::vector<RecordedSound>& Sounds() const { return sounds_; }
  // The sounds playing now.
  std::vector<RecordedSound> Playing() const;

  AudioSourceId AddSource(const std::string& label, float volume) override;
  void RemoveSource(AudioSourceId source) override;
  void Play(AudioSourceId source, const AudioClipData& clip, bool loop) override;
  void PlayOneShot(AudioSourceId source, const AudioClipData& clip, float volumeScale) override;
  void Stop(AudioSourceId source) override;
  void SetVolume(AudioSourceId source, float volume) override;
  bool IsPlaying(AudioSourceId source) const override;
  void Update() override;
  void SetPaused(bool paused) override { paused_ = paused; }
  bool Paused() const { return paused_; }

 private:
  struct Source {
    std::string label;
    float volume = 1;
    std::vector<size_t> playing;  // indices into sounds_; its own sound is the one not marked oneShot
  };
  size_t Start(Source& source, const AudioClipData& clip, float volumeScale, bool loop, bool oneShot);
  void End(size_t sound, bool stopped);
  void EndFinished();

  std::function<FrameClock()> clock_;
  std::vector<RecordedSound> sounds_;
  AudioSourceTable<Source> sources_;
  bool paused_ = false;
};

}  // namespace engine
