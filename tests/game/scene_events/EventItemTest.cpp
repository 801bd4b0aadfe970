// EventItem: a touch on a "SetState" area shows the state at the area's
// Index and hides the others; other keys leave the states as they are.

#include <gtest/gtest.h>

#include "game/scene_events/RoomFixture.h"

namespace game_test {
namespace {

using nlohmann::json;

struct StateCase {
  const char* name;
  const char* key;
  int index;
  std::vector<bool> shown;  // the three states after the touch; all shown before
};

class EventItemStates : public RoomTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(EventItemStates, TouchShowsTheStateAtTheAreasIndex) {
  const StateCase& c = GetParam();
  WriteEvents({});
  WriteRules({});
  json area = Area(c.key);
  area["components"][0]["Index"] = c.index;
  json item = {{"name", "Vase"},
               {"components", json::array({{{"type", "EventItem"},
                                            {"EventInterfaces", json::array({std::string("Canvas/Areas/") + c.key})},
                                            {"Item", {{"Id", "vase"}, {"Name", "花びん"}}},
                                            {"ItemStates", json::array({"Vase/Whole", "Vase/Cracked", "Vase/Broken"})}}})},
               {"children", json::array({Object("Whole"), Object("Cracked"), Object("Broken")})}};
  BuildRoom({area}, {item});
  driver.Tap(kCentre);
  std::vector<bool> shown;
  for (const char* state : {"Vase/Whole", "Vase/Cracked", "Vase/Broken"}) shown.push_back(driver.Get(state).activeSelf());
  EXPECT_EQ(shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Keys, EventItemStates,
                         ::testing::Values(StateCase{"SecondState", "SetState", 1, {false, true, false}},
                                           StateCase{"IndexOutsideHidesAll", "SetState", 3, {false, false, false}},
                                           StateCase{"NegativeIndexHidesAll", "SetState", -1, {false, false, false}},
                                           StateCase{"OtherKeyChangesNothing", "Open", 1, {true, true, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game_test
