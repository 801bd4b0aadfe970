#pragma once
// What plays sounds: the sound device (see AudioDevice.h) or, in headless
// runs and tests, a recorder (engine/audio/RecordingAudioBackend.h). A source
// is the voice of an AudioSource component: it plays one clip of its own at a
// time, replaced by its next Play, plus any number of one-shots that overlap
// it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/ContentFiles.h"

namespace engine {

// A sound clip as back ends see it (engine/audio/AudioClip.h loads them).
struct AudioClipData {
  std::string name;
  std::string path;  // resource path without extension
  std::string file;  // the file in the content; empty when none was found
  double length = 0;  // seconds
  std::shared_ptr<const platform::ContentFiles> content;  // holds `file`

  // A clip with a readable file; any other plays silence.
  bool IsPlayable() const { return !file.empty(); }
};

using AudioSourceId = std::uint32_t;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // A new source; `label` (its object's path) names it in records and logs.
  virtual AudioSourceId AddSource(const std::string& label, float volume) = 0;
  // Stops the source's sounds and forgets it.
  virtual void RemoveSource(AudioSourceId source) = 0;

  // Starts `clip` from its beginning as the source's own sound, cutting off
  // the one it played; its one-shots go on.
  virtual void Play(AudioSourceId source, const AudioClipData& clip, bool loop) = 0;
  // Plays `clip` once over whatever the source plays, at the source's volume
  // times `volumeScale`.
  virtual void PlayOneShot(AudioSourceId source, const AudioClipData& clip, float volumeScale) = 0;
  // Stops the source's own sound and its one-shots.
  virtual void Stop(AudioSourceId source) = 0;
  // Takes effect at once on what the source plays (one-shots keep their scale).
  virtual void SetVolume(AudioSourceId source, float volume) = 0;
  // Whether the source's own sound is playing; one-shots do not count.
  virtual bool IsPlaying(AudioSourceId source) const = 0;

  // Gets `clip` ready to play without delay (decodes it ahead); optional.
  virtual void Prepare(const AudioClipData&) {}

  // Holds every sound where it is (the game in the background) or lets
  // them go on.
  virtual void SetPaused(bool paused) = 0;

  // Called once per frame.
  virtual void Update() {}
};

}  // namespace engine
