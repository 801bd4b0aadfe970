#pragma once
// A room built from scene data under a touch detector, driven by the
// engine's pointer input: a camera, the areas under Canvas/Areas (each a
// 200 x 200 box collider on layer 8 at the canvas centre unless placed
// otherwise) and the full-screen transparent detector in front of them. The
// rule tables are the test's own (RuleTest).

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneData.h"
#include "engine/testing/Driver.h"
#include "game/events/RuleTestFixture.h"
#include "game/scene_events/EventDetector.h"
#include "game/scene_events/EventInterface.h"

namespace game_test {

inline constexpr engine::Vec2 kCentre{540, 960};
inline constexpr engine::Vec2 kOutside{100, 100};

// An area object for Canvas/Areas: `type` is EventInterface or a subclass.
inline nlohmann::json Area(const std::string& name, int order = 0, bool passNext = false,
                           const std::string& type = "EventInterface", engine::Vec2 position = {0, 0}) {
  return {{"name", name},
          {"layer", 8},
          {"rect", {{"size", {200, 200}}, {"position", {position.x, position.y}}}},
          {"components",
           nlohmann::json::array({{{"type", type}, {"Key", name}, {"Order", order}, {"PassNextEvent", passNext}},
                                  {{"type", "BoxCollider2D"}}})}};
}

class TouchTest : public RuleTest {
 protected:
  TouchTest() { UseTestResources(); }  // the driver's engine pointed the resources at the game content

  // Builds the room with `areas` and any further roots, and runs its first frame.
  void Build(const std::vector<nlohmann::json>& areas, const std::string& detectorType = "EventDetector",
             const std::vector<nlohmann::json>& moreRoots = {}) {
    nlohmann::json roots = {
        {{"name", "Camera"}, {"components", nlohmann::json::array({{{"type", "Camera"}}})}},
        {{"name", "Canvas"},
         {"rect", {{"stretch", true}}},
         {"components", nlohmann::json::array({{{"type", "Canvas"}}})},
         {"children",
          {{{"name", "Areas"}, {"children", nlohmann::json(areas)}},
           {{"name", "Detector"},
            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
            {"components", DetectorComponents(detectorType)}}}}}};
    for (const auto& root : moreRoots) roots.push_back(root);
    auto scene = engine::SceneData::ParseScene({{"objects", roots}}, "Touch.json");
    for (auto& root : scene.roots) driver.world().Adopt(std::move(root));
    detector = driver.world().Find("Canvas/Detector")->GetComponent<game::EventDetector>();
    driver.Frames(1);
  }

  // The room's detector takes the pointer through a transparent picture; the
  // item close-up's takes it only over its areas and needs none.
  static nlohmann::json DetectorComponents(const std::string& detectorType) {
    nlohmann::json detector = {{"type", detectorType}, {"EnableLayer", {8}}, {"CurrentCamera", "Camera"}};
    if (detectorType == "ItemEventDetector") return nlohmann::json::array({detector});
    return nlohmann::json::array({{{"type", "Image"}, {"color", "#00000000"}}, detector});
  }

  game::EventInterface& AreaNamed(const std::string& name) {
    return *driver.world().Find("Canvas/Areas/" + name)->GetComponent<game::EventInterface>();
  }

  // Notes "down", "up" and "move" of the named areas in the journal.
  void Watch(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      game::EventInterface& area = AreaNamed(name);
      area.onTouch.Add([this, name] { journal.push_back(std::string("down ") + name); });
      area.onTouchUp.Add([this, name] { journal.push_back(std::string("up ") + name); });
      area.onMoved.Add([this, name](engine::Vec2) { journal.push_back(std::string("move ") + name); });
    }
  }

  // Whether a logged line contains `part`.
  bool Logged(std::string_view part) const { return log_.Mentions(part); }

  engine::testing::Driver driver{TEST_CONTENT_DIR, {.render = false}};
  game::EventDetector* detector = nullptr;
  std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

}  // namespace game_test
