/*
 * Connects a scene component to a source in the audio back end. Registration is lazy: Backend()
 * adds the source on first need and caches the back end and the id. Stop, SetVolume and IsPlaying
 * use only that cached pointer, so they never register a source. OnDestroy removes the source and
 * clears the pointer.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <atomic>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// backend_ and id_ keep their defaults, so the copy registers a source of its own. With a shared
// id, destroying one object would remove the other's source.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), loop(other.loop), playOnAwake(other.playOnAwake), volume_(other.volume_) {}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  if (backend_) backend_->SetVolume(id_, volume_);
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  if (AudioBackend* backend = Backend()) backend->Play(id_, clip.data(), loop);
}

void AudioSource::Stop() {
  if (backend_) backend_->Stop(id_);
}

bool AudioSource::IsPlaying() const { return backend_ && backend_->IsPlaying(id_); }

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  if (!CanPlay("PlayOneShot")) return;
  if (AudioBackend* backend = Backend()) backend->PlayOneShot(id_, oneShot.data(), std::max(0.f, volumeScale));
}

void AudioSource::Awake() {
  // Scene data writes volume_ directly, without SetVolume, so a value of 1.5 is brought down to 1
  // here, before Backend() passes it on.
  volume_ = std::clamp(volume_, 0.f, 1.f);
  if (clip.IsPlayable())
    if (AudioBackend* backend = Backend()) backend->Prepare(clip.data());
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  if (backend_) backend_->RemoveSource(id_);
  backend_ = nullptr;
}

AudioBackend* AudioSource::Backend() {
  if (backend_) return backend_;
  AudioSystem* system = AudioSystem::Current();
  if (!system) {
    // One flag serves all sources, so the warning appears once per process. The null result is not
    // cached, so a system added later is found on the next call.
    static std::atomic<bool> warned{false};
    if (!warned.exchange(true)) log::Warning("AudioSource: the engine has no AudioSystem; nothing is played");
    return nullptr;
  }
  backend_ = &system->Backend();
  id_ = backend_->AddSource(gameObject().Path(), volume_);
  return backend_;
}

bool AudioSource::CanPlay(const char* what) {
  if (IsActiveAndEnabled()) return true;
  log::Warning(std::string("AudioSource on ") + gameObject().Path() + ": " + what + " while inactive or disabled is ignored");
  return false;
}

void RegisterAudioSourceTypes() {
  RegisterComponent<AudioSource>("AudioSource", [](ComponentType<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip);
    t.Field("volume", &AudioSource::volume_);
    t.Field("loop", &AudioSource::loop);
    t.Field("playOnAwake", &AudioSource::playOnAwake);
    t.Method("Play", &AudioSource::Play);
    t.Method("Stop", &AudioSource::Stop);
  });
}

}  // namespace engine

