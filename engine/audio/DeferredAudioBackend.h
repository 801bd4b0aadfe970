#pragma once
// Plays through a back end that takes a while to open (the sound device), so
// that the first frame never waits for it. Once the first frame is out (at
// the second Update) the quick start step runs on the calling thread, then
// the opening on a thread of its own; the calls made meanwhile are kept and
// replayed on the opened back end when it is ready, so no sound asked for is
// lost. When starting or opening fails, they are replayed on the fallback
// instead (a recorder: the game runs silently).
//
// Until then a source counts as playing from its Play to its Stop (or the
// next Play of no clip), as a clip still decoding does on the device.

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/AudioBackend.h"

namespace engine {

class DeferredAudioBackend : public AudioBackend {
 public:
  // What must run on the main thread before opening (starting the sound
  // system); throws (any std::exception) when it cannot.
  using Starter = std::function<void()>;
  // Opens the back end; throws (any std::exception) when it cannot.
  using Opener = std::function<std::unique_ptr<AudioBackend>()>;
  // The back end to use when opening failed for `reason`.
  using Fallback = std::function<std::unique_ptr<AudioBackend>(const std::string& reason)>;

  DeferredAudioBackend(Starter start, Opener open, Fallback fallback);
  // Waits for an opening still under way.
  ~DeferredAudioBackend() override;
  DeferredAudioBackend(const DeferredAudioBackend&) = delete;
  DeferredAudioBackend& operator=(const DeferredAudioBackend&) = delete;

  // The back end the calls go to now; nullptr while it is being opened.
  AudioBackend* Target() const { return target_.get(); }

  AudioSourceId AddSource(const std::string& label, float volume) override;
  void RemoveSource(AudioSourceId source) override;
  void Play(AudioSourceId source, const AudioClipData& clip, bool loop) override;
  void PlayOneShot(AudioSourceId source, const AudioClipData& clip, float volumeScale) override;
  void Stop(AudioSourceId source) override;
  void SetVolume(AudioSourceId source, float volume) override;
  bool IsPlaying(AudioSourceId source) const override;
  void Prepare(const AudioClipData& clip) override;
  void SetPaused(bool paused) override;
  // Starts and begins opening at the second call; takes over the opened back
  // end (or the fallback) once ready, then updates it.
  void Update() override;

 private:
  using Call = std::function<void(AudioBackend&)>;
  // Runs `call` on the target now, or keeps it for the opened back end.
  void Forward(Call call);
  AudioSourceId TargetId(AudioSourceId source) const { return targetIds_.at(source); }
  void BeginOpening();
  void TakeOver();

  Starter start_;
  Opener open_;
  Fallback fallback_;
  int updates_ = 0;
  std::thread opener_;
  std::atomic<bool> opened_{false};
  std::unique_ptr<AudioBackend> openedBackend_;  // written by the opener before `opened_`
  std::string failure_;                          // likewise

  std::unique_ptr<AudioBackend> target_;
  std::vector<Call> pending_;
  AudioSourceId nextId_ = 1;
  std::map<AudioSourceId, AudioSourceId> targetIds_;  // our ids to the target's
  std::map<AudioSourceId, bool> playingMeanwhile_;    // while there is no target
};

}  // namespace engine
