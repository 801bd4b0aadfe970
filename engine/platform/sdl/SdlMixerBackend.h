#pragma once
// Plays sounds on the sound device through SDL_mixer. Each sound takes a
// mixer channel of its own (the channel count grows when all are busy).
// Clips are decoded once and kept until the back end closes: short ones on
// first use, long ones (music) on the background worker, so that the frame
// never waits for them; a long clip played before it is decoded starts as
// soon as it is (it counts as playing meanwhile).

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AudioBackend.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/AudioSourceTable.h"

struct Mix_Chunk;

namespace engine::platform::sdl {

class SdlMixerBackend : public AudioBackend {
 public:
  // Opens the sound device (starting SDL's audio first if need be: on the
  // main thread then); throws AudioDeviceError with SDL's reason. A device
  // that fails to open leaves SDL's audio subsystem to be stopped at exit:
  // stopping it waits for SDL's device-watch thread.
  SdlMixerBackend();
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  AudioSourceId AddSource(const std::string& label, float volume) override;
  void RemoveSource(AudioSourceId source) override;
  void Play(AudioSourceId source, const AudioClipData& clip, bool loop) override;
  void PlayOneShot(AudioSourceId source, const AudioClipData& clip, float volumeScale) override;
  void Stop(AudioSourceId source) override;
  void SetVolume(AudioSourceId source, float volume) override;
  bool IsPlaying(AudioSourceId source) const override;
  void Prepare(const AudioClipData& clip) override;
  void Update() override;
  void SetPaused(bool paused) override;

  // The mixer volume (0..1) of the source's own sound, for tests; 0 when silent.
  float ChannelVolume(AudioSourceId source) const;

 private:
  // A clip's samples in the device's format, decoded once.
  struct Decoded {
    std::atomic<bool> done{false};
    Mix_Chunk* chunk = nullptr;  // null when decoding failed
    std::string error;
    bool unread = false;  // the content gave no bytes (a file fetched on demand, offline): a warning
    ~Decoded();
  };
  // A sound on a channel, or waiting for its clip to be decoded. The channel
  // may since have been taken by another sound: each start stamps the
  // channel with a new serial number.
  struct Voice {
    int channel = -1;
    std::uint64_t serial = 0;
    float scale = 1;
    bool loop = false;
    std::optional<AudioClipData> waitingFor;
  };
  struct Source {
    std::string label;
    float volume = 1;
    Voice own;
    std::vector<Voice> oneShots;
  };

  std::shared_ptr<Decoded> Decode(const AudioClipData& clip);
  Voice Start(const Source& source, const AudioClipData& clip, float scale, bool loop);
  void StartWaiting(const Source& source, Voice& voice);
  bool Alive(const Voice& voice) const;
  void Halt(Voice& voice);
  int FreeChannel();

  AudioSourceTable<Source> sources_;
  std::map<std::string, std::shared_ptr<Decoded>> decoded_;  // by file
  std::vector<std::uint64_t> channelSerial_;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace engine::platform::sdl
