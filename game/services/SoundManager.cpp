/*
 * Drives two audio sources, one for effects and one for music, and runs music fades as routines.
 * Effect calls check the settings switch first, then pick a clip by index or name. Each music
 * start increments musicTrack_, and a running fade compares that counter with the value it saved
 * to learn whether its track is still current.
 */
#include "game/services/SoundManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/FieldTraits.h"
#include "game/data/SettingsCsv.h"
#include "game/services/PersistentSingleton.h"

namespace game {
namespace {

// Volumes compared as whole hundredths, truncated toward zero.
int Hundredths(float volume) { return static_cast<int>(volume * 100); }

}  // namespace

SoundManager* SoundManager::Instance() { return PersistentSingleton<SoundManager>::Get(); }

void SoundManager::Awake() { PersistentSingleton<SoundManager>::Claim(*this); }

bool SoundManager::SoundEffectOn() { return SettingsCsv::GetCsv().Settings()->SoundEffect; }

engine::AudioSource& SoundManager::Source(const engine::Ref<engine::AudioSource>& source, const char* field) const {
  // The field name goes into the message so that an unassigned reference can be found in the scene
  // data.
  if (!source) throw std::logic_error("SoundManager on " + gameObject().Path() + ": no audio source in " + field);
  return *source;
}

const engine::AudioClip* SoundManager::FindClip(const std::string& name) const {
  // Empty clips are skipped before their name is read; with duplicate names the first in the list
  // wins.
  auto it = std::find_if(eachClips.begin(), eachClips.end(), [&name](const engine::AudioClip& c) { return c && c.name() == name; });
  return it == eachClips.end() ? nullptr : &*it;
}

void SoundManager::PlaySound(SoundType soundType) {
  // The switch is tested before the index, so with effects off even a type without a clip returns
  // quietly.
  if (!SoundEffectOn()) return;
  // A negative value becomes a huge size_t here, so the single upper-bound check below catches it
  // too.
  const auto index = static_cast<size_t>(soundType);
  if (index >= audioClips.size())
    throw std::out_of_range("SoundManager: no clip for SoundType " + std::to_string(index) + " in audioClips");
  engine::AudioSource& se = Source(SEAudioSource, "SEAudioSource");
  se.clip = audioClips[index];
  se.Play();
}

void SoundManager::PlaySound(const std::string& key) {
  if (!SoundEffectOn()) return;
  const engine::AudioClip* clip = FindClip(key);
  if (!clip) {
    engine::log::Error("AudioClip:" + key + "が見つかりません");
    return;
  }
  Source(SEAudioSource, "SEAudioSource").PlayOneShot(*clip);
}

void SoundManager::StopSESource() { Source(SEAudioSource, "SEAudioSource").Stop(); }

void SoundManager::PlayMusicWithVolume(const std::string& clipName, float volume, bool loop) {
  engine::AudioSource& bgm = Source(BGMAudioSource, "BGMAudioSource");
  const engine::AudioClip* clip = FindClip(clipName);
  bgm.clip = clip ? *clip : engine::AudioClip();
  bgm.SetVolume(volume);
  bgm.loop = loop;
  bgm.Stop();
  // Makes the saved track number of each running fade stale, so none of them changes the volume
  // set above.
  ++musicTrack_;
  bgm.Play();
}

void SoundManager::SetMusicVolume(float volume) { Source(BGMAudioSource, "BGMAudioSource").SetVolume(volume); }

void SoundManager::SetMusicVolumeFade(float volume, Callback onFinish) { StartRoutine(VolumeUpdate(volume, std::move(onFinish))); }

void SoundManager::StopMusic() { Source(BGMAudioSource, "BGMAudioSource").Stop(); }

void SoundManager::StopMusicWithFade(Callback onFinish) {
  // The track number is captured at the call, so music started during the fade is not stopped by
  // it; onFinish still runs.
  StartRoutine(VolumeUpdate(0, [this, track = musicTrack_, onFinish = std::move(onFinish)] {
    if (track == musicTrack_) StopMusic();
    if (onFinish) onFinish();
  }));
}

// A coroutine that outlives the call starting it, so it takes the callback by value.
engine::Routine SoundManager::VolumeUpdate(float volume, Callback onFinish) {
  constexpr float kStep = 0.01f;
  // Looks the source up again at each use, since the reference may have emptied while the routine
  // was suspended; Source then throws instead of a null being dereferenced.
  auto music = [this]() -> engine::AudioSource& { return Source(BGMAudioSource, "BGMAudioSource"); };
  const std::uint64_t track = musicTrack_;
  auto same = [this, track] { return track == musicTrack_; };
  float target = volume;
  // Volumes equal in whole hundredths skip the stepping: from 0.5 to 0.504 both give 50, and the
  // target is set directly below.
  if (Hundredths(target) != Hundredths(music().volume())) {
    if (music().volume() <= target) {
      // Capped before the loop, so a request for 1.5 fades up to 1; the downward branch likewise
      // stops at 0.
      target = std::min(target, 1.f);
      while (same() && music().volume() < target) {
        music().SetVolume(music().volume() + kStep);
        co_await engine::NextFrame();
      }
    } else {
      target = std::max(target, 0.f);
      while (same() && music().volume() > target) {
        music().SetVolume(music().volume() - kStep);
        co_await engine::NextFrame();
      }
    }
  }
  // Removes the overshoot of the last step: from 0.2 to 0.255 the loop ends near 0.26, and this
  // sets 0.255. A superseded fade skips it.
  if (same()) music().SetVolume(target);
  if (onFinish) onFinish();
}

void RegisterSoundManagerTypes() {
  engine::RegisterEnum<SoundType>(
      "SoundType",
      {{"Done", SoundType::Done}, {"GetItem", SoundType::GetItem}, {"Select", SoundType::Select}, {"GameClear", SoundType::GameClear}});
  engine::RegisterComponent<SoundManager>("SoundManager", [](auto& t) {
    t.Field("audioClips", &SoundManager::audioClips);
    t.Field("eachClips", &SoundManager::eachClips);
    t.Field("SEAudioSource", &SoundManager::SEAudioSource);
    t.Field("BGMAudioSource", &SoundManager::BGMAudioSource);
    // PlaySound is overloaded, so the cast selects the version taking a clip name.
    t.Method("PlaySound", static_cast<void (SoundManager::*)(const std::string&)>(&SoundManager::PlaySound));
    t.Method("StopMusic", &SoundManager::StopMusic);
  });
}

}  // namespace game
