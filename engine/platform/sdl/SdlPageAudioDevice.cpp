// The sound device in a browser (the web port): the page's audio context
// belongs to its main thread, so the mixer opens there, in StartAudio, and
// the opener's thread only takes it over. The context starts muted until
// the first touch or click (the browser's rule); SDL resumes it then.

#include <SDL.h>

#include <mutex>
#include <string>

#include "engine/platform/AudioDevice.h"
#include "engine/platform/sdl/SdlMixerBackend.h"
#include "engine/platform/sdl/SdlRuntime.h"

namespace engine::platform {
namespace {

std::mutex gMutex;
std::unique_ptr<AudioBackend> gOpened;

}  // namespace

void StartAudio() {
  if (!sdl::SdlRuntime::Instance().Require(SDL_INIT_AUDIO))
    throw AudioDeviceError(std::string("no audio: ") + SDL_GetError());
  auto opened = std::make_unique<sdl::SdlMixerBackend>();
  std::lock_guard lock(gMutex);
  gOpened = std::move(opened);
}

std::unique_ptr<AudioBackend> OpenAudioDevice() {
  std::lock_guard lock(gMutex);
  if (!gOpened) throw AudioDeviceError("the sound device was not opened on the page's thread");
  return std::move(gOpened);
}

}  // namespace engine::platform
