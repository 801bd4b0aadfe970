// EventCharacter: shown and hidden by its activity conditions (the last
// holding entry wins, none keeps it as it is), its touch areas with it, also
// after it was hidden; a tap runs a pending rule under its key, and only a
// tap no rule took makes it say the group of its last holding text entry.

#include <gtest/gtest.h>

#include "game/events/EventController.h"
#include "game/scene_events/RoomFixture.h"

namespace game_test {
namespace {

using nlohmann::json;

json Activity(const char* condition, const char* state) { return {{"Condition", condition}, {"State", state}}; }
json Says(const char* condition, const char* groupIds) { return {{"Condition", condition}, {"GroupIds", groupIds}}; }

class EventCharacterTest : public RoomTest {
 protected:
  EventCharacterTest() {
    WriteEvents({{"e1", false}, {"e2", false}});
    WriteRules({});
  }

  // The character "Girl" (the component on its own picture) with its area
  // "Face" over the area "Floor", and its lists.
  void BuildGirl(const json& activity, const json& says = json::array(), bool authoredActive = true) {
    json girl = Object("Girl", authoredActive);
    girl["components"] = json::array({{{"type", "EventCharacter"},
                                       {"EventInterfaces", json::array({"Canvas/Areas/Face"})},
                                       {"CharacterImage", "Girl"},
                                       {"CharacterKey", "girl"},
                                       {"ActivityConditions", activity},
                                       {"EventTextConditions", says}}});
    BuildRoom({Area("Floor"), Area("Face", 5)}, {girl});
    Watch({"Floor", "Face"});
  }

  bool Shown() { return driver.Get("Girl").activeSelf() && AreaNamed("Face").gameObject().activeSelf(); }
  bool Hidden() { return !driver.Get("Girl").activeSelf() && !AreaNamed("Face").gameObject().activeSelf(); }
};

struct VisibilityCase {
  const char* name;
  json activity;
  bool authoredActive;
  bool shownAtStart;
  bool shownAfterE1;
};

class EventCharacterVisibility : public EventCharacterTest, public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(EventCharacterVisibility, FollowsTheLastHoldingEntry) {
  const VisibilityCase& c = GetParam();
  BuildGirl(c.activity, json::array(), c.authoredActive);
  EXPECT_TRUE(c.shownAtStart ? Shown() : Hidden());
  game::EventController::Done("e1");
  EXPECT_TRUE(c.shownAfterE1 ? Shown() : Hidden());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, EventCharacterVisibility,
    ::testing::Values(
        VisibilityCase{"HiddenOnceTheLaterEntryHolds", json::array({Activity("", "Show"), Activity("e1", "Hide")}), true, true, false},
        // Hidden by its conditions, the character still hears e1 and comes back.
        VisibilityCase{"ShownAgainWhileTheRoomIsOpen", json::array({Activity("", "Hide"), Activity("e1", "Show")}), true, false, true},
        VisibilityCase{"NoEntryHoldingKeepsItShown", json::array({Activity("e2", "Hide")}), true, true, true},
        VisibilityCase{"NoEntriesKeepItAsItIs", json::array(), true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventCharacterTest, HiddenCharacterLetsTapsThroughToTheAreaBelow) {
  BuildGirl(json::array({Activity("", "Hide")}), json::array({Says("", "tg1")}));
  driver.Tap(kCentre);
  EXPECT_EQ(journal, (Journal{"down Floor", "up Floor"}));
  EXPECT_TRUE(GroupsSaid().empty());
}

TEST_F(EventCharacterTest, PendingRuleTakesTheTapThenTheCharacterTalks) {
  WriteRules({{"r1", "e1", "Tap", "girl"}});
  BuildGirl(json::array(), json::array({Says("", "tg1")}));
  driver.Tap(kCentre);
  driver.Frames(12);  // the rule finishes 0.1 s after the tap
  EXPECT_TRUE(game::EventController::IsDone("e1"));
  EXPECT_TRUE(GroupsSaid().empty());
  driver.Tap(kCentre);
  EXPECT_EQ(GroupsSaid(), (std::vector<std::string>{"tg1"}));
}

struct TalkCase {
  const char* name;
  json says;
  std::vector<std::string> said;  // over three taps
};

class EventCharacterTalks : public EventCharacterTest, public ::testing::WithParamInterface<TalkCase> {};

TEST_P(EventCharacterTalks, SaysTheLastHoldingEntry) {
  WriteEvents({{"e1", true}, {"e2", false}});
  BuildGirl(json::array(), GetParam().says);
  for (int i = 0; i < 3; ++i) driver.Tap(kCentre);
  EXPECT_EQ(GroupsSaid(), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, EventCharacterTalks,
    ::testing::Values(TalkCase{"LaterHoldingEntryWins", json::array({Says("", "tg1"), Says("e1", "tg2"), Says("e2", "tg3")}),
                               {"tg2", "tg2", "tg2"}},
                      TalkCase{"NoHoldingEntrySaysNothing", json::array({Says("e2", "tg1")}), {}},
                      TalkCase{"SteppedGroupsGoOnFromTalkToTalk",
                               json::array({{{"GroupIds", "tg1 tg2"}, {"StepUp", true}}}), {"tg1", "tg2", "tg2"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game_test
