// The answer panels of the main scene: what each answers after taps on its
// choices or wheels, the gating entry while open, the sounds, and taps or
// set-ups outside what the panel shows.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/ui/input/InputSceneFixture.h"

namespace game_test {
namespace {

using Kind = game::InputText::CharacterType;

// Adds to the scene a list of every answer given through OpenRecording. The list grows across
// openings within one test, so a loop that compares the whole list clears it first, while one that
// needs just the latest answer reads the back.
class InputPanels : public InputScene {
 protected:
  // Opens `panel` with a callback that records its answers.
  void OpenRecording(game::InputBase& panel, const std::string& title = "Q") {
    panel.Open(title, [this](const std::string& answer) { answers.push_back(answer); });
  }
  std::string Shown(const std::string& path) { return driver.Get<engine::Text>(kPanels + path).text; }
  bool Active(const std::string& path) { return driver.Get(kPanels + path).activeSelf(); }
  std::vector<std::string> answers;
};

// The tap lists {1, 4} and {-1} touch values that belong to no choice. 4 must leave the earlier 1
// chosen, and -1 must leave the panel with nothing chosen, which is answered as "-1".
TEST_F(InputPanels, ChoiceAnswersTheLastChosenLabel) {
  struct Case {
    std::vector<int> taps;
    std::string answer;
  } cases[] = {{{}, "-1"}, {{2}, "2"}, {{0, 3}, "3"}, {{1, 4}, "1"}, {{-1}, "-1"}};
  for (const Case& c : cases) {
    answers.clear();
    OpenRecording(Choise());
    Choise().SetChoises({"メロンソーダ", "オレンジ", "グレープ", "パイン"});
    for (int tap : c.taps) {
      // Values outside 0 to 3 have no object to tap, so they go straight to the handler that must
      // ignore them.
      if (tap >= 0 && tap < 4)
        TapPanel("InputChoise", "Choise" + std::to_string(tap));
      else
        Choise().OnTouchValue(tap);
    }
    // Exactly the chosen label carries the mark. For the answer "-1" no i matches, so all four
    // marks must be off.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(Active("InputChoise/Choise" + std::to_string(i) + "/Select"), c.answer == std::to_string(i)) << c.answer << " " << i;
    TapPanel("InputChoise", "Ok");
    EXPECT_EQ(answers, std::vector<std::string>{c.answer});
    EXPECT_FALSE(IsOpen(Choise()));
  }
  EXPECT_EQ(Shown("InputChoise/Choise2/Label"), "グレープ");
}

// Each tap moves a wheel one symbol on from the first, "0" or "A". Taps {0, 2, 2, 1, 1, 1} turn
// wheel 0 once, wheel 1 three times and wheel 2 twice, which reads "132". Ten taps on a number
// wheel or 26 on a letter wheel come round to the start, and 25 stop at "Z".
TEST_F(InputPanels, WheelsTurnAndWrapAndAnswerTheirSymbolsInOrder) {
  struct Case {
    const char* panel;
    int count;  // wheels set up
    Kind type;
    std::vector<int> taps;  // wheel per tap
    std::string answer;
    std::string secondWheel;  // what wheel 1 shows after the taps
  } cases[] = {
      {"InputNumbers", 3, Kind::Number, {}, "000", "0"},
      {"InputNumbers", 3, Kind::Number, std::vector<int>(10, 0), "000", "0"},
      {"InputNumbers", 3, Kind::Number, {0, 2, 2, 1, 1, 1}, "132", "3"},
      {"InputNumbers", 3, Kind::Number, {3, 4, -1}, "000", "0"},  // not active or no wheel
      {"InputText", 4, Kind::Alphabet, std::vector<int>(26, 1), "AAAA", "A"},
      {"InputText", 4, Kind::Alphabet, {1, 1}, "ACAA", "C"},
      {"InputText", 4, Kind::Alphabet, std::vector<int>(25, 3), "AAAZ", "A"},
      {"InputText", 2, Kind::Number, {0, 0, 0, 1}, "31", "1"},
  };
  for (const Case& c : cases) {
    answers.clear();
    const std::string panelName = c.panel;
    // One branch is cast to the shared base because the two panel classes have no common type for
    // the conditional otherwise.
    game::InputWheels& panel = panelName == "InputNumbers" ? static_cast<game::InputWheels&>(Numbers()) : Letters();
    OpenRecording(panel);
    // The wheels are set up after opening, and each panel has its own call for it: the number
    // panel takes just a count, the letter panel also the kind of symbol.
    if (&panel == &Numbers())
      Numbers().SetInputCount(c.count);
    else
      Letters().Setup(c.count, c.type);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Active(panelName + "/Wheel" + std::to_string(i)), i < c.count);
    for (int wheel : c.taps) {
      // A wheel that is hidden or does not exist cannot be tapped, so its index goes to the
      // handler directly and must change neither the wheels nor the answer.
      if (wheel >= 0 && wheel < c.count)
        TapPanel(panelName, "Wheel" + std::to_string(wheel));
      else
        panel.OnTouchValue(wheel);
    }
    EXPECT_EQ(Shown(panelName + "/Wheel1/Value"), c.secondWheel) << c.panel << " " << c.answer;
    TapPanel(panelName, "Ok");
    EXPECT_EQ(answers, std::vector<std::string>{c.answer}) << c.panel;
  }
}

// Only wheel 1 of four is moved, so the answer must be "A", the shown letter, then "AA". This also
// catches a gesture that reaches a neighbouring wheel.
TEST_F(InputPanels, WheelsTurnBackByTheButtonUnderThemOrASwipeDown) {
  // A gesture on wheel 1 of the letter panel, from its centre by (dx, dy).
  struct Case {
    const char* what;
    // Gestures run in order on one opening. "tap" then "swipe 0 150" goes from A to B and back to
    // A; if the release also counted as a tap, the wheel would end on B.
    std::vector<std::string> gestures;  // "tap", "down" (the button under it), or "swipe dx dy"
    std::string shown;
  } cases[] = {
      {"back from the first letter to the last", {"down"}, "Z"},
      {"on and back", {"tap", "tap", "down"}, "B"},
      {"a swipe down steps back, not on", {"tap", "swipe 0 150"}, "A"},
      {"a swipe that ends below the wheel", {"swipe 10 300"}, "Z"},
      {"a short move is a tap", {"swipe 0 20"}, "B"},
      {"sideways or up is no swipe and no tap", {"swipe 150 90", "swipe 0 -150"}, "A"},
  };
  for (const Case& c : cases) {
    OpenRecording(Letters());
    Letters().Setup(4, Kind::Alphabet);
    const engine::Vec2 centre = driver.CentreOf(std::string(kPanels) + "InputText/Wheel1");
    for (const std::string& g : c.gestures) {
      if (g == "tap") {
        TapPanel("InputText", "Wheel1");
      } else if (g == "down") {
        TapPanel("InputText", "Wheel1/Down");
      } else {
        float dx = 0, dy = 0;
        // Positive dy is down the screen. "swipe 150 90" does move down, but further sideways, so
        // it must not turn the wheel.
        std::sscanf(g.c_str(), "swipe %f %f", &dx, &dy);
        driver.Drag(centre, centre + engine::Vec2{dx, dy});
      }
    }
    EXPECT_EQ(Shown("InputText/Wheel1/Value"), c.shown) << c.what;
    TapPanel("InputText", "Ok");
    // The list is not cleared between cases here, so the latest answer is the one to compare.
    EXPECT_EQ(answers.back(), "A" + c.shown + "AA") << c.what;
  }
}

TEST_F(InputPanels, CloseButtonEndsTheAttemptWithoutAnAnswer) {
  const size_t before = DisablingEntries();
  for (const char* panel : {"InputChoise", "InputNumbers", "InputText"}) {
    // The casts give the nested conditional one common type, the base that all three panels share.
    game::InputBase& base = std::string(panel) == "InputChoise" ? static_cast<game::InputBase&>(Choise())
                            : std::string(panel) == "InputNumbers" ? static_cast<game::InputBase&>(Numbers())
                                                                   : Letters();
    OpenRecording(base);
    // Counted after opening, so that the one extra sound can only come from the close button.
    const size_t played = Sounds().size();
    TapPanel(panel, "Close");
    EXPECT_FALSE(IsOpen(base)) << panel;
    EXPECT_EQ(DisablingEntries(), before) << panel;
    ASSERT_EQ(Sounds().size(), played + 1);
    EXPECT_EQ(Sounds().back(), "text_tap");
    // Cancelling a closed panel must not sound again.
    base.Cancel();  // closed already: nothing more
    EXPECT_EQ(Sounds().size(), played + 1);
  }
  EXPECT_TRUE(answers.empty());
}

TEST_F(InputPanels, OpenPanelHoldsOneDisablingEntryAndOkSoundsAfterTheAnswer) {
  const size_t before = DisablingEntries();
  std::vector<std::string> soundsAtAnswer;
  // Copies the sounds heard up to the moment of the answer. The wheel tap has added one by then; a
  // count of two would mean that Ok sounded before it answered.
  Numbers().Open("3桁の数字を合わせるようだ", [&](const std::string&) { soundsAtAnswer = Sounds(); });
  Numbers().SetInputCount(3);
  EXPECT_EQ(DisablingEntries(), before + 1);
  EXPECT_EQ(driver.TextOf(std::string(kPanels) + "InputNumbers/Title"), "3桁の数字を合わせるようだ");

  // A second open while open keeps the first title and callback.
  Numbers().Open("other", [&](const std::string&) { ADD_FAILURE() << "the second callback answered"; });
  EXPECT_EQ(Shown("InputNumbers/Title"), "3桁の数字を合わせるようだ");
  EXPECT_EQ(DisablingEntries(), before + 1);

  // Taken after both opens, so the two new sounds are the wheel's "select" and Ok's "text_tap".
  const size_t played = Sounds().size();
  TapPanel("InputNumbers", "Wheel0");
  TapPanel("InputNumbers", "Ok");
  EXPECT_EQ(DisablingEntries(), before);
  const std::vector<std::string> all = Sounds();
  ASSERT_EQ(all.size(), played + 2);
  EXPECT_EQ(all[played], "select");
  EXPECT_EQ(all[played + 1], "text_tap");
  EXPECT_EQ(soundsAtAnswer.size(), played + 1) << "text_tap comes after the answer";

  // The entry was given back by Ok, so a further close must leave the count as it is, not take
  // away an entry held by something else.
  Numbers().Close();  // closed already: nothing to give back
  EXPECT_EQ(DisablingEntries(), before);
}

TEST_F(InputPanels, ShortChoiceListHidesTheLabelsWithoutAChoice) {
  OpenRecording(Choise());
  // Two labels for four choices: the remaining labels are hidden and emptied, and their choices
  // stop responding.
  Choise().SetChoises({"バナナ", "パンケーキ"});
  EXPECT_TRUE(Active("InputChoise/Choise1/Label"));
  EXPECT_FALSE(Active("InputChoise/Choise2/Label"));
  EXPECT_EQ(Shown("InputChoise/Choise3/Label"), "");
  TapPanel("InputChoise", "Choise3");  // the blank choice cannot be chosen
  // -1 stands for no choice.
  EXPECT_EQ(Choise().CurrentChoise, -1);
  EXPECT_FALSE(Active("InputChoise/Choise3/Select"));
  TapPanel("InputChoise", "Choise1");
  TapPanel("InputChoise", "Ok");
  EXPECT_EQ(answers, std::vector<std::string>{"1"});

  // The next question shows all four labels again.
  OpenRecording(Choise());
  // Guards against labels staying hidden from the shorter list before.
  Choise().SetChoises({"a", "b", "c", "d"});
  EXPECT_TRUE(Active("InputChoise/Choise3/Label"));
}

// The scene is loaded anew for each test, so no earlier Setup has given this panel wheels. A touch
// then has nothing to turn, and Ok still answers once, with an empty string.
TEST_F(InputPanels, TextPanelWithoutSetupAnswersNothing) {
  OpenRecording(Letters());
  Letters().OnTouchValue(0);
  TapPanel("InputText", "Ok");
  EXPECT_EQ(answers, std::vector<std::string>{""});
}

TEST_F(InputPanels, PanelDestroyedWhileOpenGivesItsEntryBack) {
  const size_t before = DisablingEntries();
  OpenRecording(Letters());
  // Destroyed without Close or Cancel, so the panel itself has to return its entry as it goes;
  // otherwise the interface would stay disabled. The frame that follows lets the destruction take
  // place.
  driver.world().Destroy(&Letters().gameObject());
  driver.Frames(1);
  EXPECT_EQ(DisablingEntries(), before);
  EXPECT_TRUE(answers.empty());
}

}  // namespace
}  // namespace game_test
