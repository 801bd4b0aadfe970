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

// Opens the sound device. Throws AudioDeviceError with the system's reason.
// Can take a while (or fail slowly): callers open it off the frame, on a
// thread of their own.
std::unique_ptr<AudioBackend> OpenAudioDevice();

}  // namespace platform
}  // namespace engine
