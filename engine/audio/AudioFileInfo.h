#pragma once
// Reads the header of a WAV or Ogg Vorbis file: channels, sample rate and
// length, without decoding the sound. Used to check a clip's file when it is
// loaded and to know when a sound played without a device has ended.

#include <string_view>
#include <stdexcept>

namespace engine {

class AudioFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct AudioFileInfo {
  int channels = 0;
  int sampleRate = 0;
  double length = 0;  // seconds
};

// The header of the file `bytes` named `name`. Throws AudioFileError naming
// it and saying what is wrong when it is neither a WAV nor an Ogg Vorbis file.
AudioFileInfo ReadAudioFileInfo(std::string_view bytes, std::string_view name);

}  // namespace engine
