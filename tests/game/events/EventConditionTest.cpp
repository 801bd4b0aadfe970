// The condition language, event state lists, activity conditions and their
// scene-data form.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldTraits.h"
#include "game/data/EventCsv.h"
#include "game/events/EventController.h"
#include "game/events/RuleTestFixture.h"

namespace game_test {
namespace {

using game::EventActivityCondition;
using game::EventController;
using game::EventObjectState;

// Covers the three states an event can be in: done, recorded but not done, and without a record.
class Conditions : public RuleTest {
 protected:
  Conditions() { WriteEvents({{"e1001", true}, {"e1002", false}}); }  // e1003 has no record
};

struct Expression {
  const char* text;
  bool holds;
};

// The text is split at each single space and all terms must hold. A leading, trailing or doubled
// space makes an empty term, an event that is not done, so the condition fails; only a wholly
// empty text holds. A tab does not separate, so that text is one unknown id. A "!" anywhere in a
// term negates it once: "!!e1002" holds, where a double negation would not.
TEST_F(Conditions, TermsAreSpaceSeparatedEventIdsAndBangNegates) {
  const std::vector<Expression> expressions = {
      {"", true},
      {"e1001", true},
      {"e1002", false},
      {"e1003", false},
      {"E1001", false},
      {"e1001 e1002", false},
      {"e1001 !e1002", true},
      {"!e1002", true},
      {"e1002!", true},
      {"!!e1002", true},
      {"e10!02", true},
      {"!e1001", false},
      {"!e1003", true},
      {"!", true},
      {"e1001 !e1001", false},
      {"e1001  e1001", false},
      {"e1001 ", false},
      {" e1001", false},
      {"e1001\te1001", false},
  };
  for (const Expression& e : expressions)
    EXPECT_EQ(EventController::CheckCondition(e.text), e.holds) << "\"" << e.text << "\"";
}

// IsUndone is not the opposite of IsDone: a list with e1001 and e1002 is neither. An event without
// a record, such as e1003, counts as undone.
TEST_F(Conditions, ListsAreAllDoneOrNoneDoneAndEmptyListsHold) {
  EXPECT_TRUE(EventController::IsDone(std::vector<std::string>{}));
  EXPECT_TRUE(EventController::IsUndone(std::vector<std::string>{}));
  EXPECT_TRUE(EventController::IsDone(std::vector<std::string>{"e1001"}));
  EXPECT_FALSE(EventController::IsDone(std::vector<std::string>{"e1001", "e1002"}));
  EXPECT_FALSE(EventController::IsUndone(std::vector<std::string>{"e1002", "e1001"}));
  EXPECT_TRUE(EventController::IsUndone(std::vector<std::string>{"e1002", "e1003"}));
}

// The second argument is the result when no entry holds. At first only the empty condition holds,
// so Show wins over the given false.
TEST_F(Conditions, LastHoldingActivityEntryDecides) {
  const std::vector<EventActivityCondition> hideOnceSolved = {{"", EventObjectState::Show},
                                                              {"e1002", EventObjectState::Hide}};
  EXPECT_TRUE(EventController::CheckEventActivityConditions(hideOnceSolved, false));
  // Now both entries hold, and the later one, Hide, decides. Such a list needs its general entry
  // first.
  game::EventCsv::GetCsv().Done("e1002");
  EXPECT_FALSE(EventController::CheckEventActivityConditions(hideOnceSolved, true));

  // In this order the empty condition, which holds at any time, overrides the Hide above it
  // although e1001 is done.
  const std::vector<EventActivityCondition> emptyLast = {{"e1001", EventObjectState::Hide},
                                                         {"", EventObjectState::Show}};
  EXPECT_TRUE(EventController::CheckEventActivityConditions(emptyLast, false));

  // e1003 is not done, so no entry decides and the given true comes back, just as for an empty
  // list.
  const std::vector<EventActivityCondition> noneHolds = {{"e1003", EventObjectState::Hide}};
  EXPECT_TRUE(EventController::CheckEventActivityConditions(noneHolds, true));
  EXPECT_FALSE(EventController::CheckEventActivityConditions({}, false));
  EXPECT_TRUE(EventController::CheckEventActivityConditions({}, true));
}

// The state may be written as a name or as its number, 0 being Show. An empty object is a valid
// entry with an empty condition and Show, which is an entry that holds at any time.
TEST(ActivityConditionData, IsReadFromSceneDataWithItsStateByNameOrNumber) {
  engine::LoadContext context("test.json");
  std::vector<EventActivityCondition> list;
  engine::FieldTraits<std::vector<EventActivityCondition>>::Read(
      list, nlohmann::json::parse(R"([{"Condition": "e1 !e2", "State": "Hide"}, {"State": 0}, {}])"), context);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Condition, "e1 !e2");
  EXPECT_EQ(list[0].State, EventObjectState::Hide);
  EXPECT_EQ(list[1].State, EventObjectState::Show);
  EXPECT_EQ(list[2].Condition, "");
  EXPECT_EQ(list[2].State, EventObjectState::Show);

  // A misspelled state is refused with an error and does not fall back to Show, as a missing one
  // does.
  EXPECT_THROW(engine::FieldTraits<std::vector<EventActivityCondition>>::Read(
                   list, nlohmann::json::parse(R"([{"State": "Hidden"}])"), context),
               engine::SceneDataError);
}

}  // namespace
}  // namespace game_test
