#pragma once
// A room of scene components over the touch fixture: an event controller
// (with the timing utility that runs its rules), room components added as
// further roots, and readers of what they did: the sounds played, the items
// held, and the texts they would say (the room has no text controller, so a
// text is read from the warning that names it).

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/Template.h"
#include "game/data/ItemCsv.h"
#include "game/scene_events/TouchFixture.h"

namespace game_test {

class RoomTest : public TouchTest {
 protected:
  RoomTest() { WriteResource("Settings", "Id,SoundEffect,MusicVolume\nsettings,True,0.8\n"); }

  // The event controller and the timing utility, then `roots`, over `areas`.
  void BuildRoom(const std::vector<nlohmann::json>& areas, std::vector<nlohmann::json> roots) {
    roots.insert(roots.begin(),
                 {{{"name", "EventController"}, {"components", nlohmann::json::array({{{"type", "EventController"}}})}},
                  {{"name", "ActiveUtility"}, {"components", nlohmann::json::array({{{"type", "ActiveUtility"}}})}}});
    Build(areas, "EventDetector", roots);
  }

  // The game's sound manager, its clips read from the game content.
  void AddSoundManager() {
    UseGameContent();
    driver.world().Instantiate(*engine::TemplateLibrary::Get("Prefabs/SoundManager"));
    UseTestResources();
  }

  // The clips played, in order.
  std::vector<std::string> Sounds() {
    std::vector<std::string> clips;
    for (const auto& s : driver.audio().Recorder()->Sounds()) clips.push_back(s.clip);
    return clips;
  }

  // The ids of the items in the inventory table, in order.
  static std::vector<std::string> ItemsHeld() {
    std::vector<std::string> ids;
    for (const auto& item : game::ItemCsv::GetCsv().All()) ids.push_back(item->Id());
    return ids;
  }

  // The text groups said so far, in order.
  std::vector<std::string> GroupsSaid() const {
    const std::string marker = "the text group ";
    std::vector<std::string> groups;
    for (const auto& m : log_.Messages(engine::log::Level::Warning)) {
      size_t at = m.find(marker);
      if (at == std::string::npos) continue;
      size_t start = at + marker.size();
      groups.push_back(m.substr(start, m.find(' ', start) - start));
    }
    return groups;
  }

  size_t ErrorsNaming(std::string_view part) const {
    size_t count = 0;
    for (const auto& m : log_.Messages(engine::log::Level::Error)) count += m.find(part) != std::string::npos;
    return count;
  }
};

// A plain scene object, active or not.
inline nlohmann::json Object(const std::string& name, bool active = true) { return {{"name", name}, {"active", active}}; }

}  // namespace game_test
