/*
 * Checks how MainScene picks its first view and music from the events that are done, what it does
 * when parts of the scene are lacking, and how a title card reports its end. The picking tests use
 * a bare MainScene on the stack, since the lookup needs just its condition lists and the event
 * table. That table is shared through CsvCache and has a saved copy, so a test that wants a fresh
 * start must drop both. Title cards are built from JSON, which lets each test choose the animation
 * state and whether it has an end event.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/SceneData.h"
#include "engine/ui/Text.h"
#include "game/data/EventCsv.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/TitleView.h"
#include "game/services/GameWorldFixture.h"
#include "game/services/SoundManager.h"
#include "game/views/ViewController.h"

namespace {

using game::ConditionSet;
using game::MainScene;
using game::TitleView;

class MainSceneTest : public game_test::GameWorld {
 protected:
  // A title card whose "TitleAnimation" lasts one second; `events` are the
  // state's animation events.
  TitleView& MakeCard(nlohmann::json states) {
    // Starts inactive because StartTitleAnimation has to switch the card on. The two text fields
    // are bound by paths that begin at the card, so renaming the card or its lines means changing
    // the paths too.
    nlohmann::json card = {
        {"name", "Card"},
        {"active", false},
        {"components",
         {{{"type", "Animator"}, {"states", std::move(states)}},
          {{"type", "TitleView"}, {"Text1", "Card/Line1"}, {"Text2", "Card/Line2"}}}},
        {"children", {{{"name", "Line1"}, {"components", {{{"type", "Text"}}}}},
                      {{"name", "Line2"}, {"components", {{{"type", "Text"}}}}}}}};
    auto root = engine::SceneData::ParseTemplate(card, "Card.json");
    engine::GameObject* object = engine.world().Instantiate(*root);
    return *object->GetComponent<TitleView>();
  }

  // The event sits at 1.0, the very end of the one-second state. Without it nothing in the
  // animation calls OnAnimationFinish, and the card has to end by itself.
  static nlohmann::json TitleState(bool withEndEvent) {
    nlohmann::json state = {{"name", "TitleAnimation"}, {"length", 1.0}};
    if (withEndEvent)
      state["events"] = {{{"time", 1.0},
                          {"calls", {{{"target", "Card"}, {"component", "TitleView"}, {"method", "OnAnimationFinish"}}}}}};
    return nlohmann::json::array({state});
  }
};

TEST_F(MainSceneTest, LastHoldingEntryWinsAndTheFirstViewIsTheFallBack) {
  // e1001 and e1002 are events of the game's tables.
  const std::vector<ConditionSet> views = {{"", "A"}, {"e1001", "B"}, {"e1002", "C"}};
  // An empty condition holds from the start. With e1001 and e1002 done all three entries hold and
  // the last, C, wins; with e1002 alone B is skipped and C still wins.
  struct Case {
    std::vector<std::string> done;
    std::string view;
  } cases[] = {{{}, "A"}, {{"e1001"}, "B"}, {{"e1001", "e1002"}, "C"}, {{"e1002"}, "C"}};
  for (const Case& c : cases) {
    // Both steps are needed: clearing the cache alone would let the saved events of the case
    // before be read in again. Removing a file that does not exist is no error.
    game::CsvCache::ResetForTesting();
    std::filesystem::remove(data.Path() / "Event");
    for (const auto& id : c.done) game::EventCsv::GetCsv().Done(id);
    MainScene scene;
    scene.FirstViewConditions = views;
    EXPECT_EQ(scene.GetFirstViewName(), c.view) << "done: " << c.done.size();
  }

  // The cases above marked neither e1003 nor e1004, so no condition holds and the first entry is
  // taken. An empty list must give an empty name.
  MainScene none;
  none.FirstViewConditions = {{"e1003", "First"}, {"e1004", "Second"}};
  EXPECT_EQ(none.GetFirstViewName(), "First");
  none.FirstViewConditions.clear();
  EXPECT_EQ(none.GetFirstViewName(), "");
}

TEST_F(MainSceneTest, MusicHasNoFallBack) {
  MainScene scene;
  // The same kind of unmet condition that gives a first view gives no music, so the scene stays
  // silent until e1003 is done.
  scene.FirstMusicConditions = {{"e1003", "tune"}};
  EXPECT_EQ(scene.GetFirstMusic(), "");
  game::EventCsv::GetCsv().Done("e1003");
  EXPECT_EQ(scene.GetFirstMusic(), "tune");
}

TEST_F(MainSceneTest, StartWithoutFirstViewsOrAGameControllerLogsAndOpensNothing) {
  auto* views = Make<game::ViewController>("ViewController");
  std::vector<std::string> opened;
  // Listening begins before MainScene exists, so a view opened during its start would be recorded.
  views->onWillOpen.Add([&](const std::string& name) { opened.push_back(name); });
  Make<MainScene>("MainScene");
  Step();
  EXPECT_TRUE(Logged("MainScene MainScene: FirstViewConditions is empty; no view opens"));
  EXPECT_TRUE(Logged("MainScene MainScene: no GameController in the scene"));
  EXPECT_EQ(opened, std::vector<std::string>{});
  EXPECT_FALSE(views->IsOpening());
}

TEST_F(MainSceneTest, GameClearLeavesTheSceneEvenWhenItsSoundFails) {
  engine.scenes().LoadScene("TitleScene");  // its loader makes the game manager and the sound manager
  Step();
  game::SoundManager* sound = game::SoundManager::Instance();
  ASSERT_NE(sound, nullptr);
  // Without clips the sound cannot be found. GameClear has to log that and go on to the scene
  // load, or the player would be stuck in the finished game.
  sound->audioClips.clear();  // no game-clear clip
  MainScene scene;
  scene.GameClear();
  EXPECT_TRUE(Logged("MainScene: the sound for game clear failed"));
  EXPECT_TRUE(StepUntil([&] { return engine.scenes().ActiveSceneName() == "EndingScene"; }, 600));
}

TEST_F(MainSceneTest, TitleCardEndsAtItsAnimationEvent) {
  TitleView& card = MakeCard(TitleState(true));
  int finished = 0;
  card.onFinish.Add([&] { ++finished; });
  card.StartTitleAnimation("Chapter 2", "灯台の書斎");
  EXPECT_TRUE(card.gameObject().activeSelf());
  EXPECT_EQ(card.Text1->text, "Chapter 2");
  EXPECT_EQ(card.Text2->text, "灯台の書斎");
  // 30 frames are 0.5 s, half the animation; the 40 after them bring the time to about 1.17 s,
  // past the event at 1 s.
  Step(30);
  EXPECT_EQ(finished, 0);
  Step(40);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(card.gameObject().activeSelf());
  EXPECT_FALSE(Logged("ended without"));
  // Steps on to catch a second finish, such as one from the wait that ends a card without an
  // event.
  Step(60);
  EXPECT_EQ(finished, 1);
}

TEST_F(MainSceneTest, TitleCardWithoutItsEndEventStillEnds) {
  TitleView& card = MakeCard(TitleState(false));
  int finished = 0;
  card.onFinish.Add([&] { ++finished; });
  card.StartTitleAnimation("Chapter 1", "はじまりの部屋");
  // 80 frames are about 1.33 s: the state is over, but the extra margin is not. The card must end
  // within the next 60 frames, so by about 2.33 s.
  Step(80);
  EXPECT_EQ(finished, 0);  // the state lasts 1 s; the card waits a margin more
  auto frames = StepUntil([&] { return finished == 1; }, 60);
  ASSERT_TRUE(frames);
  EXPECT_FALSE(card.gameObject().activeSelf());
  EXPECT_TRUE(Logged("ended without calling OnAnimationFinish"));
}

TEST_F(MainSceneTest, TitleCardThatCannotPlayEndsAtOnce) {
  struct Case {
    const char* name;
    bool withState, parentActive;
    const char* logged;
  } cases[] = {{"no state", false, true, "no animation state \"TitleAnimation\""},
               {"inactive parent", true, false, "the card's parent is inactive"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case keeps the Animator but gives it a state of another name. The second has the
    // right state, yet the card cannot become active under its parent, so its animation would
    // never run.
    TitleView& card = MakeCard(c.withState ? TitleState(true) : nlohmann::json::array({{{"name", "Other"}, {"length", 1.0}}}));
    engine::GameObject* parent = engine.world().CreateObject("Parent");
    card.gameObject().SetParent(parent);
    parent->SetActive(c.parentActive);
    int finished = 0;
    card.onFinish.Add([&] { ++finished; });
    card.StartTitleAnimation("Chapter 1", "x");
    // No step is taken before this check: onFinish must be called inside StartTitleAnimation, so
    // listeners have to be added beforehand.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(card.gameObject().activeSelf());
    EXPECT_TRUE(Logged(c.logged));
  }
}

}  // namespace
