// The keypad that takes every press at once: typed fast, every digit counts,
// shows on the display and lights its key for half a second.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/scene_events/riddles/KeypadRiddle.h"
#include "game/scene_events/riddles/RiddleFixture.h"

namespace game_test {
namespace {

class KeypadRiddleTest : public RiddleTest {
 protected:
  game::KeypadRiddle& BuildKeypad(const std::string& correct) {
    json children = Objects("Pressed", 10);
    for (auto& p : children) p["active"] = false;
    children.push_back({{"name", "Display"}, {"components", json::array({{{"type", "Text"}}})}});
    return Build<game::KeypadRiddle>("Keypad",
                                     {{"type", "KeypadRiddle"},
                                      {"CorrectValue", correct},
                                      {"Display", "Keypad/Display"},
                                      {"ButtonImages", Paths("Keypad", "Pressed", 10)}},
                                     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, children);
  }
  std::string Display() { return engine.world().Find("Keypad/Display")->GetComponent<engine::Text>()->text; }
  std::string Lit() {
    std::string lit;
    for (int i = 0; i < 10; ++i)
      if (IsActive("Keypad/Pressed" + std::to_string(i))) lit += std::to_string(i);
    return lit;
  }
};

TEST_F(KeypadRiddleTest, PressesTypedFiveASecondAllCountInTypedOrder) {
  auto& keypad = BuildKeypad("381605");
  for (int digit : {9, 3, 8, 1, 6, 0}) {
    Tap("Keypad", digit);
    EXPECT_EQ(Lit(), std::to_string(digit));  // the last press lights, the one before goes out
    Step(12);                                  // 0.2 s
  }
  EXPECT_EQ(Display(), "9 3 8 1 6 0");
  EXPECT_EQ(Solutions("Keypad"), 0u);
  Tap("Keypad", 5);
  EXPECT_EQ(Spaced(keypad.CurrentValues), "3 8 1 6 0 5");  // the last six
  EXPECT_EQ(Display(), "3 8 1 6 0 5");
  EXPECT_EQ(Solutions("Keypad"), 1u);
  EXPECT_EQ(TapSounds(), 7u);
  Step(29);
  EXPECT_EQ(Lit(), "5");
  Step();
  EXPECT_EQ(Lit(), "");
}

TEST_F(KeypadRiddleTest, ThePressedPictureRestartsWithEachPressOfTheSameKey) {
  BuildKeypad("000");
  Tap("Keypad", 4);
  Step(24);  // 0.4 s
  Tap("Keypad", 4);
  Step(24);  // the first press's half second is over; the second's is not
  EXPECT_EQ(Lit(), "4");
  Step(6);
  EXPECT_EQ(Lit(), "");
}

TEST_F(KeypadRiddleTest, AreaThatIsNoDigitIsIgnoredAndAPendingPictureOutlivesNoKeypad) {
  auto& keypad = BuildKeypad("1");
  Tap("Keypad", 10);
  EXPECT_TRUE(keypad.CurrentValues.empty());
  EXPECT_TRUE(Logged("Index 10, which is no digit"));
  Tap("Keypad", 1);
  EXPECT_EQ(Solutions("Keypad"), 1u);
  DestroyAndStep("Keypad");
  Step(40);  // the picture's timer finds the keypad gone
}

}  // namespace
}  // namespace game_test
