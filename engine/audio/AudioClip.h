#pragma once
// Named sound clips: OGG Vorbis or WAV files under content/Resources/.
// A clip is given by name ("door_bell" is Audio/door_bell.ogg or .wav) or
// by resource path ("Music/title"); its name is the file name without folder
// and extension. Clips are looked up once per file and shared; a clip whose
// file is missing or unreadable is logged once and plays nothing.
//
// In scene data a clip field holds the name or path: "clip": "door_bell".

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/AudioBackend.h"
#include "engine/scene/FieldTraits.h"

namespace engine {

class AudioClip {
 public:
  AudioClip() = default;  // no clip: plays silence

  // `usedBy` (a file and field, say) is added to the message when the file
  // is missing.
  static AudioClip Load(std::string_view nameOrPath, std::string_view usedBy = {});

  // What back ends play; an empty clip's for no clip.
  const AudioClipData& data() const;
  const std::string& name() const { return data().name; }
  const std::string& path() const { return data().path; }
  // The sound file in the content; empty for no clip or a missing one.
  const std::string& file() const { return data().file; }
  double length() const { return data().length; }
  // A clip with a readable file.
  bool IsPlayable() const { return data().IsPlayable(); }
  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const AudioClip& other) const { return data_ == other.data_; }

 private:
  explicit AudioClip(std::shared_ptr<const AudioClipData> data) : data_(std::move(data)) {}
  std::shared_ptr<const AudioClipData> data_;
};

template <>
struct FieldTraits<AudioClip> : NoRemap {
  static void Read(AudioClip& out, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace engine
