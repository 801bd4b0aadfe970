/*
 * Checks every non-empty SoundKey of the EventData rules in two steps: first against the clip
 * names in the sound manager prefab's object tree, then against the audio files under
 * Resources/Audio.
 */
#include <set>
#include <string>

#include "game/data/EventDataCsv.h"
#include "game/services/SoundManager.h"
#include "game/tools/check/Checks.h"

namespace game::check {
namespace {

constexpr const char* kSoundManagerTemplate = "Prefabs/SoundManager.json";

// The clip names the sound manager prefab lists in eachClips.
std::set<std::string> EachClips(const JsonFile& prefab) {
  std::set<std::string> clips;
  prefab.ForEach<SoundManager>([&](const engine::GameObject&, const SoundManager& manager) {
    for (const engine::AudioClip& clip : manager.eachClips) clips.insert(clip.name());
  });
  return clips;
}

bool ClipFileExists(const Content& content, const std::string& clip) {
  return content.ResourceExists("Audio/" + clip + ".ogg") || content.ResourceExists("Audio/" + clip + ".wav");
}

}  // namespace

void CheckSounds(const Content& content, Findings& findings) {
  auto prefab = content.templates.find(kSoundManagerTemplate);
  // If the prefab is missing or didn't load, the set is empty, so each rule with a SoundKey is
  // reported as not listed.
  const std::set<std::string> clips = prefab == content.templates.end() ? std::set<std::string>() : EachClips(prefab->second);
  const TableLines& lines = content.tables.at("EventData");
  const auto& rules = EventDataCsv::GetCsv().All();
  for (size_t i = 0; i < rules.size(); ++i) {
    const std::string& key = rules[i]->SoundKey;
    if (key.empty()) continue;
    const std::string what = "rule " + rules[i]->Id() + ": SoundKey \"" + key + "\"";
    // The file is looked for only once the key is listed, so a rule gets one finding at most; an
    // .ogg or a .wav is enough.
    if (!clips.contains(key))
      findings.Error(lines.file, lines.LineOf(i),
                     what + " is not in the eachClips of Resources/" + kSoundManagerTemplate);
    else if (!ClipFileExists(content, key))
      findings.Error(lines.file, lines.LineOf(i), what + " has no clip file Resources/Audio/" + key + ".ogg or .wav");
  }
}

}  // namespace game::check
