// What every value riddle shares: the riddle store across a destroyed and
// re-created riddle, steps at the ends of the 32-bit range, touch areas and
// display lists that do not fit the values, and a text riddle's values
// outside its characters.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/ui/Text.h"
#include "game/scene_events/riddles/EventMatchValues.h"
#include "game/scene_events/riddles/RiddleFixture.h"

namespace game_test {
namespace {

// Builds riddles of several kinds through their common type `EventMatchValues`, taps their touch
// areas and compares `CurrentValues`, the display objects and the log. The concrete riddle comes
// from the "type" in the scene data, so one loop can drive different kinds. Solutions and messages
// are counted over the whole log of a test, which is why riddles built in the same test have
// different names. `Build` runs one frame before it returns, so start-up effects can be checked
// before the first tap.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Both passes solve the riddle with 1 1, destroy it and build it again from the same data, which
// still says 0 0. Only the pass with SaveValues may come back with 1 1.
TEST_F(RiddleTest, StoreKeepsTheValuesOfARiddleWithSaveValuesAcrossItsRoomBeingRebuilt) {
  for (bool save : {true, false}) {
    SCOPED_TRACE(save ? "SaveValues" : "without SaveValues");
    // A separate name per pass keeps the solution counts apart, since `Solutions` searches the
    // whole log for the name.
    const std::string name = save ? "Shelf" : "Drawer";
    const json component = {{"type", "EventRiddleSwitchValue"}, {"SaveValues", save}, {"CorrectValue", "11"},
                            {"CurrentValues", {0, 0}}, {"Images", Paths(name, "Light", 2)}};
    auto* riddle = &Build<game::EventMatchValues>(name, component, {0, 1}, Objects("Light", 2));
    Tap(name, 0);
    Tap(name, 1);
    ASSERT_EQ(Solutions(name), 1u);
    // The object `riddle` points to is gone after this step, so the pointer has to be assigned
    // again before it is read.
    DestroyAndStep(name);

    riddle = &Build<game::EventMatchValues>(name, component, {0, 1}, Objects("Light", 2));
    EXPECT_EQ(Spaced(riddle->CurrentValues), save ? "1 1" : "0 0");
    EXPECT_EQ(IsActive(name + "/Light0"), save);
    EXPECT_EQ(Solutions(name), 1u);  // restored values that form the answer are not reported at start
    Tap(name, 1);
    // Two taps bring element 1 back to where it was. Saved values go 1 1, 1 0, 1 1 and are solved
    // a second time; fresh ones go 0 0, 0 1, 0 0 and never match.
    Tap(name, 1);
    EXPECT_EQ(Solutions(name), save ? 2u : 1u);
  }
}

// One tap from the last representable value must land on a value of the riddle's own cycle.
// Computing `kMax` + 1 or `kMin` - 1 in 32 bits would be signed overflow, which is undefined in
// C++.
TEST_F(RiddleTest, StepsAtTheEndsOfTheIntegerRangeWrapWithoutOverflow) {
  struct Case {
    const char* name;
    json component;
    std::int32_t start;
    std::int32_t after;
  };
  const json sprites = {"Sprites/A", "Sprites/B"};
  const Case cases[] = {
      {"Color", {{"type", "EventRiddleColorValue"}, {"Colors", {"#FF0000FF"}}}, kMax, -1},
      {"Rotate", {{"type", "EventRiddleRotateValue"}}, kMax, 0},
      {"Bounce", {{"type", "EventRiddleSpriteValue"}, {"Sprites", sprites}, {"ReverseSprite", true}}, kMax, 0},
      {"Down", {{"type", "EventRiddleSpriteValue"}, {"Sprites", sprites}, {"IsIncrement", false}}, kMin, 1},
      {"Text", {{"type", "EventRiddleTextValue"}}, kMax, 0},
      {"BoxUp", {{"type", "BackAlleyA2_Box_Riddle"}, {"Line1", Paths("BoxUp", "Cell", 4)}}, kMax, 2},
      {"BoxDown",
       {{"type", "BackAlleyA2_Box_Riddle"}, {"LineIncrementStates", {false}}, {"Line1", Paths("BoxDown", "Cell", 4)}},
       kMin, 1},
      {"Tv", {{"type", "BackAlleyC_Tv_Riddle"}, {"Line1", Paths("Tv", "Cell", 4)}}, kMax, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json component = c.component;
    // The braces make a one-element array, so each riddle has a single value and needs only touch
    // area 0.
    component["CurrentValues"] = {c.start};
    // The four cells are created for every case, but only the rows with a Line1 field refer to
    // them.
    auto& riddle = Build<game::EventMatchValues>(c.name, component, {0}, Objects("Cell", 4));
    Tap(c.name, 0);
    EXPECT_EQ(riddle.CurrentValues, std::vector<std::int32_t>{c.after});
  }
}

// Three values meet one picture and the touch areas 0, 2, 3 and -1. Indexes 0 to 2 are valid, so 3
// and -1 test the first index beyond each end.
TEST_F(RiddleTest, TouchAreasAndDisplayListsThatDoNotFitTheValuesAreLoggedAndLeftAlone) {
  auto& riddle = Build<game::EventMatchValues>(
      "Lamps",
      {{"type", "EventRiddleColorValue"}, {"Colors", {"#FF0000FF", "#00FF00FF"}}, {"CurrentValues", {0, 0, 0}},
       {"Images", Paths("Lamps", "Image", 1)}},
      {0, 2, 3, -1}, Objects("Image", 1, json::array({{{"type", "Image"}}})));
  // Checked before any tap: the mismatch is reported by the time `Build` has run its first frame.
  EXPECT_TRUE(Logged("EventRiddleColorValue on Lamps: Images has 1 entries for 3 values"));
  Tap("Lamps", 3);
  Tap("Lamps", -1);
  EXPECT_EQ(Spaced(riddle.CurrentValues), "0 0 0");
  EXPECT_TRUE(Logged("EventRiddleColorValue on Lamps: the touch area Lamps/Area3 has Index 3, outside its 3 elements"));
  EXPECT_TRUE(Logged("the touch area Lamps/Area-1 has Index -1"));
  // A rejected tap is silent as well as without effect, so the sound count is still zero after two
  // of them.
  EXPECT_EQ(TapSounds(), 0u);
  Tap("Lamps", 2);  // a value without a picture still steps
  EXPECT_EQ(Spaced(riddle.CurrentValues), "0 0 1");
}

TEST_F(RiddleTest, TextRiddleValueOutsideItsCharactersIsNeverCorrectAndLoggedOnce) {
  // The path must name an existing object with a Text component, because neither lookup is
  // checked.
  auto text = [&](const std::string& path) { return engine.world().Find(path)->GetComponent<engine::Text>()->text; };
  // Skipping the bad value would read "1", the answer.
  auto& riddle = Build<game::EventMatchValues>(
      "Lock",
      {{"type", "EventRiddleTextValue"}, {"CorrectValue", "1"}, {"CurrentValues", {12, 0}},
       {"CurrentTexts", Paths("Lock", "Text", 2)}},
      {0, 1}, Objects("Text", 2, json::array({{{"type", "Text"}, {"text", "x"}}})));
  // The second element goes 0, 1, 2, so the state 12 1 is passed on the way. The solution count
  // below is cumulative and would still show a report made at that moment.
  Tap("Lock", 1);
  Tap("Lock", 1);
  EXPECT_EQ(Spaced(riddle.CurrentValues), "12 2");
  // The object keeps the "x" from its scene data, because a value without a character writes
  // nothing to the display.
  EXPECT_EQ(text("Lock/Text0"), "x");
  EXPECT_EQ(text("Lock/Text1"), "2");
  EXPECT_EQ(Solutions("Lock"), 0u);
  // One line in total, although the bad value is there at start and through both taps.
  EXPECT_EQ(LinesContaining("EventRiddleTextValue on Lock: CurrentValues[0] = 12 is outside the 10 characters"), 1u);

  // ValueType Original without an OriginalCharacter leaves no characters at all, so even value 0
  // is outside and the text stays as built.
  Build<game::EventMatchValues>("Empty",
                                {{"type", "EventRiddleTextValue"}, {"ValueType", "Original"}, {"CorrectValue", ""},
                                 {"CurrentValues", {0}}, {"CurrentTexts", Paths("Empty", "Text", 1)}},
                                {0}, Objects("Text", 1, json::array({{{"type", "Text"}, {"text", "x"}}})));
  Tap("Empty", 0);
  EXPECT_EQ(text("Empty/Text0"), "x");
  EXPECT_EQ(Solutions("Empty"), 0u);
  EXPECT_EQ(LinesContaining("EventRiddleTextValue on Empty: CurrentValues[0] = 0 is outside the 0 characters"), 1u);
}

}  // namespace
}  // namespace game_test
