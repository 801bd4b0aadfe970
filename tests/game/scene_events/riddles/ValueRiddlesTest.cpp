// The five value riddles: taps step their values with wrap-around (the
// wheels also back, by an area with Key "down"), the
// display follows, and a solution is reported on every tap that leaves the
// riddle correct, never at start.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scene_events/riddles/EventRiddleColorValue.h"
#include "game/scene_events/riddles/EventRiddleRotateValue.h"
#include "game/scene_events/riddles/EventRiddleSpriteValue.h"
#include "game/scene_events/riddles/EventRiddleSwapValue.h"
#include "game/scene_events/riddles/EventRiddleSwitchValue.h"
#include "game/scene_events/riddles/EventRiddleTextValue.h"
#include "game/scene_events/riddles/RiddleFixture.h"

namespace game_test {
namespace {

// The component list for a child that carries a picture; the colour, sprite and swap riddles get
// one such child per element.
const json kImage = json::array({{{"type", "Image"}}});

// Hidden is a position of its own, value -1, between the last colour and the first. With three
// colours an element runs 0, 1, 2, -1, 0, so the first lamp, starting at 2, goes dark on its first
// tap and needs a second one to reach 0.
TEST_F(RiddleTest, ColorRiddleCyclesFromHiddenThroughEachColour) {
  auto& riddle = Build<game::EventRiddleColorValue>(
      "Lamps",
      {{"type", "EventRiddleColorValue"}, {"CorrectValue", "01"}, {"CurrentValues", {2, 0}},
       {"Colors", {"#FF0000FF", "#00FF00FF", "#0000FFFF"}}, {"Images", Paths("Lamps", "Image", 2)}},
      {0, 1}, Objects("Image", 2, kImage));
  auto shown = [&] {
    std::string text;
    for (int i = 0; i < 2; ++i) {
      auto* image = engine.world().Find("Lamps/Image" + std::to_string(i))->GetComponent<engine::Image>();
      std::string at = "-";
      // The object must be active as well as coloured: a hidden lamp may still hold its last
      // colour, and by colour alone it would read as lit. With no match the dash stays.
      for (size_t c = 0; c < riddle.Colors.size(); ++c)
        if (image->gameObject().activeSelf() && image->color == riddle.Colors[c]) at = std::to_string(c);
      text += (i ? " " : "") + at;
    }
    return text;
  };
  EXPECT_EQ(shown(), "2 0");
  // The solution count is cumulative. The second lamp passes 1 twice, once on the way up and once
  // after a full round, so the count goes from 1 to 2 only when the riddle becomes correct again,
  // and leaving the solution takes nothing back.
  ExpectSteps("Lamps", riddle,
              {{0, "-1 0", "- 0", 0},
               {0, "0 0", "0 0", 0},
               {1, "0 1", "0 1", 1},
               {1, "0 2", "0 2", 1},
               {1, "0 -1", "0 -", 1},
               {1, "0 0", "0 0", 1},
               {1, "0 1", "0 1", 2}},
              shown);
  // Each of the seven taps sounds once, the ones that hide a lamp included.
  EXPECT_EQ(TapSounds(), 7u);
}

// The dial has as many positions as whole angles fit into 360, but at least one: 45 gives 8, 100
// gives 3, and 720 gives 1 without a complaint. An angle of zero or below also leaves one
// position, and that is logged. The rotation is the value times the angle, negative when
// RotateLeft is false: 3 taps of 45 give 135 or -135.
TEST_F(RiddleTest, RotateRiddleTurnsByItsAngleWithOnePositionForABadAngle) {
  struct Case {
    float angle;
    bool left;
    int start;
    int taps;
    int value;
    float rotation;  // the engine's, clockwise on screen
    bool badAngle;
  };
  const Case cases[] = {
      {45, true, 2, 1, 3, 135, false},   // -135 degrees counter-clockwise
      {45, true, 0, 8, 0, 0, false},     // eight positions
      {45, false, 0, 3, 3, -135, false},
      {100, true, 1, 1, 2, 200, false},  // three positions: 0, 100, 200
      {100, true, 2, 1, 0, 0, false},
      {720, true, 0, 1, 0, 0, false},
      {0, true, 0, 2, 0, 0, true},
      {-45, true, 3, 1, 0, 0, true},
  };
  // Earlier dials stay in the world and their log lines stay in the log, so each case needs a name
  // of its own for the lookups and the log check to mean this dial.
  int n = 0;
  for (const Case& c : cases) {
    std::string name = "Dial" + std::to_string(n++);
    SCOPED_TRACE(name);
    auto& riddle = Build<game::EventRiddleRotateValue>(
        name,
        {{"type", "EventRiddleRotateValue"}, {"RotateAngle", c.angle}, {"RotateLeft", c.left},
         {"CurrentValues", {c.start}}, {"RotateObjects", Paths(name, "Knob", 1)}},
        {0}, Objects("Knob", 1));
    for (int t = 0; t < c.taps; ++t) Tap(name, 0);
    EXPECT_EQ(riddle.CurrentValues, std::vector<std::int32_t>{c.value});
    EXPECT_FLOAT_EQ(engine.world().Find(name + "/Knob0")->rect.rotation, c.rotation);
    // Checked in both directions: a good angle, even one above a full turn, must not log the
    // complaint.
    EXPECT_EQ(Logged(name + ": RotateAngle"), c.badAngle);
  }
}

// With ReverseSprite the riddle keeps a single direction, not one per element, so a tap on one
// picture can change which way the next tap on another goes. Without it each element wraps, and
// IsIncrement chooses the way.
TEST_F(RiddleTest, SpriteRiddleBouncesWithOneDirectionForAllElementsOrWrapsWithout) {
  const json sprites = {"Sprites/A", "Sprites/B", "Sprites/C"};
  auto& bouncing = Build<game::EventRiddleSpriteValue>(
      "Posters",
      {{"type", "EventRiddleSpriteValue"}, {"ReverseSprite", true}, {"CorrectValue", "11"},
       {"CurrentValues", {0, 1}}, {"Sprites", sprites}, {"Images", Paths("Posters", "Image", 2)}},
      {0, 1}, Objects("Image", 2, kImage));
  // The first 8 characters of the path are the "Sprites/" prefix, which leaves the letter. A
  // hidden picture reads as a dash whatever its sprite.
  auto shownOf = [&](const std::string& name, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      engine::GameObject* o = engine.world().Find(name + "/Image" + std::to_string(i));
      text += (i ? " " : "") + (o->activeSelf() ? o->GetComponent<engine::Image>()->sprite.path.substr(8) : "-");
    }
    return text;
  };
  EXPECT_EQ(shownOf("Posters", 2), "A B");
  ExpectSteps("Posters", bouncing,
              {{0, "1 1", "B B", 1},
               {0, "2 1", "C B", 1},
               {0, "1 1", "B B", 2},  // turned downward at the last picture
               {1, "1 0", "B A", 2},  // the second element follows the same direction
               {1, "1 1", "B B", 3},  // and turns it upward at the first
               {0, "2 1", "C B", 3}},
              [&] { return shownOf("Posters", 2); });

  // A start value of -1 hides the picture, but unlike the colours it is no stop on the round:
  // counting down, 0 goes straight to 2, and the hidden element also enters at 2. Without a
  // CorrectValue no tap reports a solution.
  auto& wrapping = Build<game::EventRiddleSpriteValue>(
      "Frames",
      {{"type", "EventRiddleSpriteValue"}, {"IsIncrement", false}, {"CurrentValues", {0, -1}}, {"Sprites", sprites},
       {"Images", Paths("Frames", "Image", 2)}},
      {0, 1}, Objects("Image", 2, kImage));
  EXPECT_EQ(shownOf("Frames", 2), "A -");
  ExpectSteps("Frames", wrapping, {{0, "2 -1", "C -", 0}, {0, "1 -1", "B -", 0}, {1, "1 2", "B C", 0}},
              [&] { return shownOf("Frames", 2); });
}

TEST_F(RiddleTest, SwapRiddleTradesTwoPicturesAndPutsAPickedOneDownOnASecondTap) {
  const json sprites = {"Sprites/A", "Sprites/B", "Sprites/C"};
  json images = Objects("Image", 3, kImage);
  // Pictures and marks go into one list because both are children of the riddle; the name prefix
  // tells them apart in the paths.
  for (const json& mark : Objects("Mark", 3)) images.push_back(mark);
  auto& riddle = Build<game::EventRiddleSwapValue>(
      "Moons",
      {{"type", "EventRiddleSwapValue"}, {"CorrectValue", "012"}, {"CurrentValues", {2, 0, 1}},
       {"Sprites", sprites}, {"Images", Paths("Moons", "Image", 3)}, {"Marks", Paths("Moons", "Mark", 3)}},
      {0, 1, 2}, images);
  // A star after a letter means that the mark of that place is active, so the picture there is
  // picked up. No star may show before the first tap.
  auto shown = [&] {
    std::string text;
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* o = engine.world().Find("Moons/Image" + std::to_string(i));
      text += (i ? " " : "") + o->GetComponent<engine::Image>()->sprite.path.substr(8);
      if (IsActive("Moons/Mark" + std::to_string(i))) text += "*";
    }
    return text;
  };
  EXPECT_EQ(shown(), "C A B");
  // The values change only on the tap that completes a swap; picking up and putting down leave
  // them alone. Two swaps lead from 2 0 1 over 0 2 1 to the solution 0 1 2, and the mark goes out
  // with each swap.
  ExpectSteps("Moons", riddle,
              {{0, "2 0 1", "C* A B", 0},  // picked up
               {0, "2 0 1", "C A B", 0},   // put down again
               {0, "2 0 1", "C* A B", 0},
               {1, "0 2 1", "A C B", 0},   // swapped with the second
               {2, "0 2 1", "A C B*", 0},
               {1, "0 1 2", "A B C", 1}},
              shown);
  // Picking up and putting down sound like a swap: six taps, six sounds.
  EXPECT_EQ(TapSounds(), 6u);
}

// A start value of 2 is neither on nor off: it shows as off, and the first tap makes it 0, so the
// light looks unchanged until the second tap.
TEST_F(RiddleTest, SwitchRiddleTurnsZeroOnAndAnythingElseOff) {
  auto& riddle = Build<game::EventRiddleSwitchValue>(
      "Switches",
      {{"type", "EventRiddleSwitchValue"}, {"CorrectValue", "11"}, {"CurrentValues", {2, 0}},
       {"Images", Paths("Switches", "Light", 2)}},
      {0, 1}, Objects("Light", 2));
  auto shown = [&] {
    return std::string(IsActive("Switches/Light0") ? "on" : "off") + " " +
           (IsActive("Switches/Light1") ? "on" : "off");
  };
  EXPECT_EQ(shown(), "off off");
  ExpectSteps("Switches", riddle,
              {{0, "0 0", "off off", 0}, {0, "1 0", "on off", 0}, {1, "1 1", "on on", 1}, {1, "1 0", "on off", 1}},
              shown);
}

// The values are indexes into the character set, while CorrectValue is written in the characters
// themselves. In NumberAndAlphabet the digits come first, so 9 is "9", 10 is "A" and 35, the last,
// is "Z", after which the value wraps to 0. "A0" is therefore solved by 10 and 0.
TEST_F(RiddleTest, TextRiddleStepsThroughItsCharactersAndAnswersInThem) {
  const json texts = Objects("Text", 2, json::array({{{"type", "Text"}, {"text", "x"}}}));
  auto& riddle = Build<game::EventRiddleTextValue>(
      "Lock",
      {{"type", "EventRiddleTextValue"}, {"ValueType", "NumberAndAlphabet"}, {"CorrectValue", "A0"},
       {"CurrentValues", {9, 35}}, {"CurrentTexts", Paths("Lock", "Text", 2)}},
      {0, 1}, texts);
  auto shownOf = [&](const std::string& name, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      engine::GameObject* object = engine.world().Find(name + "/Text" + std::to_string(i));
      text += (i ? " " : "") + object->GetComponent<engine::Text>()->text;
    }
    return text;
  };
  // The texts were built as "x", so this also shows that the riddle writes its start values out
  // before any tap.
  EXPECT_EQ(shownOf("Lock", 2), "9 Z");
  ExpectSteps("Lock", riddle, {{0, "10 35", "A Z", 0}, {1, "10 0", "A 0", 1}}, [&] { return shownOf("Lock", 2); });

  // The own character set is stepped by character, not by byte: each kana takes several bytes in
  // UTF-8, yet index 1 is the second one and the round has three positions.
  auto& kana = Build<game::EventRiddleTextValue>(
      "Kana",
      {{"type", "EventRiddleTextValue"}, {"ValueType", "Original"}, {"OriginalCharacter", "あいう"},
       {"CorrectValue", "あ"}, {"CurrentValues", {1}}, {"CurrentTexts", Paths("Kana", "Text", 1)}},
      {0}, Objects("Text", 1, json::array({{{"type", "Text"}}})));
  EXPECT_EQ(shownOf("Kana", 1), "い");
  ExpectSteps("Kana", kana, {{0, "2", "う", 0}, {0, "0", "あ", 1}}, [&] { return shownOf("Kana", 1); });
}

TEST_F(RiddleTest, DisabledTextAndRotateRiddlesIgnoreTapsTheOthersStillReact) {
  struct Case {
    const char* type;
    json fields;
    bool reacts;
  };
  const Case cases[] = {
      {"EventRiddleColorValue", {{"Colors", {"#FF0000FF", "#00FF00FF"}}}, true},
      {"EventRiddleSpriteValue", {{"Sprites", {"Sprites/A", "Sprites/B"}}}, true},
      {"EventRiddleSwitchValue", json::object(), true},
      {"EventRiddleRotateValue", json::object(), false},
      {"EventRiddleTextValue", json::object(), false},
  };
  // Each riddle is built without display objects, so the value alone tells whether the tap was
  // taken. Looking it up by the common base class lets one loop serve all five types, and the type
  // name doubles as the object's name.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    json component = c.fields;
    component["type"] = c.type;
    component["CurrentValues"] = {0};
    auto& riddle = Build<game::EventMatchValues>(c.type, component, {0});
    riddle.SetEnabled(false);
    Tap(c.type, 0);
    EXPECT_EQ(riddle.CurrentValues != std::vector<std::int32_t>{0}, c.reacts);
  }
}

// Back is the opposite of the riddle's own direction, so with IsIncrement false it counts up: 0,
// 1, 2. The round is the same as forwards: the colours pass through hidden (-1) between 0 and the
// last colour, and 90 degrees gives four positions, so 1 goes to 0, 3, 2.
TEST_F(RiddleTest, AreaWithKeyDownStepsTheWheelRiddlesBack) {
  struct Case {
    const char* type;
    json fields;
    int start;
    std::string taps;    // "u" a plain tap, "d" the way back
    std::string values;  // after each tap
  };
  const Case cases[] = {
      {"EventRiddleTextValue", {{"ValueType", "Alphabet"}}, 0, "dduu", "25 24 25 0"},
      {"EventRiddleRotateValue", {{"RotateAngle", 90}}, 1, "ddd", "0 3 2"},
      {"EventRiddleColorValue", {{"Colors", {"#FF0000FF", "#00FF00FF"}}}, 0, "ddd", "-1 1 0"},
      {"EventRiddleSpriteValue", {{"Sprites", {"Sprites/A", "Sprites/B", "Sprites/C"}}}, 0, "ddu", "2 1 2"},
      {"EventRiddleSpriteValue", {{"Sprites", {"Sprites/A", "Sprites/B", "Sprites/C"}}, {"IsIncrement", false}}, 0, "dd", "1 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.taps);
    json component = c.fields;
    component["type"] = c.type;
    component["CurrentValues"] = {c.start};
    auto& riddle = Build<game::EventMatchValues>(c.type, component, {0, 1});
    // The second area is turned into a way back for the first element. Only its Index and Key
    // change, not its object name, so a tap on area 1 still finds it, and both areas now step
    // CurrentValues[0]. This happens after the first frame, so the riddle has to go by the fields
    // as they are at the tap.
    auto& back = *engine.world().Find(std::string(c.type) + "/Area1")->GetComponent<game::EventInterface>();
    back.Index = 0;
    back.Key = "down";
    std::string values;
    for (char tap : c.taps) {
      Tap(c.type, tap == 'd' ? 1 : 0);
      values += (values.empty() ? "" : " ") + std::to_string(riddle.CurrentValues[0]);
    }
    EXPECT_EQ(values, c.values);
    // The two sprite cases share an object name, so each riddle has to be gone before the next is
    // built, or a lookup could find the old one.
    DestroyAndStep(c.type);
  }
  // The cases make 4, 3, 3, 3 and 2 taps, and a step back sounds just like a step forward.
  EXPECT_EQ(TapSounds(), 15u);
}

}  // namespace
}  // namespace game_test
