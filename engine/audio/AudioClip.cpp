/*
 * Turns a clip name, a resource path or a scene-data value into a shared AudioClip handle. A scene
 * field reaches Load through FieldTraits::Read. Load completes the path and looks it up in one
 * process-wide library, and the file's header is read only on the first request. Later requests
 * for the same path get the same data object, so handles compare equal by pointer.
 */
#include "engine/audio/AudioClip.h"

#include <map>
#include <mutex>
#include <optional>

#include "engine/audio/AudioFileInfo.h"
#include "engine/core/Log.h"
#include "engine/platform/ResourceStore.h"

namespace engine {
namespace {

constexpr std::string_view kClipFolder = "Audio/";

struct ClipLibrary {
  std::mutex mutex;
  // By resource root and path, so that engines over other content folders
  // (tests) never see each other's clips.
  std::map<std::string, std::shared_ptr<const AudioClipData>> clips;
};

ClipLibrary& Library() {
  static ClipLibrary library;
  return library;
}

// "door_bell" becomes "Audio/door_bell"; "Music/title" has a slash and stays as it is.
std::string ResourcePathOf(std::string_view nameOrPath) {
  std::string path(nameOrPath);
  if (path.find('/') == std::string::npos) path = std::string(kClipFolder) + path;
  return path;
}

// A path without a sound extension is tried as .ogg first, so the OGG file wins when both exist.
std::optional<std::string> FindSoundFile(const ResourceStore& store, const std::string& path) {
  const auto extension = std::filesystem::path(path).extension();
  if (extension == ".ogg" || extension == ".wav") return store.Find(path);
  if (auto ogg = store.Find(path + ".ogg")) return ogg;
  return store.Find(path + ".wav");
}

// Finds the clip's file and checks its header; logs what is wrong otherwise.
std::shared_ptr<const AudioClipData> ReadClip(const ResourceStore& store, std::string path, std::string_view usedBy) {
  auto data = std::make_shared<AudioClipData>();
  data->name = std::filesystem::path(path).stem().string();
  data->path = std::move(path);
  try {
    auto file = FindSoundFile(store, data->path);
    if (!file) throw AudioFileError("no " + data->path + ".ogg or .wav in " + store.Locate(""));
    // A bad header throws here, before `file` and `content` are set, so the clip keeps its name
    // and path but has no file.
    data->length = ReadAudioFileInfo(store.Read(*file), store.Locate(*file)).length;
    data->file = store.ContentPathOf(*file);
    data->content = store.Files();
  } catch (const std::exception& e) {
    std::string where = usedBy.empty() ? "" : " (" + std::string(usedBy) + ")";
    log::Error("audio clip \"" + data->path + "\"" + where + ": " + e.what());
  }
  return data;
}

}  // namespace

AudioClip AudioClip::Load(std::string_view nameOrPath, std::string_view usedBy) {
  if (nameOrPath.empty()) return {};
  const ResourceStore& store = ResourceStore::Instance();
  std::string path = ResourcePathOf(nameOrPath);
  // Taken before `path` is moved from below.
  const std::string key = store.Locate(path);
  ClipLibrary& library = Library();
  // Held while the file is read too, so two threads asking for one clip cannot both read it.
  std::lock_guard lock(library.mutex);
  // A failed clip fills its slot as well, which is why its error is logged once and the file is
  // not looked for again.
  auto& slot = library.clips[key];
  if (!slot) slot = ReadClip(store, std::move(path), usedBy);
  return AudioClip(slot);
}

const AudioClipData& AudioClip::data() const {
  static const AudioClipData none;
  return data_ ? *data_ : none;
}

void FieldTraits<AudioClip>::Read(AudioClip& out, const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_null()) {
    out = {};
    return;
  }
  if (!j.is_string()) ctx.Fail("expected an audio clip name or path, got " + detail::JsonKind(j));
  std::string usedBy = ctx.File();
  for (const std::string* part : {&ctx.objectPath, &ctx.field})
    if (!part->empty()) usedBy += ": " + *part;
  out = AudioClip::Load(j.get<std::string>(), usedBy);
}

}  // namespace engine
