// The chapter-clear scene and the ending as shipped: what a clear records
// and saves, the per-chapter step (interstitial, review hook), the blocker
// and busy indicator of the ad on every outcome, and where the tap goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/canvas/CanvasGeometry.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/data/ChapterCsv.h"
#include "game/data/EventCsv.h"
#include "game/data/ItemCsv.h"
#include "game/scenes/FlowSceneFixture.h"
#include "game/scenes/IntermediaryScene.h"
#include "game/ui/AlertManager.h"
#include "game/services/ads/SimulatedAdsPlatform.h"
#include "support/KillAtStorageStep.h"

namespace {

using game::AdKind;
using game::SimulatedAdsPlatform;
using game::SimulatedShow;
using game_test::kChapters;

// The digit after "e" is the chapter number, so chapter 2 has two events here. e2002 starts with a
// hint flag set, to show that a clear changes IsDone and leaves the hints alone.
constexpr const char* kEvents =
    "Id,IsDone,IsOpenHint,IsOpenHint2\n"
    "e2001,False,False,False\ne2002,False,True,False\ne4001,False,False,False\n"
    "e5001,False,False,False\ne9001,False,False,False\n";

class ClearSceneTest : public game_test::FlowScene {
 protected:
  // The tables are written before the title scene loads, because a table that has already been
  // read would not pick up the new file.
  ClearSceneTest() {
    WriteSaved("Chapter", kChapters);
    WriteSaved("Event", kEvents);
    WriteSaved("Item", "Id,Name,State\nkey01,鍵,0\n");
    driver.LoadScene("TitleScene");  // the persistent objects, as in a game
  }
  // The simulated platform is shared by the whole process, so a scripted ad result would otherwise
  // carry over into later tests.
  ~ClearSceneTest() override { SimulatedAdsPlatform::Default().Script(AdKind::Interstitial, {}); }

  static void ScriptAd(game::SimulatedLoad load) {
    SimulatedAdsPlatform::Default().Script(AdKind::Interstitial, {.load = load, .show = SimulatedShow::ClosedEarly});
  }
  // The current chapter is set before the load, since the scene works from it as it starts. An
  // empty id stands for no current chapter.
  void Enter(const std::string& scene, const std::string& chapter) {
    Manager().CurrentChapter = chapter.empty() ? nullptr : game::ChapterCsv::GetCsv().GetById(chapter);
    driver.LoadScene(scene);
    driver.Frames(1);
  }
  // Reads the general input switch, so it is true while input is blocked for whatever reason, not
  // just for the ad.
  bool AdBlockerHeld() { return !Manager().EnablePlayerInput(); }
  bool Indicator() { return driver.Get("ScreenManager/Indicator").activeSelf(); }
  // Counts the log lines that end in "Android", the trace by which these tests recognise the
  // review hook. The log keeps growing during a test, so a test with several clears compares
  // counts before and after.
  int AndroidLines() {
    auto messages = log.Messages();
    return static_cast<int>(std::count_if(messages.begin(), messages.end(),
                                          [](const std::string& m) { return m.ends_with("Android"); }));
  }
  // The chapter whose picture shows; 0 for none.
  int PictureShown() {
    // Gives -1 when more than one picture is active. A third active picture keeps it at -1, so the
    // mistake cannot cancel itself out.
    int shown = 0;
    for (int n = 1; n <= 9; ++n)
      if (driver.Get("Canvas/Pictures/Chapter" + std::to_string(n)).activeSelf()) shown = shown ? -1 : n;
    return shown;
  }
};

TEST_F(ClearSceneTest, AClearIsSavedAndTheChapterTakesItsOwnStep) {
  platform.kind = engine::platform::PlatformKind::Android;
  ScriptAd(game::SimulatedLoad::Loaded);
  struct Case {
    const char* id;
    const char* line;
    const char* nextRow;  // the next chapter's saved row, opened
    bool ad, review;
  } cases[] = {
      {"c01", "Chapter1. 「はじまりの部屋」クリア", "c02,2,灯台の書斎,True,False", false, false},
      {"c02", "Chapter2. 「灯台の書斎」クリア", "c03,3,夜の路地裏,True,False", true, false},
      {"c04", "Chapter4. 「第四の部屋」クリア", "c05,5,第五の部屋,True,False", false, true},
      {"c05", "Chapter5. 「第五の部屋」クリア", nullptr, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The log and the list of created ads grow from case to case, so each case measures only what
    // it adds.
    const int androidBefore = AndroidLines();
    const size_t interstitialsBefore = SimulatedAdsPlatform::Default().Created().size();
    const auto chapter = game::ChapterCsv::GetCsv().GetById(c.id);
    Enter("IntermediaryScene", c.id);
    EXPECT_EQ(driver.TextOf("Canvas/ClearLine"), c.line);
    EXPECT_EQ(PictureShown(), std::stoi(chapter->Number));
    // The Open column is taken from the row as it now stands, because earlier cases change it: c05
    // starts closed, but clearing c04 opens it, so its own clear must save True,True. c04 itself
    // stays False,True.
    EXPECT_TRUE(SavedHasLine("Chapter", std::string(c.id) + "," + chapter->Number + "," + chapter->Title + "," +
                                            (chapter->Open ? "True" : "False") + ",True"));
    if (c.nextRow) {
      EXPECT_TRUE(SavedHasLine("Chapter", c.nextRow));
    }
    // Events of the cleared chapter must be done; those of other chapters pass either way. For
    // chapter 2 the search is for "e2", which matches e2001 and e2002.
    for (const auto& event : game::EventCsv::GetCsv().All())
      EXPECT_TRUE(event->IsDone || event->Id().find("e" + chapter->Number) == std::string::npos) << event->Id();
    EXPECT_EQ(ReadSaved("Item").find("key01"), std::string::npos) << "the inventory is emptied";
    EXPECT_EQ(AndroidLines() - androidBefore, c.review ? 1 : 0);

    EXPECT_EQ(AdBlockerHeld(), c.ad);
    EXPECT_EQ(Indicator(), c.ad);
    // Without an ad the blocker is not held and the wait below ends at once. With one, the blocker
    // must last at least kAdDelay, and exactly one interstitial may be created.
    const double start = engine::Time::time();
    Until([&] { return Manager().EnablePlayerInput(); });
    if (c.ad) {
      EXPECT_GE(engine::Time::time() - start, game::IntermediaryScene::kAdDelay);
      EXPECT_EQ(SimulatedAdsPlatform::Default().Created().size(), interstitialsBefore + 1);
      driver.Frames(2);  // the ad's events come the next frame
      EXPECT_TRUE(Logged("HandleAdOpened event received")) << "the loaded ad is shown";
    }
    EXPECT_FALSE(Indicator());
  }
  EXPECT_TRUE(SavedHasLine("Event", "e2002,True,True,False")) << "hint flags stay";
}

// Killed at any storage step of recording a clear, the next start continues
// in the next chapter with the clear recorded; only a kill before anything
// landed goes on in the chapter played, where it stood.
TEST_F(ClearSceneTest, AClearKilledAtAnyStepContinuesInTheNextChapter) {
  // Opens chapter 4 as if it were being played. The replaced text stops before the Clear column,
  // which stays False, and chapter 5 stays closed, so only the clear can open it.
  std::string chapters = kChapters;
  const std::string closed = "c04,4,第四の部屋,False";
  chapters.replace(chapters.find(closed), closed.size(), "c04,4,第四の部屋,True");
  // Puts the saves back to a moment before the clear, with one chapter 4 event done and one not.
  // The files are written before the cache is reset, so that the title scene reads them and not
  // the rows of the previous round.
  auto playing = [&] {
    WriteSaved("Chapter", chapters);
    WriteSaved("Event", "Id,IsDone,IsOpenHint,IsOpenHint2\ne4001,True,False,False\ne4002,False,False,False\n"
                        "e5001,False,False,False\n");
    game::CsvCache::ResetForTesting();
    driver.LoadScene("TitleScene");
    driver.Frames(1);
  };
  playing();
  int steps = 0;
  {
    // A dry run with the kill set at step 1000, used to count the storage steps of one clear. The
    // count is read inside the block, while the counter still exists, and sets the length of the
    // loop below.
    testing_support::KillAtStorageStep count(data.Path(), 1000);
    Enter("IntermediaryScene", "c04");
    steps = count.Steps();
  }
  for (int at = 1; at <= steps; ++at) {
    SCOPED_TRACE("killed at step " + std::to_string(at) + " of " + std::to_string(steps));
    playing();
    {
      testing_support::KillAtStorageStep kill(data.Path(), at);
      Enter("IntermediaryScene", "c04");
      kill.Restore();
    }
    game::AlertManager::CloseOpenPopup();  // the save failure's, which died with the game
    // Drops the rows held in memory, as the end of the game would, so the restart knows only what
    // reached the storage.
    game::CsvCache::ResetForTesting();
    driver.LoadScene("TitleScene");
    driver.Frames(2);
    driver.TapObject("Canvas/Continue");
    ASSERT_TRUE(Manager().CurrentChapter);
    // A kill at step 1 leaves nothing recorded, so Continue stays in chapter 4 with Clear unset.
    // From step 2 on the clear counts and Continue goes to chapter 5.
    EXPECT_EQ(Manager().CurrentChapter->Number, at == 1 ? "4" : "5");
    EXPECT_EQ(game::ChapterCsv::GetCsv().GetById("c04")->Clear, at > 1);
    Until([&] { return ActiveScene() == "MainScene" && Manager().EnablePlayerInput(); });
  }
}

TEST_F(ClearSceneTest, AFailedAdLoadFreesTheTapThreeSecondsLater) {
  ScriptAd(game::SimulatedLoad::Failed);
  Enter("IntermediaryScene", "c02");
  ASSERT_TRUE(AdBlockerHeld());
  EXPECT_FALSE(driver.Get("Canvas/Next").activeSelf()) << "no invitation while a tap does nothing";
  // The indicator stands where the invitation will be, off the picture, over an undimmed screen.
  const engine::Rect next = engine::ComputeGeometry(driver.Get("Canvas/Next")).Bounds();
  // Compares the vertical centres: the middle of the invitation is its y plus half its height.
  EXPECT_FLOAT_EQ(driver.CentreOf("ScreenManager/Indicator/Mark").y, next.y + next.height / 2);
  EXPECT_EQ(driver.Get<engine::Image>("ScreenManager/Indicator").color.a, 0);
  // Tapped while the ad is still pending: neither the scene nor the current chapter may change.
  driver.TapObject("Canvas/Tap");
  EXPECT_EQ(ActiveScene(), "IntermediaryScene");
  EXPECT_EQ(Manager().CurrentChapter->Number, "2") << "the tap waits for the ad";
  const double start = engine::Time::time();
  // The indicator goes three seconds after the failure; the tolerance of 0.1 leaves room for whole
  // frames. The invitation is checked one frame later.
  Until([&] { return !Indicator(); });
  EXPECT_NEAR(engine::Time::time() - start, 3.0, 0.1);
  EXPECT_FALSE(Logged("HandleAdOpened event received"));
  driver.Frames(1);
  EXPECT_TRUE(driver.Get("Canvas/Next").activeSelf());
  EXPECT_EQ(driver.TextOf("Canvas/Next"), "タップして次のチャプターへ");
  driver.TapObject("Canvas/Tap");
  // The chapter moves on with the tap itself, before the main scene has loaded.
  EXPECT_EQ(Manager().CurrentChapter->Number, "3");
  EXPECT_EQ(Manager().LoadType, game::LoadType::New);
  Until([&] { return ActiveScene() == "MainScene"; });
}

TEST_F(ClearSceneTest, TwoQuickTapsEnterTheNextChapterOnce) {
  Enter("IntermediaryScene", "c01");
  // Chapter 1 has no ad, so the taps count at once. If the second were also taken, the current
  // chapter would be 3 instead of 2.
  driver.TapObject("Canvas/Tap");
  driver.TapObject("Canvas/Tap");
  EXPECT_EQ(Manager().CurrentChapter->Number, "2");
  Until([&] { return ActiveScene() == "MainScene" && Manager().EnablePlayerInput(); });
}

TEST_F(ClearSceneTest, AfterTheLastChapterTheClearIsSavedAndTheTapGoesToTheEnding) {
  // No chapter follows c09, so no further row is opened. Its own Open column stays False, as
  // clearing a chapter sets only Clear.
  Enter("IntermediaryScene", "c09");
  EXPECT_TRUE(SavedHasLine("Chapter", "c09,9,灯りの部屋,False,True"));
  EXPECT_TRUE(SavedHasLine("Event", "e9001,True,False,False"));
  EXPECT_EQ(PictureShown(), 9);
  EXPECT_EQ(driver.TextOf("Canvas/Next"), "タップしてエンディングへ");
  driver.TapObject("Canvas/Tap");
  Until([&] { return ActiveScene() == "EndingScene"; });
}

TEST_F(ClearSceneTest, WithoutACurrentChapterOnlyTheInventoryIsEmptiedAndTheTapGoesToTheTitle) {
  // Taken before the scene loads and compared as whole texts, so a changed flag or an added row
  // would show.
  const std::string chapters = ReadSaved("Chapter"), events = ReadSaved("Event");
  Enter("IntermediaryScene", "");
  EXPECT_EQ(driver.TextOf("Canvas/ClearLine"), "");
  EXPECT_EQ(PictureShown(), 0);
  EXPECT_EQ(ReadSaved("Chapter"), chapters);
  EXPECT_EQ(ReadSaved("Event"), events);
  EXPECT_EQ(ReadSaved("Item").find("key01"), std::string::npos);
  EXPECT_EQ(Sounds().back().clip, "intermediary_scene");
  EXPECT_FLOAT_EQ(Sounds().back().volume, game::IntermediaryScene::kMusicVolume);
  EXPECT_FALSE(Sounds().back().loop);
  driver.TapObject("Canvas/Tap");
  Until([&] { return ActiveScene() == "TitleScene" && Manager().EnablePlayerInput(); });
}

TEST_F(ClearSceneTest, TheEndingMarksOnlyTheChapterClearedAndCallsTheReviewHookAfterFiveSeconds) {
  platform.kind = engine::platform::PlatformKind::Android;
  // Unlike the chapter-clear scene, the ending leaves the event table as it was; only the
  // chapter's Clear column changes.
  const std::string events = ReadSaved("Event");
  Enter("EndingScene", "c05");
  EXPECT_TRUE(SavedHasLine("Chapter", "c05,5,第五の部屋,False,True"));
  EXPECT_EQ(ReadSaved("Event"), events);
  EXPECT_EQ(Sounds().back().clip, "title_scene");
  EXPECT_TRUE(Sounds().back().loop);
  const double start = engine::Time::time();
  Until([&] { return AndroidLines() == 1; });
  EXPECT_NEAR(engine::Time::time() - start, 5.0, 0.1);

  Manager().AddInputBlocker("OpenView");
  driver.TapObject("Canvas/Title");
  // An accepted tap reaches the title after about three seconds, as measured below. Four seconds
  // are therefore enough to tell an ignored tap from a slow one.
  driver.Seconds(4);
  EXPECT_EQ(ActiveScene(), "EndingScene") << "ignored while input is blocked";
  Manager().RemoveInputBlocker("OpenView");
  driver.TapObject("Canvas/Title");
  const double pressed = engine::Time::time();
  Until([&] { return ActiveScene() == "TitleScene"; });
  EXPECT_NEAR(engine::Time::time() - pressed, 3.0, 0.1);
}

}  // namespace
