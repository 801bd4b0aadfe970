/*
 * Chooses the back end once, when the system is constructed, and passes pause and resume on to it.
 * Real output is wrapped in a DeferredAudioBackend, which may end up playing through a recorder,
 * so Recorder has to look inside the wrapper.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/DeferredAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AudioDevice.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend> Recording() {
  // The world is looked up at each reading of the clock, not captured, so the recorder also works
  // with no current world and then gets a default FrameClock.
  return std::make_unique<RecordingAudioBackend>([] { return World::Current() ? World::Current()->Clock() : FrameClock{}; });
}

std::unique_ptr<AudioBackend> Choose(AudioSystem::Output output) {
  if (output == AudioSystem::Output::Recording) return Recording();
  if (output == AudioSystem::Output::Automatic && platform::AudioDeviceDisabled()) return Recording();
  // The last function runs only if starting or opening fails, during a later Update.
  return std::make_unique<DeferredAudioBackend>(platform::StartAudio, platform::OpenAudioDevice,
                                                [](const std::string& reason) {
                                                  log::Warning("audio: " + reason + "; the game runs without sound");
                                                  return Recording();
                                                });
}

}  // namespace

AudioSystem::AudioSystem(Output output) : backend_(Choose(output)) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

AudioSystem::~AudioSystem() = default;

AudioSystem* AudioSystem::Current() {
  SystemHost* engine = SystemHost::Current();
  return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

RecordingAudioBackend* AudioSystem::Recorder() const {
  AudioBackend* backend = backend_.get();
  // Target() is null until the opening is over, and the cast below then gives nullptr.
  if (auto* deferred = dynamic_cast<DeferredAudioBackend*>(backend)) backend = deferred->Target();
  return dynamic_cast<RecordingAudioBackend*>(backend);
}

void AudioSystem::OnAppEvent(AppEvent event) {
  if (event == AppEvent::Background) backend_->SetPaused(true);
  if (event == AppEvent::Foreground) backend_->SetPaused(false);
}

}  // namespace engine
