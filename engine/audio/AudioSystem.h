#pragma once
// The engine's audio: owns the back end that AudioSource components play
// through, and steps it once per frame.
//
//   engine.AddSystem<engine::AudioSystem>();                                   // device, or recorder when headless
//   engine.AddSystem<engine::AudioSystem>(engine::AudioSystem::Output::Recording);  // tests, scripted runs
//
// Automatic output records without playing when the platform's sound is
// off (SDL_AUDIODRIVER is "dummy"); otherwise it opens the sound device
// without holding up the first frame (see DeferredAudioBackend), and a
// machine without one runs silently (recording) after one warning.

#include <memory>

#include "engine/core/System.h"
#include "engine/platform/AudioBackend.h"

namespace engine {

class RecordingAudioBackend;

class AudioSystem : public System {
 public:
  enum class Output { Automatic, Device, Recording };

  explicit AudioSystem(Output output = Output::Automatic);
  // Plays through the given back end.
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
  ~AudioSystem() override;

  // The audio system of the running engine, or nullptr.
  static AudioSystem* Current();

  AudioBackend& Backend() { return *backend_; }
  // The recorder when sounds are recorded rather than played (also once a
  // sound device has failed to open), else nullptr.
  RecordingAudioBackend* Recorder() const;

  void BeginFrame(SystemHost&) override { backend_->Update(); }
  // In the background every sound pauses, and goes on when the game is back.
  void OnAppEvent(AppEvent event) override;

 private:
  std::unique_ptr<AudioBackend> backend_;
};

}  // namespace engine
