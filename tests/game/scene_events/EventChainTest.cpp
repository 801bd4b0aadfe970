// EventChain: the objects of its sets take their defaults at the start, the
// synchronised state whenever a set's condition holds (at the start and
// after every event done), later sets win, and nothing is ever reverted.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/events/EventController.h"
#include "game/scene_events/RoomFixture.h"

namespace game_test {
namespace {

using nlohmann::json;

json Target(const char* defaultState = "Hide", const char* syncState = "Show") {
  return {{"TargetObject", "Lamp"}, {"DefaultState", defaultState}, {"SyncState", syncState}};
}

json Set(const char* condition, json target = Target()) {
  return {{"Condition", condition}, {"TargetObjects", json::array({target})}};
}

struct ChainCase {
  const char* name;
  json sets;
  bool lampAuthoredActive;
  bool e1DoneBefore;   // the room is entered after e1 was done
  bool shownAtStart;
  const char* doneInRoom;  // the event marked done while the room is open
  bool shownAfter;
};

class EventChainCases : public RoomTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(EventChainCases, LampFollowsTheSets) {
  const ChainCase& c = GetParam();
  WriteEvents({{"e1", c.e1DoneBefore}, {"e2", false}});
  WriteRules({});
  BuildRoom({}, {Object("Lamp", c.lampAuthoredActive),
                 {{"name", "Chain"}, {"components", json::array({{{"type", "EventChain"}, {"ObjectSet", c.sets}}})}}});
  engine::GameObject& lamp = driver.Get("Lamp");
  EXPECT_EQ(lamp.activeSelf(), c.shownAtStart);
  game::EventController::Done(c.doneInRoom);
  EXPECT_EQ(lamp.activeSelf(), c.shownAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, EventChainCases,
    ::testing::Values(
        ChainCase{"ShownTheMomentItsEventIsDone", json::array({Set("e1")}), true, false, false, "e1", true},
        ChainCase{"ShownAtOnceWhenEnteredAfterwards", json::array({Set("e1")}), false, true, true, "e2", true},
        ChainCase{"OtherEventsDoNotShowIt", json::array({Set("e1")}), true, false, false, "e2", false},
        // The second set's default comes last at the start; afterwards the first set syncs again.
        ChainCase{"LaterSetsDefaultWinsAtStart", json::array({Set(""), Set("e2")}), true, false, false, "e1", true},
        ChainCase{"LaterSetsSyncWinsAfterwards", json::array({Set("e1", Target("Hide", "Show")), Set("e2", Target("Show", "Hide"))}),
                  true, true, true, "e2", false},
        ChainCase{"NotChangeKeepsTheAuthoredState", json::array({Set("e1", Target("NotChange"))}), false, false, false, "e1", true},
        ChainCase{"NotChangeKeepsAnAuthoredShow", json::array({Set("e1", Target("NotChange"))}), true, false, true, "e2", true},
        ChainCase{"NeverRevertedWhenTheConditionStopsHolding", json::array({Set("!e2")}), false, false, true, "e2", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomTest, ChainTargetThatIsNotSetIsLoggedAndTheOthersStillFollow) {
  WriteEvents({{"e1", false}});
  WriteRules({});
  json sets = json::array({{{"Condition", "e1"}, {"TargetObjects", json::array({{{"TargetObject", nullptr}}, Target()})}}});
  BuildRoom({}, {Object("Lamp"), {{"name", "Chain"}, {"components", json::array({{{"type", "EventChain"}, {"ObjectSet", sets}}})}}});
  EXPECT_EQ(ErrorsNaming("EventChain on Chain: ObjectSet[0].TargetObjects[0].TargetObject is not set"), 1u);
  game::EventController::Done("e1");
  EXPECT_TRUE(driver.Get("Lamp").activeSelf());
}

// A chain that goes stops listening; its controller's later notices do not reach it.
TEST_F(RoomTest, DestroyedChainHearsNoMoreDoneEvents) {
  WriteEvents({{"e1", false}});
  WriteRules({});
  BuildRoom({}, {Object("Lamp"), {{"name", "Chain"}, {"components", json::array({{{"type", "EventChain"}, {"ObjectSet", json::array({Set("e1")})}}})}}});
  ASSERT_EQ(game::EventController::Instance()->onDoneWithId.Count(), 1u);
  engine::Destroy(&driver.Get("Chain"));
  driver.Frames(1);
  EXPECT_TRUE(game::EventController::Instance()->onDoneWithId.Empty());
  game::EventController::Done("e1");
  EXPECT_FALSE(driver.Get("Lamp").activeSelf());
}

}  // namespace
}  // namespace game_test
