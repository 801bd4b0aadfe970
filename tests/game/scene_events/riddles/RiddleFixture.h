#pragma once
// A riddle built from scene data in a running engine over the game's
// content, with the timing utility, the sound manager (on a recorder) and an
// event controller. The riddle is one object with its touch areas
// ("<name>/Area<index>", each an EventInterface with that Index) and its
// display objects as children; taps go through the areas' own Touch. The
// riddle store starts empty. A solution reported to the controller is
// counted by the controller's log line for a riddle without a rule.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneData.h"
#include "game/data/SettingsCsv.h"
#include "game/events/EventController.h"
#include "game/scene_events/EventInterface.h"
#include "game/scene_events/riddles/EventMatchValues.h"
#include "game/scene_events/riddles/EventRiddleData.h"
#include "game/services/GameWorldFixture.h"

namespace game_test {

using nlohmann::json;

// The values separated by spaces, for readable expectations.
inline std::string Spaced(const std::vector<std::int32_t>& values) {
  std::string text;
  for (auto v : values) text += std::to_string(v) + " ";
  if (!text.empty()) text.pop_back();
  return text;
}

class RiddleTest : public GameWorld {
 protected:
  RiddleTest() {
    game::EventRiddleData::ResetForTesting();
    game::SettingsCsv::GetCsv().Settings()->SoundEffect = true;
    FromTemplate("Prefabs/ActiveUtility");
    FromTemplate("Prefabs/SoundManager");
    Make<game::EventController>("EventController");
  }
  ~RiddleTest() override { game::EventRiddleData::ResetForTesting(); }

  // Objects "<prefix>0" .. "<prefix><count - 1>", each with `components`.
  static json Objects(const std::string& prefix, int count, const json& components = json::array()) {
    json objects = json::array();
    for (int i = 0; i < count; ++i)
      objects.push_back({{"name", prefix + std::to_string(i)}, {"components", components}});
    return objects;
  }
  // Their paths under the riddle `name`.
  static json Paths(const std::string& name, const std::string& prefix, int count) {
    json paths = json::array();
    for (int i = 0; i < count; ++i) paths.push_back(name + "/" + prefix + std::to_string(i));
    return paths;
  }

  // Builds the riddle `name` with `component` (its type and fields), touch
  // areas for `areaIndexes` and the `children`, and runs its first frame.
  template <class T>
  T& Build(const std::string& name, json component, const std::vector<int>& areaIndexes,
           const json& children = json::array()) {
    json objects = children;
    component["EventInterfaces"] = json::array();
    for (int index : areaIndexes) {
      std::string area = "Area" + std::to_string(index);
      json areaComponent = {{"type", "EventInterface"}, {"Index", index}};
      objects.push_back({{"name", area}, {"components", json::array({areaComponent})}});
      component["EventInterfaces"].push_back(name + "/" + area);
    }
    json root = {{"name", name}, {"components", json::array({component})}, {"children", objects}};
    auto scene = engine::SceneData::ParseScene({{"objects", json::array({root})}}, "Riddles.json");
    engine::GameObject* object = engine.world().Adopt(std::move(scene.roots.at(0)));
    Step();
    return *object->GetComponent<T>();
  }

  // A tap on the riddle's area for `index`.
  void Tap(const std::string& name, int index) {
    engine.world().Find(name + "/Area" + std::to_string(index))->GetComponent<game::EventInterface>()->Touch();
  }
  void DestroyAndStep(const std::string& name) {
    engine::Destroy(engine.world().Find(name));
    Step();
  }

  bool IsActive(const std::string& path) { return engine.world().Find(path)->activeSelf(); }

  // How often the riddle `name` reported its solution.
  std::size_t Solutions(const std::string& name) const {
    std::size_t n = 0;
    for (const auto& m : log.Messages()) n += m == "ERROR:Riddleが見つかりませんでした:" + name;
    return n;
  }
  std::size_t TapSounds() const {
    std::size_t n = 0;
    for (const auto& s : recorder.Sounds()) n += s.clip == "riddle_tap";
    return n;
  }
  std::size_t LinesContaining(const std::string& part) const {
    std::size_t n = 0;
    for (const auto& m : log.Messages()) n += m.find(part) != std::string::npos;
    return n;
  }

  // One tap and what it should leave: the values (Spaced), what the riddle
  // shows (by the test's `shown`) and the solutions reported so far.
  struct TapStep {
    int tap;
    std::string values;
    std::string shown;
    std::size_t solutions;
  };
  void ExpectSteps(const std::string& name, const game::EventMatchValues& riddle, const std::vector<TapStep>& steps,
                   const std::function<std::string()>& shown) {
    for (std::size_t k = 0; k < steps.size(); ++k) {
      SCOPED_TRACE("step " + std::to_string(k) + ": tap " + std::to_string(steps[k].tap));
      Tap(name, steps[k].tap);
      EXPECT_EQ(Spaced(riddle.CurrentValues), steps[k].values);
      EXPECT_EQ(shown(), steps[k].shown);
      EXPECT_EQ(Solutions(name), steps[k].solutions);
    }
  }

  // The object of row i, position or cell j.
  static std::string Cell(const std::string& name, int i, int j) {
    return name + "/Row" + std::to_string(i) + "_" + std::to_string(j);
  }
  // The row objects: per row, the index of its one active
  // object, "-" for none, "*" for several.
  std::string RowPositions(const std::string& name, int rows, int perRow) {
    std::string text;
    for (int i = 0; i < rows; ++i) {
      std::string at = "-";
      for (int j = 0; j < perRow; ++j)
        if (IsActive(Cell(name, i, j))) at = at == "-" ? std::to_string(j) : "*";
      text += (i ? " " : "") + at;
    }
    return text;
  }
  // Children Row0_0 .. Row<rows-1>_<perRow-1> and the fields Line1 .. Line<rows> listing them.
  static json Rows(const std::string& name, int rows, int perRow, json& component) {
    json objects = json::array();
    for (int i = 0; i < rows; ++i) {
      std::string prefix = "Row" + std::to_string(i) + "_";
      for (const auto& o : Objects(prefix, perRow)) objects.push_back(o);
      component["Line" + std::to_string(i + 1)] = Paths(name, prefix, perRow);
    }
    return objects;
  }

  engine::RecordingAudioBackend& recorder =
      *engine.AddSystem<engine::AudioSystem>(engine::AudioSystem::Output::Recording)->Recorder();
};

}  // namespace game_test
