#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <cstring>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend> Recording() {
  return std::make_unique<RecordingAudioBackend>([] { return World::Current() ? World::Current()->Clock() : FrameClock{}; });
}

bool HeadlessAudioDriver() {
  const char* driver = SDL_getenv("SDL_AUDIODRIVER");
  return driver && std::strcmp(driver, "dummy") == 0;
}

std::unique_ptr<AudioBackend> Choose(AudioSystem::Output output) {
  if (output == AudioSystem::Output::Recording) return Recording();
  if (output == AudioSystem::Output::Automatic && HeadlessAudioDriver()) return Recording();
  try {
    return std::make_unique<SdlMixerBackend>();
  } catch (const AudioDeviceError& e) {
    log::Warning(std::string("audio: ") + e.what() + "; the game runs without sound");
    return Recording();
  }
}

}  // namespace

AudioSystem::AudioSystem(Output output) : backend_(Choose(output)) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

AudioSystem::~AudioSystem() = default;

AudioSystem* AudioSystem::Current() {
  SystemHost* engine = SystemHost::Current();
  return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

RecordingAudioBackend* AudioSystem::Recorder() const { return dynamic_cast<RecordingAudioBackend*>(backend_.get()); }

}  // namespace engine
