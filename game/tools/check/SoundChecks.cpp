/*
 * Follows a rule's SoundKey in two steps, first to the clip list in the sound manager template and
 * then to the audio file. A rule gets at most one finding, since the file is looked for only when
 * the list has the key.
 */
#include <set>
#include <string>

#include "game/data/EventDataCsv.h"
#include "game/tools/check/Checks.h"
#include "game/tools/SceneJson.h"

namespace game::check {
namespace {

constexpr const char* kSoundManagerTemplate = "Prefabs/SoundManager.json";

// The clip names the sound manager prefab lists in eachClips.
std::set<std::string> EachClips(const JsonFile& prefab) {
  std::set<std::string> clips;
  // Should the template hold several such components, their clips end up in one set.
  ForEachComponent(prefab.data, "SoundManager", [&](const nlohmann::json&, const nlohmann::json& component) {
    const auto each = component.find("eachClips");
    if (each == component.end() || !each->is_array()) return;
    for (const nlohmann::json& clip : *each)
      if (clip.is_string()) clips.insert(clip.get<std::string>());
  });
  return clips;
}

bool ClipFileExists(const Content& content, const std::string& clip) {
  // Either format will do, so "door" needs only one of Audio/door.ogg and Audio/door.wav.
  return content.ResourceExists("Audio/" + clip + ".ogg") || content.ResourceExists("Audio/" + clip + ".wav");
}

}  // namespace

void CheckSounds(const Content& content, Findings& findings) {
  auto prefab = content.templates.find(kSoundManagerTemplate);
  // Without the template the set is empty, so each rule with a sound key is reported rather than
  // passed over.
  const std::set<std::string> clips = prefab == content.templates.end() ? std::set<std::string>() : EachClips(prefab->second);
  const TableLines& lines = content.tables.at("EventData");
  const auto& rules = EventDataCsv::GetCsv().All();
  for (size_t i = 0; i < rules.size(); ++i) {
    const std::string& key = rules[i]->SoundKey;
    if (key.empty()) continue;
    const std::string what = "rule " + rules[i]->Id() + ": SoundKey \"" + key + "\"";
    if (!clips.contains(key))
      findings.Error(lines.file, lines.LineOf(i),
                     what + " is not in the eachClips of Resources/" + kSoundManagerTemplate);
    else if (!ClipFileExists(content, key))
      findings.Error(lines.file, lines.LineOf(i), what + " has no clip file Resources/Audio/" + key + ".ogg or .wav");
  }
}

}  // namespace game::check
