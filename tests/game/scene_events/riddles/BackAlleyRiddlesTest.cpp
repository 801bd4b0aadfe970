// The four back-alley riddles: the bouncing box rows, the television rows
// with an all-off position, the keypad that remembers the last six presses,
// and the cabinet's sliding pieces, kept across a revisit.

#include <gtest/gtest.h>

#include <string>

#include "game/scene_events/riddles/BackAlleyA2_Box_Riddle.h"
#include "game/scene_events/riddles/BackAlleyB_Box_Riddle.h"
#include "game/scene_events/riddles/BackAlleyB_Cabinet_Riddle.h"
#include "game/scene_events/riddles/BackAlleyC_Tv_Riddle.h"
#include "game/scene_events/riddles/RiddleFixture.h"

namespace game_test {
namespace {

// Taps numbered areas of four riddles and checks the values they hold, what their objects show and
// how many solutions have been counted. Each test describes the riddle in JSON, passes it to Build
// and then taps, mostly through ExpectSteps, whose entries give the area tapped, the values, the
// picture and the running count of solutions. The keypad also depends on time, so its tests
// advance the world in steps. The cabinet can take its rows from stored data, so two of its tests
// prepare or keep that data across builds.
TEST_F(RiddleTest, BoxRowsBounceEachInItsOwnDirection) {
  json component = {{"type", "BackAlleyA2_Box_Riddle"}, {"CorrectValue", "1100"}, {"CurrentValues", {0, 3, 0, 0}}};
  json rows = Rows("Box", 4, 4, component);
  auto& riddle = Build<game::BackAlleyA2_Box_Riddle>("Box", component, {0, 1, 2, 3}, rows);
  EXPECT_EQ(RowPositions("Box", 4, 4), "0 3 0 0");
  // Row 1 falls from 3 to 0, then turns and rises to 1. The values pass through "1100" twice, and
  // the count goes up both times: a solved riddle keeps accepting taps and can be solved again.
  ExpectSteps("Box", riddle,
              {{1, "0 2 0 0", "0 2 0 0", 0},  // at 3 moving up: back to 2, now downward
               {1, "0 1 0 0", "0 1 0 0", 0},
               {0, "1 1 0 0", "1 1 0 0", 1},  // row 0 still goes up
               {1, "1 0 0 0", "1 0 0 0", 1},
               {1, "1 1 0 0", "1 1 0 0", 2}},
              [&] { return RowPositions("Box", 4, 4); });
}

TEST_F(RiddleTest, TvRowsCycleThroughAllOff) {
  // A value of -1 means that no position of the row is lit, shown as "-". It comes between 3 and 0
  // in the cycle, so row 0 goes 3, -1, 0.
  json component = {{"type", "BackAlleyC_Tv_Riddle"}, {"CorrectValue", "00"}, {"CurrentValues", {3, -1}}};
  json rows = Rows("Tv", 4, 4, component);
  auto& riddle = Build<game::BackAlleyC_Tv_Riddle>("Tv", component, {0, 1, 2}, rows);
  EXPECT_EQ(RowPositions("Tv", 2, 4), "3 -");
  // There are three areas for two rows. Area 2 has no row, so its tap is logged and leaves the
  // values and the count of solutions alone.
  ExpectSteps("Tv", riddle, {{0, "-1 -1", "- -", 0}, {0, "0 -1", "0 -", 0}, {1, "0 0", "0 0", 1}, {2, "0 0", "0 0", 1}},
              [&] { return RowPositions("Tv", 2, 4); });
  EXPECT_TRUE(Logged("the touch area Tv/Area2 has Index 2, outside its 2 elements"));
}

class KeypadTest : public RiddleTest {
 protected:
  game::BackAlleyB_Box_Riddle& BuildKeypad(const std::string& correct) {
    json pressed = Objects("Pressed", 10);
    // The images start hidden, so an active one marks a press that is still waiting to be entered.
    for (auto& p : pressed) p["active"] = false;
    return Build<game::BackAlleyB_Box_Riddle>(
        "Keypad",
        {{"type", "BackAlleyB_Box_Riddle"},
         {"CorrectValue", correct},
         {"ButtonImages", Paths("Keypad", "Pressed", 10)}},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, pressed);
  }
  void Press(int button) {
    Tap("Keypad", button);
    // Waits until the press is entered; a press made sooner would be ignored.
    Step(30);  // half a second
  }
};

TEST_F(KeypadTest, ComparesTheLastSixPressesNewestFirstAndIgnoresPressesDuringTheWait) {
  auto& keypad = BuildKeypad("654321");
  Tap("Keypad", 9);
  Tap("Keypad", 8);  // within the half second: ignored
  EXPECT_TRUE(IsActive("Keypad/Pressed9"));
  // One step short of the wait: the value must not be entered before the 30th step.
  Step(29);
  EXPECT_TRUE(keypad.CurrentValues.empty());
  Step();
  EXPECT_EQ(Spaced(keypad.CurrentValues), "9");
  EXPECT_FALSE(IsActive("Keypad/Pressed9"));
  EXPECT_FALSE(IsActive("Keypad/Pressed8"));

  // The 9 is already entered, so these five make the list "5 4 3 2 1 9", which is full but wrong.
  // The 6 then pushes the 9 out, and the list matches.
  for (int button : {1, 2, 3, 4, 5}) Press(button);
  EXPECT_EQ(Solutions("Keypad"), 0u);
  Press(6);
  EXPECT_EQ(Spaced(keypad.CurrentValues), "6 5 4 3 2 1");
  EXPECT_EQ(Solutions("Keypad"), 1u);
  Press(7);
  EXPECT_EQ(Spaced(keypad.CurrentValues), "7 6 5 4 3 2");
  EXPECT_EQ(Solutions("Keypad"), 1u);
  // The eight accepted presses are 9 and 1 to 7; the ignored 8 makes no sound.
  EXPECT_EQ(TapSounds(), 8u);
}

TEST_F(KeypadTest, PressPendingWhenTheKeypadIsDestroyedIsDropped) {
  BuildKeypad("1");
  Tap("Keypad", 1);
  Step(10);
  DestroyAndStep("Keypad");
  auto& again = BuildKeypad("1");  // the same keypad in the next view
  // Longer than the 20 steps the dropped press had left, so it would have shown up in the new
  // keypad by now.
  Step(40);
  EXPECT_TRUE(again.CurrentValues.empty());
  EXPECT_TRUE(again.TouchEnabled);
  EXPECT_FALSE(IsActive("Keypad/Pressed1"));
  EXPECT_EQ(Solutions("Keypad"), 0u);
}

// The cabinet's rows as their pieces show: "1" where a piece's object is active.
class CabinetTest : public RiddleTest {
 protected:
  game::BackAlleyB_Cabinet_Riddle& BuildCabinet(const std::string& name, const json& values, bool save = false) {
    json component = {{"type", "BackAlleyB_Cabinet_Riddle"}, {"SaveValues", save}, {"CorrectValue", "63356"},
                      {"CurrentValues", values}};
    json rows = Rows(name, 5, 3, component);
    std::vector<int> cells;
    // Fifteen cells exist, numbered 0 to 14; -1 and 15 add one area beyond each end.
    for (int i = -1; i <= 15; ++i) cells.push_back(i);
    return Build<game::BackAlleyB_Cabinet_Riddle>(name, component, cells, rows);
  }
  std::string Pieces(const std::string& name) {
    std::string text;
    for (int i = 0; i < 5; ++i) {
      text += i ? " " : "";
      for (int j = 0; j < 3; ++j) text += IsActive(Cell(name, i, j)) ? '1' : '0';
    }
    return text;
  }
};

TEST_F(CabinetTest, APieceNextToTheGapSlidesIntoItAndOtherTapsDoNothing) {
  auto& cabinet = BuildCabinet("Cabinet", {6, 5, 3, 5, 6});
  EXPECT_EQ(Pieces("Cabinet"), "110 101 011 101 110");
  // A row's value is its three cells read as binary digits, so 6 is "110". Cell 1 slides right
  // into the gap and gives "101", or 5. Cell 3 is the first cell of row 1, where "101" becomes
  // "011", or 3, and completes 63356.
  ExpectSteps("Cabinet", cabinet,
              {{0, "6 5 3 5 6", "110 101 011 101 110", 0},  // cell 0 of "110": no move
               {1, "5 5 3 5 6", "101 101 011 101 110", 0},
               {2, "6 5 3 5 6", "110 101 011 101 110", 0},
               {3, "6 3 3 5 6", "110 011 011 101 110", 1},
               {-1, "6 3 3 5 6", "110 011 011 101 110", 1},
               {15, "6 3 3 5 6", "110 011 011 101 110", 1}},
              [&] { return Pieces("Cabinet"); });
  // Only the three taps that moved a piece are heard.
  EXPECT_EQ(TapSounds(), 3u);
  EXPECT_TRUE(Logged("the touch area Cabinet/Area-1 has Index -1, outside its 5 rows"));
  EXPECT_TRUE(Logged("the touch area Cabinet/Area15 has Index 15, outside its 5 rows"));
}

TEST_F(CabinetTest, RevisitShowsAndContinuesTheSavedRows) {
  BuildCabinet("Cabinet", {5, 5, 5, 5, 5}, true);
  Tap("Cabinet", 0);
  ASSERT_EQ(Pieces("Cabinet"), "011 101 101 101 101");
  DestroyAndStep("Cabinet");

  auto& again = BuildCabinet("Cabinet", {5, 5, 5, 5, 5}, true);
  EXPECT_EQ(Pieces("Cabinet"), "011 101 101 101 101");
  Tap("Cabinet", 1);  // moves only from the saved "011"
  EXPECT_EQ(Pieces("Cabinet"), "101 101 101 101 101");
  EXPECT_EQ(Spaced(again.CurrentValues), "5 5 5 5 5");
}

TEST_F(CabinetTest, RowValuesOutsideThreeCellsFallBackToTheSceneValueOrToOneGapFirst) {
  // Stored rows are read even though this cabinet does not save. The stored 8 is no row, so the
  // scene's 5 is used; the stored -2 falls back to the scene's 9, which is no row either, so that
  // row becomes 3, "011".
  game::EventRiddleData::Instance().SetData("Stored", {8, -2, 6, 6, 6});
  auto& stored = BuildCabinet("Stored", {5, 9, 6, 6, 6});
  EXPECT_EQ(Pieces("Stored"), "101 011 110 110 110");
  EXPECT_EQ(Spaced(stored.CurrentValues), "5 3 6 6 6");
  EXPECT_TRUE(Logged("BackAlleyB_Cabinet_Riddle on Stored: CurrentValues[0] = 8 is not a row of three cells"));
  EXPECT_TRUE(Logged("BackAlleyB_Cabinet_Riddle on Stored: CurrentValues[1] = -2 is not a row of three cells"));
}

}  // namespace
}  // namespace game_test
