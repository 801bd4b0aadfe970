#pragma once
// Plays all audio: sound effects on one source, music on another. Effects
// are picked by SoundType (a clip per value in audioClips) or by clip name
// (eachClips, which also holds the music tracks). The Settings table's
// sound-effect switch silences every effect; music volumes are passed in by
// the callers. A persistent singleton: music and fades go on across scenes.
//
// Music fades are counted in frames: 0.01 of volume per frame. A fade
// belongs to the track it started on: a new track (PlayMusicWithVolume)
// supersedes it, and it ends at its next step, leaving the new track's
// volume alone and not stopping it, and then calls its onFinish.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

enum class SoundType : std::int32_t { Done = 0, GetItem = 1, Select = 2, GameClear = 3 };

class SoundManager : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static SoundManager* Instance();

  // Indexed by SoundType.
  std::vector<engine::AudioClip> audioClips;
  // Keyed effects and music tracks, found by clip name.
  std::vector<engine::AudioClip> eachClips;
  engine::Ref<engine::AudioSource> SEAudioSource;
  engine::Ref<engine::AudioSource> BGMAudioSource;

  // Sets the effect source's clip and plays it from the start, cutting off
  // the built-in sound still playing. Throws for a type without a clip.
  void PlaySound(SoundType soundType);
  // A one-shot over whatever the effect source plays; logs
  // "AudioClip:<key>が見つかりません" when no clip has that name.
  void PlaySound(const std::string& key);
  void StopSESource();

  // Starts the track from its beginning; an unknown name plays silence.
  // Supersedes the fades still running.
  void PlayMusicWithVolume(const std::string& clipName, float volume, bool loop);
  void SetMusicVolume(float volume);
  void SetMusicVolumeFade(float volume, Callback onFinish = {});
  void StopMusic();
  // Fades to silence, stops the music (unless a new track has started
  // meanwhile), then calls onFinish.
  void StopMusicWithFade(Callback onFinish = {});

 protected:
  void Awake() override;

 private:
  static bool SoundEffectOn();
  engine::AudioSource& Source(const engine::Ref<engine::AudioSource>& source, const char* field) const;
  const engine::AudioClip* FindClip(const std::string& name) const;
  engine::Routine VolumeUpdate(float volume, Callback onFinish);

  // Counts the tracks started; a fade steps only the track it began on.
  std::uint64_t musicTrack_ = 0;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterSoundManagerTypes();

}  // namespace game
