// EventTextObject: its tap goes to the rules, and only a tap that no rule
// took says the area's fallback text, behind its condition. The test scene
// has no text controller, so what would be shown is read from the warning
// that names it.

#include <gtest/gtest.h>

#include <set>

#include "game/events/EventController.h"
#include "game/scene_events/EventTextCondition.h"
#include "game/scene_events/TouchFixture.h"

namespace game_test {
namespace {

using nlohmann::json;

class EventTextObjectTest : public TouchTest {
 protected:
  EventTextObjectTest() {
    WriteEvents({{"e1", false}, {"e2", false}});
    WriteRules({});
  }

  // The area "Clock" saying `eventText`, under an event controller whose
  // events done are noted in the journal; the timing utility runs the rules.
  void BuildClock(const json& eventText) {
    json clock = Area("Clock", 0, false, "EventTextObject");
    clock["components"][0]["EventText"] = eventText;
    Build({clock}, "EventDetector",
          {{{"name", "EventController"}, {"components", json::array({{{"type", "EventController"}}})}},
           {{"name", "ActiveUtility"}, {"components", json::array({{{"type", "ActiveUtility"}}})}}});
    Watch({"Clock"});
    game::EventController::Instance()->onDoneWithId.Add([this](const std::string& id) { journal.push_back("done " + id); });
  }

  size_t WarningsNaming(std::string_view part) const {
    size_t count = 0;
    for (const auto& m : log_.Messages(engine::log::Level::Warning)) count += m.find(part) != std::string::npos;
    return count;
  }
};

TEST_F(EventTextObjectTest, FallbackTextOnlyOnceTheAreasRuleIsDone) {
  WriteRules({{"r1", "e1", "Tap", "Clock"}});
  BuildClock({{"GroupIds", "tg1"}});
  driver.Tap(kCentre);
  driver.Frames(12);  // the rule finishes 0.1 s after the tap
  EXPECT_EQ(journal, (Journal{"up Clock", "done e1"}));  // the area's own touch callback is not raised
  EXPECT_EQ(WarningsNaming("group tg1"), 0u);

  driver.Tap(kCentre);
  EXPECT_EQ(journal, (Journal{"up Clock", "done e1", "up Clock"}));
  EXPECT_EQ(WarningsNaming("EventTextObject on Canvas/Areas/Clock: no TextController in the scene; the text group tg1"), 1u);
}

// The area keeps its place in a stepped list from tap to tap.
TEST_F(EventTextObjectTest, SteppedGroupsGoOnFromTapToTap) {
  BuildClock({{"GroupIds", "tg1 tg2"}, {"StepUp", true}});
  for (int i = 0; i < 3; ++i) driver.Tap(kCentre);
  EXPECT_EQ(WarningsNaming("group tg1 "), 1u);
  EXPECT_EQ(WarningsNaming("group tg2 "), 2u);
}

// What a tap without a rule says, by the area's EventText.
struct SayCase {
  const char* name;
  json eventText;
  const char* said;  // part of the warning naming the text; "" for nothing said
};

class EventTextObjectSays : public EventTextObjectTest, public ::testing::WithParamInterface<SayCase> {};

TEST_P(EventTextObjectSays, ConditionGroupAndTextListDecideWhatIsSaid) {
  BuildClock(GetParam().eventText);
  driver.Tap(kCentre);
  const std::string said = GetParam().said;
  EXPECT_EQ(WarningsNaming("no TextController"), said.empty() ? 0u : 1u);
  if (!said.empty()) {
    EXPECT_EQ(WarningsNaming(said), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventTextObjectSays,
    ::testing::Values(SayCase{"GroupWinsOverLines", {{"GroupIds", "tg1"}, {"TextList", {"時計だ。"}}}, "the text group tg1"},
                      SayCase{"LinesWithoutGroup", {{"TextList", {"時計だ。"}}}, "the text of its TextList"},
                      SayCase{"NothingToSay", json::object(), ""},
                      SayCase{"ConditionFails", {{"Condition", "e2"}, {"GroupIds", "tg1"}}, ""},
                      SayCase{"ConditionHolds", {{"Condition", "!e2"}, {"GroupIds", "tg1"}}, "the text group tg1"}),
    [](const auto& info) { return std::string(info.param.name); });

game::EventTextCondition Groups(const char* groupIds, bool random = false, bool stepUp = false) {
  game::EventTextCondition condition;
  condition.GroupIds = groupIds;
  condition.Random = random;
  condition.StepUp = stepUp;
  return condition;
}

TEST(EventTextCondition, GroupIdIsFirstSteppedOrRandom) {
  game::EventTextCondition first = Groups("a b c");
  EXPECT_EQ(first.GroupId() + first.GroupId(), "aa");

  game::EventTextCondition stepped = Groups("a b c", false, true);
  std::string said;
  for (int i = 0; i < 5; ++i) said += stepped.GroupId();
  EXPECT_EQ(said, "abccc");

  game::EventTextCondition random = Groups("a b c", true, true);
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.GroupId());
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
  EXPECT_EQ(random.Step, 0);

  game::EventTextCondition none;
  EXPECT_EQ(none.GroupId(), "");
  EXPECT_EQ(none.GroupIdList().size(), 1u);
}

}  // namespace
}  // namespace game_test
