/*
 * Turns play requests for sources into sounds on mixer channels. Play and PlayOneShot go through
 * Start, which asks Decode for the clip's samples and hands the voice to StartWaiting; that puts
 * it on a channel if the samples are ready. Otherwise the voice stays waiting, and Update, which
 * has to be called regularly, tries again. Voices remember a channel and a serial number, and
 * Alive compares that serial with channelSerial_ before a channel is touched, since channels are
 * reused. Only decoding jobs run on the worker; they share nothing but the Decoded record.
 */
#include "engine/platform/sdl/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/BackgroundWorker.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlRuntime.h"

namespace engine::platform {

bool AudioDeviceDisabled() {
  // The hint, else the environment variable of the same name.
  const char* driver = SDL_GetHint(SDL_HINT_AUDIODRIVER);
  return driver && SDL_strcmp(driver, "dummy") == 0;
}

namespace sdl {
namespace {

constexpr int kInitialChannels = 16;
// Clips at least this long are decoded on the worker.
constexpr double kDecodeAheadSeconds = 1.0;

// Out of range volumes are clamped: with a maximum of 128, 0.5 gives 64 and 1.5 gives 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlMixerBackend::Decoded::~Decoded() {
  if (chunk) Mix_FreeChunk(chunk);
}

SdlMixerBackend::SdlMixerBackend() {
  // Already running when opened through OpenAudioDevice.
  if (!SdlRuntime::Instance().Require(SDL_INIT_AUDIO)) throw AudioDeviceError(std::string("no audio: ") + SDL_GetError());
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::string reason = Mix_GetError();
    Mix_Quit();
    throw AudioDeviceError("cannot open the sound device: " + reason);
  }
  // One entry per mixer channel. Zero matches no started voice, because serials begin at 1.
  channelSerial_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
}

SdlMixerBackend::~SdlMixerBackend() {
  // Decoding needs the open device: let running decodes finish first.
  BackgroundWorker::Shared().Drain();
  Mix_HaltChannel(-1);
  // The chunks are freed while the device is still open, and after every channel has stopped
  // reading them.
  decoded_.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

AudioSourceId SdlMixerBackend::AddSource(const std::string& label, float volume) {
  return sources_.Add({label, volume, {}, {}});
}

void SdlMixerBackend::RemoveSource(AudioSourceId source) {
  // Without this the voices would be forgotten while their channels played on.
  Stop(source);
  sources_.Remove(source);
}

// A source has one sound of its own, so the old one is halted even if the new clip turns out not
// to be playable.
void SdlMixerBackend::Play(AudioSourceId id, const AudioClipData& clip, bool loop) {
  Source* source = sources_.Find(id);
  if (!source) return;
  Halt(source->own);
  source->own = Start(*source, clip, 1, loop);
}

void SdlMixerBackend::PlayOneShot(AudioSourceId id, const AudioClipData& clip, float volumeScale) {
  Source* source = sources_.Find(id);
  if (!source) return;
  // Finished voices are dropped here, which keeps the list from growing with every shot.
  std::erase_if(source->oneShots, [this](const Voice& v) { return !Alive(v); });
  Voice voice = Start(*source, clip, volumeScale, false);
  if (Alive(voice)) source->oneShots.push_back(voice);
}

// Also drops voices still waiting for their clip, so they do not start later.
void SdlMixerBackend::Stop(AudioSourceId id) {
  Source* source = sources_.Find(id);
  if (!source) return;
  Halt(source->own);
  for (auto& v : source->oneShots) Halt(v);
  source->oneShots.clear();
}

// Waiting voices have no channel yet and pick up the new volume when they start. A one-shot keeps
// its own scale: volume 0.5 with scale 0.5 sets 32 of 128.
void SdlMixerBackend::SetVolume(AudioSourceId id, float volume) {
  Source* source = sources_.Find(id);
  if (!source) return;
  source->volume = volume;
  if (Alive(source->own) && source->own.channel >= 0) Mix_Volume(source->own.channel, MixerVolume(volume));
  for (auto& v : source->oneShots)
    if (Alive(v) && v.channel >= 0) Mix_Volume(v.channel, MixerVolume(volume * v.scale));
}

// One-shots do not count.
bool SdlMixerBackend::IsPlaying(AudioSourceId id) const {
  const Source* source = sources_.Find(id);
  return source && Alive(source->own);
}

void SdlMixerBackend::Prepare(const AudioClipData& clip) {
  if (clip.IsPlayable()) Decode(clip);
}

void SdlMixerBackend::SetPaused(bool paused) {
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

void SdlMixerBackend::Update() {
  for (auto& [id, source] : sources_) {
    StartWaiting(source, source.own);
    for (auto& v : source.oneShots) StartWaiting(source, v);
  }
}

float SdlMixerBackend::ChannelVolume(AudioSourceId id) const {
  const Source* source = sources_.Find(id);
  if (!source || !Alive(source->own) || source->own.channel < 0) return 0;
  return static_cast<float>(Mix_Volume(source->own.channel, -1)) / MIX_MAX_VOLUME;
}

// Short clips are decoded here and now; long ones are handed to the worker.
std::shared_ptr<SdlMixerBackend::Decoded> SdlMixerBackend::Decode(const AudioClipData& clip) {
  // The slot is returned whether its decoding is done, still running or failed, so a file is tried
  // only once.
  auto& slot = decoded_[clip.file];
  if (slot) return slot;
  slot = std::make_shared<Decoded>();
  // Everything is captured by value, as the job may run after the caller's clip is gone.
  auto job = [decoded = slot, content = clip.content, file = clip.file, path = clip.path] {
    std::optional<std::string> bytes;
    try {
      if (content) bytes = content->Read(file);
    } catch (const platform::ContentPathError&) {
    }
    if (bytes) decoded->chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (!decoded->chunk)
      decoded->error = "audio clip \"" + path + "\": cannot decode " + file + ": " +
                       (bytes ? Mix_GetError() : "cannot be read, it stays silent");
    decoded->unread = !bytes;
    // Set last: it publishes chunk, error and unread to the other thread, which must not read them
    // before seeing done.
    decoded->done = true;
  };
  if (clip.length >= kDecodeAheadSeconds) {
    BackgroundWorker::Shared().Run(job);
  } else {
    job();
  }
  return slot;
}

// A short clip comes back already on a channel, a long one usually still waiting. The empty voice
// for an unplayable clip is not alive.
SdlMixerBackend::Voice SdlMixerBackend::Start(const Source& source, const AudioClipData& clip, float scale, bool loop) {
  if (!clip.IsPlayable()) return {};
  Voice voice{-1, 0, scale, loop, clip};
  Decode(clip);
  StartWaiting(source, voice);
  return voice;
}

// Starts a voice whose clip has been decoded since it was asked for.
void SdlMixerBackend::StartWaiting(const Source& source, Voice& voice) {
  if (!voice.waitingFor) return;
  std::shared_ptr<Decoded> decoded = Decode(*voice.waitingFor);
  if (!decoded->done) return;
  // Copied first, since the reset destroys the clip that holds it.
  const std::string path = voice.waitingFor->path;
  voice.waitingFor.reset();
  if (!decoded->chunk) {
    if (!decoded->error.empty()) {  // once per clip
      if (decoded->unread)
        log::Warning(std::exchange(decoded->error, ""));
      else
        log::Error(std::exchange(decoded->error, ""));
    }
    return;
  }
  const int channel = FreeChannel();
  // The volume is set before the channel starts, so no sample plays louder.
  Mix_Volume(channel, MixerVolume(source.volume * voice.scale));
  if (Mix_PlayChannel(channel, decoded->chunk, voice.loop ? -1 : 0) < 0) {
    log::Error("audio clip \"" + path + "\" on " + source.label + ": " + Mix_GetError());
    return;
  }
  voice.channel = channel;
  // Suppose a voice with serial 7 ends on channel 3 and another starts there with serial 8. Alive
  // then finds 8 instead of 7 for the first, so halting it cannot cut off the second.
  voice.serial = nextSerial_++;
  channelSerial_[static_cast<size_t>(channel)] = voice.serial;
}

bool SdlMixerBackend::Alive(const Voice& voice) const {
  if (voice.waitingFor) return true;
  return voice.channel >= 0 && channelSerial_[static_cast<size_t>(voice.channel)] == voice.serial &&
         Mix_Playing(voice.channel) != 0;
}

void SdlMixerBackend::Halt(Voice& voice) {
  if (!voice.waitingFor && Alive(voice)) Mix_HaltChannel(voice.channel);
  voice = {};
}

int SdlMixerBackend::FreeChannel() {
  const int count = static_cast<int>(channelSerial_.size());
  for (int channel = 0; channel < count; ++channel)
    if (Mix_Playing(channel) == 0) return channel;
  // With all 16 channels busy the mixer grows to 32, and channel 16, the first new one, is
  // returned. The serial table grows along with it.
  channelSerial_.resize(static_cast<size_t>(Mix_AllocateChannels(count * 2)), 0);
  return count;
}

}  // namespace sdl
}  // namespace engine::platform
