#pragma once
// The machine's sound device, opened by the platform port.

#include <memory>
#include <stdexcept>

#include "engine/platform/AudioBackend.h"

namespace engine {

class AudioDeviceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace platform {

// Whether the platform is set to play no sound at all (SDL's "dummy" audio
// driver); sounds are then recorded, not played.
bool AudioDeviceDisabled();

// Starts the platform's sound system, on the main thread (it is quick).
// Throws AudioDeviceError with the system's reason.
void StartAudio();

// Opens the sound device once StartAudio has run. Throws AudioDeviceError
// with the system's reason. Can take a while (or fail slowly): callers open
// it on a thread of their own, one opening at a time.
std::unique_ptr<AudioBackend> OpenAudioDevice();

}  // namespace platform
}  // namespace engine
