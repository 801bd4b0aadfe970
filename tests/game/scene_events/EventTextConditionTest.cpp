// EventTextCondition.GroupId over several uses, by mode: the first group, the
// groups in order staying on the last (from wherever Step starts, a negative
// Step counting as the first), or a random one that a seed repeats.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/scene_events/EventTextCondition.h"
#include "game/services/RandomGenerator.h"

namespace game_test {
namespace {

// The length of the expected list also sets how many times GroupId is called.
struct ChoiceCase {
  const char* name;
  const char* groupIds;
  bool random;
  bool stepUp;
  std::int32_t step;
  std::vector<std::string> chosen;  // over as many uses
  std::int32_t stepAfter;
};

class GroupChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(GroupChoice, ChoosesByMode) {
  const ChoiceCase& c = GetParam();
  game::EventTextCondition text;
  text.GroupIds = c.groupIds;
  text.Random = c.random;
  text.StepUp = c.stepUp;
  text.Step = c.step;
  std::vector<std::string> chosen;
  for (size_t i = 0; i < c.chosen.size(); ++i) chosen.push_back(text.GroupId());
  EXPECT_EQ(chosen, c.chosen);
  EXPECT_EQ(text.Step, c.stepAfter);
}

// With three groups the last index is 2. From 0 the steps give a, b, c and then stay at 2; -5
// counts as 0, so two uses give a, b and leave 2; 9 is brought back to 2 and says c. Without a
// mode a given Step of 2 is neither used nor changed. Empty GroupIds count as one group with an
// empty id.
INSTANTIATE_TEST_SUITE_P(
    Modes, GroupChoice,
    ::testing::Values(ChoiceCase{"FirstWithoutAMode", "a b c", false, false, 2, {"a", "a"}, 2},
                      ChoiceCase{"StepsThenStaysOnTheLast", "a b c", false, true, 0, {"a", "b", "c", "c", "c"}, 2},
                      ChoiceCase{"NegativeStepStartsAtTheFirst", "a b c", false, true, -5, {"a", "b"}, 2},
                      ChoiceCase{"StepPastTheListSaysTheLast", "a b c", false, true, 9, {"c", "c"}, 2},
                      ChoiceCase{"OneGroupStaysPut", "a", false, true, 0, {"a", "a"}, 0},
                      ChoiceCase{"EmptyGroupIdsGiveOneEmptyId", "", false, true, 0, {"", ""}, 0},
                      ChoiceCase{"RandomOfOneNeverMovesStep", "a", true, true, 1, {"a", "a"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The condition is taken by reference, so a change to Step would be visible to the caller.
std::vector<std::string> RandomDraws(game::EventTextCondition& text, int count) {
  std::vector<std::string> draws;
  for (int i = 0; i < count; ++i) draws.push_back(text.GroupId());
  return draws;
}

// StepUp is set as well, so the untouched Step shows that Random takes precedence. With even
// draws, 60 of them miss one of three groups less than once in ten billion runs, and the fixed
// seed makes the outcome repeat.
TEST(GroupChoiceRandom, SeedRepeatsTheDrawsWhichCoverEveryGroupAndLeaveStep) {
  game::EventTextCondition text;
  text.GroupIds = "a b c";
  text.Random = true;
  text.StepUp = true;
  game::RandomGenerator::Seed(7);
  std::vector<std::string> first = RandomDraws(text, 60);
  game::RandomGenerator::Seed(7);
  EXPECT_EQ(RandomDraws(text, 60), first);
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()), (std::set<std::string>{"a", "b", "c"}));
  EXPECT_EQ(text.Step, 0);
}

}  // namespace
}  // namespace game_test
