#pragma once
// A sound source on a scene object: plays its clip (looping or not) at its
// volume, and one-shots that overlap whatever it plays without changing its
// clip. Plays through the engine's AudioSystem; without one it stays silent.
//
//   { "type": "AudioSource", "clip": "title_scene", "volume": 0.8, "loop": true, "playOnAwake": true }
//
// A source plays its clip when enabled if playOnAwake is set, and stops when
// disabled or destroyed.

#include "engine/platform/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioClip clip;
  bool loop = false;
  bool playOnAwake = true;

  AudioSource() = default;
  // A copy has the same settings and plays nothing yet.
  AudioSource(const AudioSource& other);

  float volume() const { return volume_; }
  // Clamped to 0..1; takes effect at once, also on what is playing.
  void SetVolume(float volume);

  // Starts `clip` from its beginning, cutting off what the source played
  // (one-shots go on). No clip plays silence. Logs a warning and does
  // nothing while the source is inactive or disabled.
  void Play();
  // Stops the clip and the one-shots.
  void Stop();
  bool IsPlaying() const;
  // Plays `oneShot` once at volume() × volumeScale over what is playing.
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend void RegisterAudioSourceTypes();

  // The back end with this source registered; nullptr without an audio system.
  AudioBackend* Backend();
  bool CanPlay(const char* what);

  float volume_ = 1;
  AudioBackend* backend_ = nullptr;
  AudioSourceId id_ = 0;
};

// Registers this file's types for scene data; called once by RegisterEngineTypes().
void RegisterAudioSourceTypes();

}  // namespace engine
