/*
 * Drives the game's persistent services through scene loads, input blocking, popups, sharing and
 * store links, in a world that is stepped by hand. The fixture loads TitleScene and takes one step
 * before it looks up the manager; a test then starts a load and steps until the active scene
 * changes or input is enabled again. Background loads can be replaced by a scripted one, put in
 * through BackgroundSceneLoad::SetStarter, whose progress the test moves between steps. Timed
 * checks allow a few frames of 1/60 s, because a change can be seen only after a whole step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/scenes/BackgroundSceneLoad.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/Loader.h"
#include "game/services/ActiveUtility.h"
#include "game/services/Device.h"
#include "game/services/GameWorldFixture.h"
#include "game/services/SoundManager.h"
#include "game/ui/AlertManager.h"
#include "game/ui/PopupButton.h"
#include "game/views/ScreenManager.h"
#include "support/FakePlatform.h"

namespace {

using game::GameManager;
using game::ScreenManager;

// The game started at its first scene: the title scene's Loader has made
// the five persistent singletons.
class GameManagerTest : public game_test::GameWorld {
 protected:
  GameManagerTest() {
    // These differ from the 60 and 1 that the first test expects, so that test passes only if
    // starting the game has set them.
    engine.SetTargetFrameRate(30);
    engine.SetVSyncCount(0);
    engine.scenes().LoadScene("TitleScene");
    Step();
    manager = GameManager::Instance();
  }
  // The starter is static and outlives the test. Some starters capture locals of the test body by
  // reference, so one left in place would reach dead variables in the next test.
  ~GameManagerTest() override { game::BackgroundSceneLoad::SetStarter({}); }

  const std::string& ActiveScene() { return engine.scenes().ActiveSceneName(); }
  engine::Text& ScreenText() { return *ScreenManager::Instance()->ScreenText; }

  // Steps until input is enabled again; collects the loading texts shown
  // after each frame (each new one once).
  std::vector<std::string> StepThroughLoad() {
    // The wait condition does the collecting as a side effect and returns the input state, so the
    // list is complete when the manager releases its blocker.
    std::vector<std::string> texts;
    StepUntil([&] {
      // Compares with the last text alone: 0%, 0%, 46%, 0% would be kept as 0%, 46%, 0%. While the
      // text object is hidden nothing is collected, whatever text it still holds.
      if (ScreenText().gameObject().activeInHierarchy() && (texts.empty() || texts.back() != ScreenText().text))
        texts.push_back(ScreenText().text);
      return manager->EnablePlayerInput();
    });
    return texts;
  }

  // Set after the first step. It dangles once its object is destroyed, so the test that does this
  // goes back to GameManager::Instance() afterwards.
  GameManager* manager = nullptr;
};

// A background load whose progress the test sets.
class ScriptedLoad : public game::BackgroundSceneLoad {
 public:
  // The tests treat 0.9 as "ready to activate": below it the percent is shown as it is, from there
  // the text is 99%.
  float progress = 0;
  // Tells the test that the manager has let the scene in. No scene is swapped by this class, so
  // the active scene stays the same.
  bool allowed = false;
  bool failed = false;
  float Progress() const override { return progress; }
  bool Failed() const override { return failed; }
  void AllowActivation() override { allowed = true; }
};

TEST_F(GameManagerTest, LoaderMakesTheFiveSingletonsOnceAndTheySurviveSceneLoads) {
  ASSERT_NE(manager, nullptr);
  auto* sound = game::SoundManager::Instance();
  auto* utility = game::ActiveUtility::Instance();
  auto* screen = ScreenManager::Instance();
  auto* alerts = game::AlertManager::Instance();
  ASSERT_TRUE(sound && utility && screen && alerts);
  EXPECT_EQ(engine.TargetFrameRate(), 60);
  EXPECT_EQ(engine.VSyncCount(), 1);
  // The count takes in the scenes' own roots as well as the singletons. It therefore also depends
  // on both scenes bringing the same number of roots, and a root added to one of them would fail
  // the check below.
  const size_t roots = engine.world().Roots().size();

  engine.scenes().LoadScene("IntermediaryScene");
  Step(2);
  EXPECT_EQ(ActiveScene(), "IntermediaryScene");
  EXPECT_EQ(engine.world().Roots().size(), roots) << "the new scene's Loader created nothing";
  EXPECT_EQ(GameManager::Instance(), manager);
  EXPECT_EQ(game::SoundManager::Instance(), sound);
  EXPECT_EQ(game::ActiveUtility::Instance(), utility);
  EXPECT_EQ(ScreenManager::Instance(), screen);
  EXPECT_EQ(game::AlertManager::Instance(), alerts);
  EXPECT_TRUE(engine.world().Find("Canvas/ClearLine")) << "the chapter-clear scene's own objects";
}

TEST_F(GameManagerTest, ADelayStartedJustBeforeASceneLoadRunsInTheNewScene) {
  std::string sceneWhenRun;
  // Ten steps are about 0.17 s, enough for the 0.1 s delay to run out after the load was
  // requested.
  game::ActiveUtility::Instance()->DelayAction(0.1f, [&] { sceneWhenRun = ActiveScene(); });
  engine.scenes().LoadScene("EndingScene");
  Step(10);
  EXPECT_EQ(sceneWhenRun, "EndingScene");
}

TEST_F(GameManagerTest, LoaderWithoutTheTemplateOfAMissingSingletonLogsIt) {
  engine::Destroy(&manager->gameObject());
  Step();
  ASSERT_EQ(GameManager::Instance(), nullptr) << "the instance is cleared with its component";
  // A Loader added in code has no templates bound, which gives the empty gameManager field. The
  // log is read without a step in between, so the Loader has to do its work while it is being
  // added.
  engine.world().CreateObject("Loader2")->AddComponent<game::Loader>();
  EXPECT_TRUE(Logged("Loader on Loader2: no template in \"gameManager\"; nothing created"));
  EXPECT_EQ(GameManager::Instance(), nullptr);
}

TEST_F(GameManagerTest, SecondGameManagerDestroysItsOwnObject) {
  // Held as a Ref because it turns false when the object is destroyed; a raw pointer could not be
  // tested after the step.
  engine::Ref<engine::GameObject> second = FromTemplate("Prefabs/GameManager");
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(GameManager::Instance(), manager);
}

TEST_F(GameManagerTest, InputIsEnabledOnlyWhileNoBlockerIsHeld) {
  EXPECT_TRUE(manager->EnablePlayerInput());
  // Blockers are counted per name. Two holds less one removal leave one, so input stays off until
  // the second removal, and removing a name that is not held must not use up either of them.
  manager->AddInputBlocker("OpenView");
  manager->AddInputBlocker("OpenView");
  manager->RemoveInputBlocker("ExecEvent");  // not held: nothing
  manager->RemoveInputBlocker("OpenView");
  EXPECT_FALSE(manager->EnablePlayerInput());
  manager->RemoveInputBlocker("OpenView");
  EXPECT_TRUE(manager->EnablePlayerInput());
}

TEST_F(GameManagerTest, PlainLoadHoldsItsBlockerFromTheRequestUntilTheFadeInHasEnded) {
  const double start = engine::Time::time();
  // Two seconds of fade-out, then two of fade-in: the swap is due at about 2 s and the release at
  // about 4 s, with 3 and 4 frames of tolerance (0.05 s and 0.067 s).
  manager->LoadScene("IntermediaryScene", 2, 2);
  EXPECT_FALSE(manager->EnablePlayerInput());
  StepUntil([&] { return ActiveScene() == "IntermediaryScene"; });
  EXPECT_NEAR(engine::Time::time() - start, 2.0, 3 / 60.0) << "loaded when the fade-out has ended";
  EXPECT_FALSE(manager->EnablePlayerInput()) << "held across the scene load";
  StepUntil([&] { return manager->EnablePlayerInput(); });
  EXPECT_NEAR(engine::Time::time() - start, 4.0, 4 / 60.0);
  EXPECT_FALSE(ScreenManager::Instance()->EffectViews[0]->gameObject().activeSelf());
}

TEST_F(GameManagerTest, PlainLoadOfAMissingSceneFadesBackInAndReleasesItsBlocker) {
  manager->LoadScene("NoSuchScene", 0.1f, 0.1f);
  // The active scene never changes here, so the wait has to be on the blocker; an empty result
  // would mean that input stayed off until the step limit.
  EXPECT_TRUE(StepUntil([&] { return manager->EnablePlayerInput(); }).has_value());
  EXPECT_EQ(ActiveScene(), "TitleScene");
  EXPECT_FALSE(ScreenManager::Instance()->EffectViews[0]->gameObject().activeSelf());
  EXPECT_TRUE(Logged("NoSuchScene"));
}

TEST_F(GameManagerTest, LoadThatIsReadyAtOnceShowsOnly99PercentThenWaitsHalfASecond) {
  auto load = std::make_shared<ScriptedLoad>();
  // Ready before the first progress text is made, so the first text seen must already be 99%, with
  // no 0% or 90% before it.
  load->progress = 0.9f;
  std::string requested;
  game::BackgroundSceneLoad::SetStarter([&](const std::string& name) {
    requested = name;
    return load;
  });
  manager->LoadSceneAsyncWithLabel("MainScene");
  EXPECT_FALSE(manager->EnablePlayerInput());
  StepUntil([&] { return ScreenText().gameObject().activeInHierarchy(); });
  EXPECT_EQ(requested, "MainScene");
  EXPECT_EQ(ScreenText().text, "Loading...99%");
  const double shownAt = engine::Time::time();
  StepUntil([&] { return load->allowed; });
  EXPECT_NEAR(engine::Time::time() - shownAt, 0.5, 2 / 60.0);
  EXPECT_FALSE(ScreenText().gameObject().activeInHierarchy());
  EXPECT_FALSE(manager->EnablePlayerInput()) << "held until the 2 s fade-in has ended";
  const double allowedAt = engine::Time::time();
  // An empty list shows that the loading text does not come back during the fade-in.
  EXPECT_TRUE(StepThroughLoad().empty());
  EXPECT_NEAR(engine::Time::time() - allowedAt, 2.0, 2 / 60.0);
}

TEST_F(GameManagerTest, BackgroundLoadThatCannotCompleteGivesInputAndTheScreenBack) {
  const std::pair<const char*, std::function<void()>> loads[] = {
      {"failed while loading",
       [&] {
         auto load = std::make_shared<ScriptedLoad>();
         // Progress stays short of 0.9, so a manager that waited for readiness alone would never
         // finish; it has to look at Failed() too.
         load->progress = 0.3f;
         load->failed = true;
         // Captured by value: the local pointer is gone when this lambda returns, while the
         // starter stays set and may be called in a later step.
         game::BackgroundSceneLoad::SetStarter([load](const std::string&) { return load; });
         manager->LoadSceneAsyncWithLabel("MainScene");
       }},
      {"no such scene",
       [&] {
         // Removes the starter of the case before, which would otherwise hand out the failed
         // scripted load instead of trying the missing scene.
         game::BackgroundSceneLoad::SetStarter({});
         manager->LoadSceneAsyncWithLabel("NoSuchScene");
       }},
  };
  for (auto& [kind, load] : loads) {
    SCOPED_TRACE(kind);
    const std::string before = ActiveScene();
    load();
    EXPECT_TRUE(StepUntil([&] { return manager->EnablePlayerInput(); }).has_value()) << "the blocker is released";
    EXPECT_EQ(ActiveScene(), before);
    EXPECT_FALSE(ScreenText().gameObject().activeInHierarchy());
    EXPECT_FALSE(ScreenManager::Instance()->EffectViews[0]->gameObject().activeSelf()) << "faded back in";
  }
}

TEST_F(GameManagerTest, ProgressTextFollowsTheLoadInWholePercent) {
  auto load = std::make_shared<ScriptedLoad>();
  game::BackgroundSceneLoad::SetStarter([&](const std::string&) { return load; });
  manager->LoadSceneAsyncWithLabel("MainScene");
  StepUntil([&] { return ScreenText().gameObject().activeInHierarchy(); });
  EXPECT_EQ(ScreenText().text, "Loading...0%");
  // 45.6 percent is rounded to 46; cutting off the fraction would give 45.
  load->progress = 0.456f;
  Step();
  EXPECT_EQ(ScreenText().text, "Loading...46%");
  // 89.9 percent rounds to 90, so 90% can appear while the load is still short of ready.
  load->progress = 0.899f;
  Step();
  EXPECT_EQ(ScreenText().text, "Loading...90%");
  // One step further the text jumps from 90% to 99%. Activation is not allowed yet, since the
  // half-second wait has only begun.
  load->progress = 0.9f;
  Step();
  EXPECT_EQ(ScreenText().text, "Loading...99%");
  EXPECT_FALSE(load->allowed);
}

TEST_F(GameManagerTest, BackgroundLoadOfARealSceneKeepsItsBlockerAcrossTheSwap) {
  manager->LoadSceneAsyncWithLabel("MainScene");
  bool heldWhenSwapped = false;
  StepUntil([&] {
    if (ActiveScene() == "MainScene") {
      // Sampled in the first frame that has the new scene. The later wait for input would also
      // pass if the blocker had been dropped during the swap, so this is the check that catches
      // it.
      heldWhenSwapped = !manager->EnablePlayerInput();
      return true;
    }
    return false;
  });
  EXPECT_TRUE(heldWhenSwapped);
  StepUntil([&] { return manager->EnablePlayerInput(); });
  EXPECT_EQ(GameManager::Instance(), manager);
  EXPECT_TRUE(engine.world().Find("Controllers"));
}

TEST_F(GameManagerTest, AnOpenPopupIsClosedWhenTheSceneIsLeft) {
  // The popup belongs to a persistent singleton, so one reference serves both passes although the
  // scene changes in between.
  game::Popup& popup = *game::AlertManager::Instance()->Popup;
  const std::pair<const char*, std::function<void()>> loads[] = {
      {"plain", [&] { manager->LoadScene("MainScene", 0.1f, 0.1f); }},
      {"background", [&] { manager->LoadSceneAsyncWithLabel("IntermediaryScene"); }},
  };
  for (auto& [kind, load] : loads) {
    SCOPED_TRACE(kind);
    int closes = 0;
    // The count must be exactly one: zero means the popup vanished without telling its listeners,
    // two that leaving the scene closed it twice.
    popup.onClose.Add([&closes] { ++closes; });
    popup.ShowAlert("title", "a question of the old scene");
    const std::string before = ActiveScene();
    load();
    StepUntil([&] { return ActiveScene() != before; });
    EXPECT_FALSE(popup.gameObject().activeSelf()) << "closed when the scene changed";
    EXPECT_EQ(closes, 1);
    // Lets the fade-in finish, so the next pass starts its load with input enabled.
    StepUntil([&] { return manager->EnablePlayerInput(); });
    // The listener refers to this pass's counter and the popup outlives it, so the listener has to
    // go before the pass ends.
    popup.onClose.Clear();
  }
}

TEST_F(GameManagerTest, ShareOnADesktopShowsTitleAndSubjectWithoutTextAndOffersACopy) {
  // The title is built from the name plus "で遊ぼう！", and the subject, shown as the message, is the
  // name alone.
  manager->AppInfo.AppName = "脱出ゲーム";
  manager->Share();
  game::Popup& popup = *game::AlertManager::Instance()->Popup;
  EXPECT_TRUE(popup.gameObject().activeInHierarchy());
  EXPECT_EQ(popup.TitleText->text, "脱出ゲームで遊ぼう！");
  EXPECT_EQ(popup.MessageText->text, "脱出ゲーム");
  ASSERT_EQ(popup.Container->childCount(), 2u);
  auto* copy = popup.Container->child(0)->GetComponent<game::PopupButton>();
  EXPECT_EQ(copy->Text(), "コピー");
  testing_support::FakePlatform noClipboard;  // whatever an earlier test of the process left running
  noClipboard.hasClipboard = false;
  copy->OnClick();  // no clipboard, so no notice either
  EXPECT_FALSE(popup.gameObject().activeInHierarchy());
}

TEST_F(GameManagerTest, ShareOnAndroidGoesToTheNativeSheetWithTheStoreLink) {
  testing_support::FakePlatform platform;
  // Kind and share sheet are set before Share() is called, because the choice between native sheet
  // and popup depends on them.
  platform.kind = engine::platform::PlatformKind::Android;
  platform.hasShareSheet = true;
  manager->AppInfo.AppName = "脱出ゲーム";
  manager->AppInfo.Android_AppUrl = "https://example.com/store";
  manager->Share();
  ASSERT_EQ(platform.shared.size(), 1u);
  EXPECT_EQ(platform.shared[0].title, "脱出ゲームで遊ぼう！");
  EXPECT_EQ(platform.shared[0].subject, "脱出ゲーム");
  EXPECT_EQ(platform.shared[0].text, "https://example.com/store");
  EXPECT_FALSE(game::AlertManager::Instance()->Popup->gameObject().activeInHierarchy()) << "no popup of the game's own";
}

TEST_F(GameManagerTest, StorePagesOpenTheAndroidLinksAndOnlyWebLinks) {
  testing_support::FakePlatform platform;
  manager->AppInfo.Android_ReviewUrl = "https://example.com/review";
  // One web link and one of another scheme: the second is logged as refused and never reaches the
  // platform, so a single opened link is expected. The platform kind is not set here, and the
  // Android links are used all the same.
  manager->AppInfo.Android_OtherApps = "intent://other";
  manager->OpenReviewPage();
  manager->OtherApps();
  EXPECT_EQ(platform.openedLinks, std::vector<std::string>{"https://example.com/review"});
  EXPECT_TRUE(Logged("refused \"intent://other\""));
}

}  // namespace
