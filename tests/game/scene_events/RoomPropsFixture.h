#pragma once
// A room of small props built from scene data under the touch detector, with
// the event controller, the timing utility and the sound manager (made from
// its template, playing into the driver's recorder) that the props use.
// Objects are described by short JSON helpers; the areas' keys are their names.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/Template.h"
#include "game/scene_events/TouchFixture.h"

namespace game_test {

class RoomPropsTest : public TouchTest {
 protected:
  RoomPropsTest() {
    WriteRules({});
    WriteResource("Settings", "Id,SoundEffect,MusicVolume\nsettings,True,0.8\n");
    UseGameContent();  // the sound manager's template and clips
    driver.world().Instantiate(*engine::TemplateLibrary::Get("Prefabs/SoundManager"));
    UseTestResources();
  }

  // An object with `components` and, optionally, children.
  static nlohmann::json Object(const std::string& name, const std::vector<nlohmann::json>& components = {},
                               const std::vector<nlohmann::json>& children = {}, bool active = true) {
    return {{"name", name},
            {"active", active},
            {"components", nlohmann::json(components)},
            {"children", nlohmann::json(children)}};
  }
  // The event controller and the timing utility, and `props` after them.
  static std::vector<nlohmann::json> WithControllers(std::vector<nlohmann::json> props) {
    props.insert(props.begin(), {Object("EventController", {{{"type", "EventController"}}}),
                                 Object("ActiveUtility", {{{"type", "ActiveUtility"}}})});
    return props;
  }
  // Builds the room with the areas and props and runs its first frame.
  void BuildRoom(const std::vector<nlohmann::json>& areas, const std::vector<nlohmann::json>& props) {
    Build(areas, "EventDetector", WithControllers(props));
  }

  bool Active(const std::string& path) { return driver.Get(path).activeSelf(); }
  // "name:1" / "name:0" for each object's own active flag, space-separated.
  std::string Shown(const std::vector<std::string>& paths) {
    std::string out;
    for (const std::string& path : paths) {
      const auto slash = path.rfind('/');
      out += (out.empty() ? "" : " ") + path.substr(slash == std::string::npos ? 0 : slash + 1) +
             (Active(path) ? ":1" : ":0");
    }
    return out;
  }
  // The clip names of the sounds played so far.
  std::vector<std::string> SoundsPlayed() {
    std::vector<std::string> clips;
    for (const auto& sound : Recorded()) clips.push_back(sound.clip);
    return clips;
  }
  const std::vector<engine::RecordedSound>& Recorded() { return driver.audio().Recorder()->Sounds(); }
};

}  // namespace game_test
