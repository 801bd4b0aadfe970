// EventViewTransition: a touch opens its view while its condition holds.

#include <gtest/gtest.h>

#include "game/events/EventController.h"
#include "game/scene_events/RoomFixture.h"
#include "game/views/ViewController.h"

namespace game_test {
namespace {

using nlohmann::json;

// Gives one door area a view transition that depends on event e1 and journals each view name the
// view controller announces through onWillOpen. The same tap is made before and after e1 is done,
// so the event alone accounts for the change.
TEST_F(RoomTest, ViewTransitionOpensItsViewOnceItsConditionHolds) {
  WriteEvents({{"e1", false}});
  WriteRules({});
  json door = {{"name", "Door"},
               {"components", json::array({{{"type", "EventViewTransition"},
                                            {"EventInterfaces", json::array({"Canvas/Areas/Door"})},
                                            {"EventCondition", "e1"},
                                            {"ViewLabel", "Hall"}}})}};
  BuildRoom({Area("Door")}, {door});
  auto* views = driver.world().CreateObject("ViewController")->AddComponent<game::ViewController>();
  Journal opened;
  views->onWillOpen.Add([&opened](const std::string& view) { opened.push_back(view); });

  driver.Tap(kCentre);
  EXPECT_TRUE(opened.empty());
  game::EventController::Done("e1");
  driver.Tap(kCentre);
  // One entry after two taps: the tap made before e1 was done is dropped, not kept and replayed
  // later.
  EXPECT_EQ(opened, (Journal{"Hall"}));
}

}  // namespace
}  // namespace game_test
