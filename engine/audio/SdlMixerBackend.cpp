/*
 * Plays clips on SDL_mixer channels, with one own voice and a list of one-shots per source.
 * Channels are reused, so a voice pairs its channel with a serial number, and Alive checks both
 * before a channel is halted or changed through an existing voice. Start decodes the clip through
 * the chunks_ cache, takes a free channel and stamps it with the serial. The constructor throws
 * AudioDeviceError when SDL audio or the device cannot be opened.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kInitialChannels = 16;

// Maps 0 to 1 onto SDL_mixer's integer range up to 128: 0.5 gives 64 and 1.5 is clamped to 128.
// The clamp also keeps out negative values, which Mix_Volume takes as a query.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

}  // namespace

void SdlMixerBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SdlMixerBackend::SdlMixerBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw AudioDeviceError(std::string("no audio: ") + SDL_GetError());
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // Copied before the shutdown calls below, which may replace SDL's error text.
    std::string reason = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw AudioDeviceError("cannot open the sound device: " + reason);
  }
  // The size of channelSerial_ serves as the channel count, so it must follow each
  // Mix_AllocateChannels.
  channelSerial_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
}

SdlMixerBackend::~SdlMixerBackend() {
  // Channels stop before their chunks are freed, and chunks are freed while the mixer is still
  // open.
  Mix_HaltChannel(-1);
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioSourceId SdlMixerBackend::AddSource(const std::string& label, float volume) {
  AudioSourceId id = nextId_++;
  sources_[id] = {label, volume, {}, {}};
  return id;
}

void SdlMixerBackend::RemoveSource(AudioSourceId source) {
  Stop(source);
  sources_.erase(source);
}

void SdlMixerBackend::Play(AudioSourceId id, const AudioClip& clip, bool loop) {
  Source* source = Find(id);
  if (!source) return;
  // The old sound stops even when the new clip cannot start; the source then holds the empty voice
  // Start returned.
  Halt(source->own);
  source->own = Start(*source, clip, 1, loop);
}

void SdlMixerBackend::PlayOneShot(AudioSourceId id, const AudioClip& clip, float volumeScale) {
  Source* source = Find(id);
  if (!source) return;
  // Nothing reports a finished one-shot, so dead voices are dropped here to keep the list from
  // growing.
  std::erase_if(source->oneShots, [this](const Voice& v) { return !Alive(v); });
  Voice voice = Start(*source, clip, volumeScale, false);
  if (voice.channel >= 0) source->oneShots.push_back(voice);
}

void SdlMixerBackend::Stop(AudioSourceId id) {
  Source* source = Find(id);
  if (!source) return;
  Halt(source->own);
  for (auto& v : source->oneShots) Halt(v);
  source->oneShots.clear();
}

void SdlMixerBackend::SetVolume(AudioSourceId id, float volume) {
  Source* source = Find(id);
  if (!source) return;
  source->volume = volume;
  if (Alive(source->own)) Mix_Volume(source->own.channel, MixerVolume(volume));
  for (auto& v : source->oneShots)
    if (Alive(v)) Mix_Volume(v.channel, MixerVolume(volume * v.scale));
}

bool SdlMixerBackend::IsPlaying(AudioSourceId id) const {
  auto it = sources_.find(id);
  return it != sources_.end() && Alive(it->second.own);
}

float SdlMixerBackend::ChannelVolume(AudioSourceId id) const {
  auto it = sources_.find(id);
  if (it == sources_.end() || !Alive(it->second.own)) return 0;
  // A volume of -1 only reads the channel's current value.
  return static_cast<float>(Mix_Volume(it->second.own.channel, -1)) / MIX_MAX_VOLUME;
}

Mix_Chunk* SdlMixerBackend::Decoded(const AudioClip& clip) {
  const std::string key = clip.file().string();
  auto it = chunks_.find(key);
  if (it == chunks_.end()) {
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (!chunk) log::Error("audio clip \"" + clip.path() + "\": cannot decode " + key + ": " + Mix_GetError());
    // A failed decode is cached as null too, so a bad file is tried and logged once rather than at
    // each play.
    it = chunks_.emplace(key, chunk).first;
  }
  return it->second.get();
}

SdlMixerBackend::Voice SdlMixerBackend::Start(const Source& source, const AudioClip& clip, float scale, bool loop) {
  if (!clip.IsPlayable()) return {};
  Mix_Chunk* chunk = Decoded(clip);
  if (!chunk) return {};
  Voice voice{FreeChannel(), nextSerial_++, scale};
  // The volume is set before the channel starts, so no sample plays louder.
  Mix_Volume(voice.channel, MixerVolume(source.volume * scale));
  // A loop count of -1 repeats without end; 0 plays the clip once.
  if (Mix_PlayChannel(voice.channel, chunk, loop ? -1 : 0) < 0) {
    log::Error("audio clip \"" + clip.path() + "\" on " + source.label + ": " + Mix_GetError());
    return {};
  }
  channelSerial_[static_cast<size_t>(voice.channel)] = voice.serial;
  return voice;
}

bool SdlMixerBackend::Alive(const Voice& voice) const {
  // If a voice with serial 7 finished on channel 3 and a newer one with serial 12 took that
  // channel, the old voice no longer matches and cannot halt the new sound or change its volume.
  return voice.channel >= 0 && channelSerial_[static_cast<size_t>(voice.channel)] == voice.serial &&
         Mix_Playing(voice.channel) != 0;
}

void SdlMixerBackend::Halt(Voice& voice) {
  if (Alive(voice)) Mix_HaltChannel(voice.channel);
  voice = {};
}

int SdlMixerBackend::FreeChannel() {
  const int count = static_cast<int>(channelSerial_.size());
  for (int channel = 0; channel < count; ++channel)
    if (Mix_Playing(channel) == 0) return channel;
  // With all channels busy the number doubles, say from 16 to 32, and the first new one, index 16,
  // is returned.
  channelSerial_.resize(static_cast<size_t>(Mix_AllocateChannels(count * 2)), 0);
  return count;
}

SdlMixerBackend::Source* SdlMixerBackend::Find(AudioSourceId id) {
  auto it = sources_.find(id);
  return it == sources_.end() ? nullptr : &it->second;
}

}  // namespace engine
