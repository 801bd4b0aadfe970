// The dialogue window on its own: typing at each text speed, line-break
// stops, taps, skip, portraits and the font size.

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/SettingsCsv.h"
#include "game/data/Utf8.h"
#include "game/text/CharacterPosition.h"
#include "game/text/TextSceneFixture.h"

namespace game_test {
namespace {

using game::CharacterPosition;

// Drives the dialogue window directly, without a controller, and counts frames to check its pace.
// The constructor opens the window, Read starts a text and clears `read`, and the window sets it
// again through the callback once the text has been tapped or skipped through. Portrait tests look
// at the containers' children and at the asset holder counts, which tell whether each load was
// given back. Loads finish over frames, so destroying something right after AddCharacter catches
// the load midway.
class TextViewTest : public TextScene {
 protected:
  TextViewTest() { View().ShowTextView(); }

  void Read(const std::string& text) {
    read = false;
    View().ReadText(text, [this] { read = true; });
  }
  std::vector<std::string> Portraits(int container) {
    std::vector<std::string> names;
    // Children being destroyed can still be in the list, so they are left out of the count.
    for (const auto& child : View().CharacterContainers[container]->children())
      if (!child->IsDestroying()) names.push_back(child->name);
    return names;
  }

  bool read = false;
};

// Where the window stops for a tap, in order; a tap after the last stop reads the text.
struct StopCase {
  std::string text;
  std::vector<std::string> stops;
};

TEST_F(TextViewTest, TypingStopsAtEachLineBreakAndAtTheEnd) {
  const std::vector<StopCase> cases = {
      {"ab\\ncd", {"ab\n", "ab\ncd"}},
      {"ab\\n", {"ab\n", "ab\n"}},  // one tap more: the resumed typing ends at once
      {"", {""}},
      {"一\\n二\\n三", {"一\n", "一\n二\n", "一\n二\n三"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Read(c.text);
    // For "ab\\ncd" the window stops at "ab" with its newline, and a tap resumes typing behind it.
    // It stops again with both lines shown, and only the second tap reads the text and empties the
    // window. An empty text still needs its one tap.
    for (const auto& stop : c.stops) {
      Until([&] { return Waiting(); });
      EXPECT_EQ(Shown(), stop);
      EXPECT_FALSE(read);
      Tap();
    }
    EXPECT_TRUE(read);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(Waiting());
  }
}

TEST_F(TextViewTest, TapsDuringTypingDoNothing) {
  Read("あいうえお");
  // At about three frames a character, four frames leave most of the five characters untyped.
  driver.Frames(4);
  const std::string partly = Shown();
  Tap();
  EXPECT_FALSE(read);
  EXPECT_FALSE(View().IsTextEnd);
  // More than zero frames means that the tap did not complete the text.
  EXPECT_GT(Until([&] { return Waiting(); }), 0);
  EXPECT_EQ(Shown(), "あいうえお");
  EXPECT_NE(partly, Shown());
}

TEST_F(TextViewTest, TypingShowsWholeCharactersOnly) {
  const std::string text = "日本語とLatinと😀の混ざった行";
  Read(text);
  int frames = 0;
  // The frame limit ends the loop if typing never gets to a stop; the comparison after it then
  // fails.
  while (!Waiting() && frames++ < 600) {
    const game::Utf8Check check = game::CheckUtf8(Shown());
    ASSERT_EQ(check.cutAt, std::string::npos) << Shown();
    ASSERT_EQ(check.invalidAt, std::string::npos) << Shown();
    driver.Frames(1);
  }
  EXPECT_EQ(Shown(), text);
  // Counts characters, not bytes: eleven Japanese characters, five Latin letters and one emoji
  // make 17, in 42 bytes of UTF-8.
  EXPECT_EQ(View().LastUpdateCharacter, 17);
}

TEST_F(TextViewTest, EachTextSpeedStillStopsAtLineBreaksAndTheEnd) {
  struct Case {
    const char* speed;
    int framesToTheBreak;  // ten characters and the break; a pause lasts whole frames
  } cases[] = {{"Slow", 55}, {"Normal", 33}, {"Fast", 22}, {"Instant", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    game::SettingsCsv::GetCsv().Settings()->TextSpeed = c.speed;
    View().ShowTextView();
    Read("あいうえおかきくけこ\\nさし");
    const int frames = Until([&] { return Waiting(); });
    // Ten characters and the break are eleven pauses: 11 x 5 = 55 frames for Slow, 11 x 3 = 33 for
    // Normal and 11 x 2 = 22 for Fast. Instant shows everything up to the break at once, yet still
    // stops there.
    EXPECT_NEAR(frames, c.framesToTheBreak, 1);
    EXPECT_EQ(Shown(), "あいうえおかきくけこ\n");
    Tap();
    Until([&] { return Waiting(); });
    EXPECT_EQ(Shown(), "あいうえおかきくけこ\nさし");
    EXPECT_FALSE(read);
    Tap();
    EXPECT_TRUE(read);
  }
  // Skip keeps its own pace at any speed.
  game::SettingsCsv::GetCsv().Settings()->TextSpeed = "Slow";
  View().ShowTextView();
  Read("あいうえおかきくけこ");
  View().Skip();
  // Ten characters at the Slow pace would take about 50 frames, and without the skip the text
  // would also wait for a tap.
  EXPECT_LE(Until([&] { return read; }), 15);
}

TEST_F(TextViewTest, UnknownTextSpeedTypesAtTheNormalPace) {
  game::SettingsCsv::GetCsv().Settings()->TextSpeed = "Turbo";
  Read("あいうえおかきくけこ");
  // Ten characters without a break at three frames each are 30.
  EXPECT_NEAR(Until([&] { return Waiting(); }), 30, 1);
  EXPECT_TRUE(Logged("TextSpeed \"Turbo\" is none of Slow, Normal, Fast, Instant"));
}

// The moment of the skip. End and LineBreak both wait for the first stop, and the text of the case
// decides which of the two that is; Typing skips after three frames, before any stop.
enum class SkipAt { End, Typing, LineBreak };
struct SkipCase {
  const char* name;
  std::string text;
  SkipAt when;
  // What the window still shows after the callback. It is empty only when the skip came while the
  // window waited at the end; where typing was still to be done, the typed text stays.
  std::string shownWhenRead;
};

TEST_F(TextViewTest, SkipReadsTheTextWithoutATap) {
  const std::vector<SkipCase> cases = {
      {"waiting at the end", "abc", SkipAt::End, ""},
      {"typing", "abcdefgh", SkipAt::Typing, "abcdefgh"},
      {"waiting at a line break", "ab\\ncd", SkipAt::LineBreak, "ab\ncd"},
      {"typing before a line break drops the rest", "abcdef\\ngh", SkipAt::Typing, "abcdef\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    View().ShowTextView();
    Read(c.text);
    if (c.when == SkipAt::Typing) driver.Frames(3);
    else Until([&] { return Waiting(); });
    View().Skip();
    // No tap is made here, so the callback must come from the skip alone. For "abcdefgh" the limit
    // below is 8 + 1 = 9 frames, where normal typing would need about 24.
    const int frames = Until([&] { return read; });
    EXPECT_EQ(Shown(), c.shownWhenRead);
    // The rest types at the skip pace: about a frame a character, not three.
    EXPECT_LE(frames, static_cast<int>(c.text.size()) + 1);
    Tap();  // taps after skip do nothing
    EXPECT_FALSE(Waiting());
  }
}

TEST_F(TextViewTest, PortraitGoesIntoTheContainerOfItsPositionWord) {
  const std::vector<std::pair<std::string, CharacterPosition>> cases = {
      {"left", CharacterPosition::Left},   {"center", CharacterPosition::Center},
      {"right", CharacterPosition::Right}, {"Left", CharacterPosition::Right},
      {"CENTER", CharacterPosition::Right}, {"", CharacterPosition::Right},
  };
  for (const auto& [word, position] : cases) {
    SCOPED_TRACE("\"" + word + "\"");
    // The words match exactly, in lower case, and anything else falls to Right: even "Left" ends
    // up there.
    EXPECT_EQ(game::ConvertToCharacterPosition(word), position);
    View().ResetTextView();
    bool shown = false;
    View().AddCharacter("Face", word, [&] { shown = true; });
    Until([&] { return shown; });
    // The position's value is the index of its container, so one container holds the portrait and
    // the other two stay empty.
    for (int container = 0; container < 3; ++container)
      EXPECT_EQ(Portraits(container).size(), container == static_cast<int>(position) ? 1u : 0u) << container;
  }
}

TEST_F(TextViewTest, PortraitFadesInKeepsItsLayoutAndIsReleasedOnReset) {
  bool shown = false;
  View().AddCharacter("Face", "left", [&] { shown = true; });
  View().AddCharacter("Face", "left", [] {});
  // Waits for the first callback, which comes after the fade, so the group's alpha must be 1 by
  // then.
  Until([&] { return shown; });
  engine::GameObject& left = *View().CharacterContainers[0];
  EXPECT_TRUE(left.activeSelf());
  EXPECT_FLOAT_EQ(left.GetComponent<engine::CanvasGroup>()->alpha, 1.f);
  ASSERT_EQ(Portraits(0).size(), 2u);
  EXPECT_EQ(left.children()[0]->rect.anchoredPosition, (engine::Vec2{10, 20}));
  // The same portrait added twice is listed and held twice, and the reset has to give back both,
  // taking the holder count from 2 to 0.
  EXPECT_EQ(View().AssetNames, (std::vector<std::string>{"Face", "Face"}));
  EXPECT_EQ(driver.engine().GetSystem<engine::AddressableAssets>()->HolderCount("Face"), 2u);

  bool removed = false;
  View().RemoveCharacter("left", [&] { removed = true; });
  Until([&] { return removed; });
  driver.Frames(1);
  EXPECT_FALSE(left.activeSelf());
  EXPECT_TRUE(Portraits(0).empty());

  View().ResetTextView();
  EXPECT_TRUE(View().AssetNames.empty());
  EXPECT_EQ(driver.engine().GetSystem<engine::AddressableAssets>()->HolderCount("Face"), 0u);
}

TEST_F(TextViewTest, PortraitThatFailsToLoadOrHasNoContainerCompletesWithout) {
  bool done = false;
  View().AddCharacter("Broken", "center", [&] { done = true; });
  Until([&] { return done; });
  EXPECT_TRUE(Logged("読み込みに失敗しました:Broken"));
  EXPECT_TRUE(Logged("the portrait \"Broken\" could not be loaded"));
  EXPECT_TRUE(Portraits(1).empty());
  EXPECT_TRUE(View().AssetNames.empty());

  // Leaves the containers 0 and 1, so "right", which is index 2, has nowhere to go.
  View().CharacterContainers.resize(2);
  for (auto* op : {"add", "remove"}) {
    SCOPED_TRACE(op);
    done = false;
    if (std::string(op) == "add") View().AddCharacter("Face", "right", [&] { done = true; });
    else View().RemoveCharacter("right", [&] { done = true; });
    // No frame is stepped: without a container, adding and removing complete inside the call.
    EXPECT_TRUE(done);
    EXPECT_TRUE(Logged("no portrait container 2 for the position \"right\""));
  }
}

TEST_F(TextViewTest, PortraitWhoseContainerWentWhileLoadingCompletesWithout) {
  bool done = false;
  View().AddCharacter("Face", "left", [&] { done = true; });
  // Only the container goes, the window stays: the caller still gets its completion, and the asset
  // that arrives is released.
  engine::Destroy(&driver.Get("Canvas/Window/Left"));
  Until([&] { return done; });
  EXPECT_TRUE(Logged("the portrait \"Face\" arrived after its container was destroyed"));
  EXPECT_EQ(driver.engine().GetSystem<engine::AddressableAssets>()->HolderCount("Face"), 0u);
}

TEST_F(TextViewTest, PortraitArrivingAfterTheWindowWentIsNotPlaced) {
  bool done = false;
  View().AddCharacter("Face", "left", [&] { done = true; });
  engine::Destroy(&driver.Get("Canvas/Window"));
  // No completion is expected once the window itself is gone, so a fixed number of frames is
  // stepped instead of waiting for one.
  driver.Frames(5);
  EXPECT_FALSE(done);
  EXPECT_EQ(driver.engine().GetSystem<engine::AddressableAssets>()->HolderCount("Face"), 0u);
}

class FontSizeTest : public TextScene, public ::testing::WithParamInterface<std::pair<engine::Vec2, float>> {
 protected:
  // The window size must be known when the base class creates the driver and loads the scene. The
  // test parameter is already set when the fixture is constructed, so it can be passed on here.
  FontSizeTest() : TextScene(GetParam().first) {}
};

TEST_P(FontSizeTest, FollowsTheScreenAspect) {
  View().ShowTextView();
  EXPECT_EQ(View().MainText->fontSize, GetParam().second);
  EXPECT_EQ(View().NameText->fontSize, GetParam().second);
}

// Height over width is about 1.78, 2.0, 2.11 and 2.22. The two middle screens share size 28, so
// the size goes down in steps and not in proportion to the aspect.
INSTANTIATE_TEST_SUITE_P(Screens, FontSizeTest,
                         ::testing::Values(std::pair{engine::Vec2{1080, 1920}, 30.f},
                                           std::pair{engine::Vec2{1080, 2160}, 28.f},
                                           std::pair{engine::Vec2{1080, 2280}, 28.f},
                                           std::pair{engine::Vec2{1080, 2400}, 24.f}));

}  // namespace
}  // namespace game_test
