// The desktop's sound device: SDL's audio started on the main thread, the
// mixer opened on the caller's thread.

#include <SDL.h>

#include <string>

#include "engine/platform/AudioDevice.h"
#include "engine/platform/sdl/SdlMixerBackend.h"
#include "engine/platform/sdl/SdlRuntime.h"

namespace engine::platform {

void StartAudio() {
  if (!sdl::SdlRuntime::Instance().Require(SDL_INIT_AUDIO))
    throw AudioDeviceError(std::string("no audio: ") + SDL_GetError());
}

std::unique_ptr<AudioBackend> OpenAudioDevice() {
  // Opened on a thread SDL did not create: SDL's data for this thread (its
  // error text) is freed when done, or it would outlive the thread.
  struct ThreadData {
    ~ThreadData() { SDL_TLSCleanup(); }
  } threadData;
  return std::make_unique<sdl::SdlMixerBackend>();
}

}  // namespace engine::platform
