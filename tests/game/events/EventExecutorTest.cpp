// The execution of one rule over frames: the input blocker, the effects and
// their timing, the sound, each result and when it completes, the item
// removal, and what becomes of a run whose result fails or whose scene goes.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/data/EventCsv.h"
#include "game/data/ItemDataCsv.h"
#include "game/events/EventEffect.h"
#include "game/events/EventExecutor.h"
#include "game/events/RuleRunFixture.h"
#include "game/ui/ItemController.h"

namespace game_test {
namespace {

using game::EventController;

// One step of the simulated clock. Times are compared within half of it, so an event that comes a
// single frame early or late fails the test.
constexpr double kFrame = 1 / 60.0;

// Fixture that runs single rules and measures them in simulated time. The three events it writes
// start as not done; tests add the rule rows they need.
class Executor : public RuleRunTest {
 protected:
  Executor() { WriteEvents({{"e1", false}, {"e2", false}, {"e3", false}}); }

  // Runs the event's rule as the controller does and notes, frame by frame,
  // when input is released, when the interface is disabled and given back,
  // and when the screen is covered, for `seconds`.
  struct Timeline {
    // Apart from start, which is a clock time, these are seconds since the start. -1 means it was
    // not seen, which fails a comparison with an expected time.
    double start = 0, released = -1, disabled = -1, enabled = -1, covered = -1, uncovered = -1;
  };
  Timeline Run(const std::string& eventId, double seconds) {
    Timeline t;
    t.start = Now();
    events->ExecEvent(eventId);
    // Samples after each step, so the earliest time that can be noted is one frame, 1/60 s. With
    // seconds = 1.5 the loop runs 90 frames.
    for (int frame = 0; frame < seconds * 60; ++frame) {
      Step();
      const double since = Now() - t.start;
      // Relies on the rule having blocked input when it started. Input that is free at the first
      // sample is noted as released after one frame.
      if (t.released < 0 && InputEnabled()) t.released = since;
      if (t.disabled < 0 && InterfaceDisabled()) t.disabled = since;
      // The interface is enabled before the rule touches it, so its return counts only once it has
      // been seen disabled. The cover below follows the same pattern.
      if (t.disabled >= 0 && t.enabled < 0 && !InterfaceDisabled()) t.enabled = since;
      if (t.covered < 0 && ScreenCovered()) t.covered = since;
      if (t.covered >= 0 && t.uncovered < 0 && !ScreenCovered()) t.uncovered = since;
    }
    return t;
  }
  // Seconds from `start` to the event's completion; -1 when it was not done.
  double DoneAfter(const std::string& eventId, double start) const {
    // Takes the first record for the event. A test that runs the same event repeatedly has to
    // clear done first, or it reads an older run.
    for (const auto& d : done)
      if (d.eventId == eventId) return d.time - start;
    return -1;
  }
  // Adds one entry per id, so a repeated id gives the item several times.
  void Gain(const std::vector<std::string>& ids) {
    for (const auto& id : ids) Inventory().GetItem(game::ItemDataCsv::GetCsv().GetItemById(id), false);
  }
  // The clips played from the `from`th recorded sound on.
  std::vector<std::string> Clips(size_t from) const {
    std::vector<std::string> clips;
    for (size_t i = from; i < recorder.Sounds().size(); ++i) {
      const auto& sound = recorder.Sounds()[i];
      clips.push_back(sound.clip + (sound.oneShot ? " (one-shot)" : ""));
    }
    return clips;
  }
  // Back to the built-in tables (no saved copies) and an empty bar, for the
  // next case of a table.
  void FreshTables() {
    // The files go first, then the tables in memory. With either one kept, an event done in the
    // previous case would still be done and its rule would not start.
    for (const auto& entry : std::filesystem::directory_iterator(saved_.Path())) std::filesystem::remove_all(entry.path());
    game::CsvCache::ResetForTesting();
    HoldItems({});
  }
};

TEST_F(Executor, WaitDisablesTheInterfaceFromTheStartDelayUntilTheResult) {
  struct Case {
    const char* param3;
    // Start delay plus wait. An empty Param3 stands for 0.85 s, giving 0.95 s; "0.5" gives 0.6 s;
    // "0" still lets one frame pass before the result.
    double result;
  } cases[] = {{"", 0.1 + 0.85}, {"0.5", 0.1 + 0.5}, {"0", 0.1 + kFrame}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("Param3 \"") + c.param3 + "\"");
    WriteFullRules({{.effect = "Wait", .param3 = c.param3}});
    FreshTables();
    // DoneAfter would otherwise find the e1 of the previous case.
    done.clear();
    Timeline t = Run("e1", 1.5);
    EXPECT_NEAR(t.disabled, 0.1, kFrame / 2);
    EXPECT_NEAR(DoneAfter("e1", t.start), c.result, kFrame / 2);
    EXPECT_NEAR(t.enabled, c.result, kFrame / 2) << "the interface comes back as the result runs";
    // Without a longer effect or a cover to lift, input comes back on the same frame as the
    // interface and the completion.
    EXPECT_NEAR(t.released, c.result, kFrame / 2);
  }
}

TEST_F(Executor, BlackoutRunsTheResultUnderTheCoverAndReleasesInputOnceUncovered) {
  WriteFullRules({{.effect = "Blackout"}});
  Timeline t = Run("e1", 2.5);
  EXPECT_NEAR(t.covered, 0.7, kFrame / 2) << "0.1 + 0.3 + 0.3, then the cover fades in";
  // The result waits for full cover: 0.7 + 0.5 = 1.2 s.
  EXPECT_NEAR(DoneAfter("e1", t.start), 1.2, kFrame / 2) << "the cover's 0.5 s fade has ended";
  // 1.2 + 0.2 + 0.5 = 1.9 s. Input stays blocked after the event is done, until the screen is free
  // again.
  EXPECT_NEAR(t.released, 1.9, kFrame / 2) << "0.2 s covered, 0.5 s to uncover";
  EXPECT_NEAR(t.uncovered, 1.9, kFrame / 2);
}

TEST_F(Executor, LaterCompletionComesAfterInputIsReleased) {
  WriteFullRules({{.result = "ChapterClear"}});
  int clears = 0;
  gating->onChapterClear.Add([&] { ++clears; });
  Timeline t = Run("e1", 2.5);
  EXPECT_EQ(clears, 1);
  EXPECT_NEAR(t.released, 0.1, kFrame / 2);
  // Read from the tables and not from the done list: a chapter clear completes without calling the
  // scene's listeners, so DoneAfter would return -1 here.
  EXPECT_TRUE(EventController::IsDone("e1"));
  EXPECT_NE(ReadSaved("Event").find("e1,True"), std::string::npos);
}

TEST_F(Executor, ShowTextHandsTheGroupToTheTextControllerAndCompletesWithIt) {
  // The scene's text controller calls the finish back when its script ends
  // (an empty script: 0.55 s after its window opened).
  WriteFullRules({{.result = "ShowText", .param1 = "tg0001"}});
  // One second is enough: 0.1 s until the result and 0.55 s for the empty script, 0.65 s in total.
  // Input is free from 0.1 s on, while the text is still open.
  Timeline t = Run("e1", 1.0);
  EXPECT_NEAR(t.released, 0.1, kFrame / 2);
  EXPECT_TRUE(EventController::IsDone("e1"));
}

TEST_F(Executor, SoundIsTheKeyOrTheTypeOfTheResult) {
  struct Case {
    bool sound;
    const char* key;
    const char* result;
    std::vector<std::string> clips;
  } cases[] = {
      {true, "riddle_tap", "BackView", {"riddle_tap (one-shot)"}},
      {true, "", "BackView", {"done"}},
      {true, "", "GetItem", {"get_item"}},
      {true, "", "ShowText", {"done"}},
      {false, "riddle_tap", "GetItem", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.result) + " with the key \"" + c.key + "\"");
    WriteFullRules({{.result = c.result, .param1 = "key01", .sound = c.sound, .soundKey = c.key}});
    FreshTables();
    // The recorder keeps the sounds of earlier cases, so the check starts at the count from before
    // this run.
    const size_t before = recorder.Sounds().size();
    Run("e1", 0.3);
    EXPECT_EQ(Clips(before), c.clips);
  }
}

TEST_F(Executor, GetItemGivesAndOpensTheItemThenUsedUpItemsGoWhenTheirConditionHolds) {
  struct Case {
    const char* deleteConditions;
    std::vector<std::string> left;
  } cases[] = {
      {"", {"memo01", "key01", "memo01"}},
      {"e1", {"memo01", "key01", "memo01"}},  // the row's own event is done by now
      {"e2", {"memo01", "key01", "key01", "key01", "memo01"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("DeleteConditions \"") + c.deleteConditions + "\"");
    WriteFullRules({{.result = "GetItem", .param1 = "memo01", .deleteItems = "key01 key01",
                     .deleteConditions = c.deleteConditions}});
    FreshTables();
    Gain({"memo01", "key01", "key01", "key01"});
    Run("e1", 0.3);
    EXPECT_EQ(ItemTable(), c.left);
    // Compares counts only; the table above fixes which items they are.
    EXPECT_EQ(Inventory().ItemsView->Items.size(), c.left.size()) << "the bar follows the table";
  }
}

TEST_F(Executor, GameClearOriginalAndUnknownResultsLeaveTheirEventAndItemsAlone) {
  std::vector<std::string> heard;
  gating->onGameClear.Add([&] { heard.push_back("game clear"); });
  events->onExecOriginalEvent.Add([&](const std::string& id) { heard.push_back("original " + id); });
  Gain({"key01"});
  // One row per kind of ending, each with an item to use up. As none of the three completes its
  // event, the removal that belongs to completion does not happen either.
  WriteFullRules({{.id = "r1", .eventId = "e1", .result = "GameClear", .deleteItems = "key01"},
                  {.id = "r2", .eventId = "e2", .result = "Original", .deleteItems = "key01"},
                  {.id = "r3", .eventId = "e3", .result = "Teleport", .deleteItems = "key01"}});
  for (const char* id : {"e1", "e2", "e3"}) {
    Timeline t = Run(id, 2.5);
    EXPECT_NEAR(t.released, 0.1, kFrame / 2) << id;
  }
  // GameClear reaches the gating listener, Original passes its event id on, and Teleport calls
  // neither of them. It shows up in the log below instead.
  EXPECT_EQ(heard, (std::vector<std::string>{"game clear", "original e2"}));
  EXPECT_TRUE(done.empty());
  EXPECT_FALSE(SavedExists("Event"));
  EXPECT_EQ(ItemTable(), std::vector<std::string>{"key01"});
  EXPECT_TRUE(Logged("event e3 (rule r3): the Result \"Teleport\" is none the executor knows"));
}

TEST_F(Executor, NoResultLeavesInputBlockedTheInterfaceDisabledOrTheScreenCovered) {
  struct Case {
    const char* effect;
    const char* result;
    const char* param1;
    const char* param3;
    bool done;
    // Part of the expected message; an empty string means the log is not checked for this case.
    const char* logged;
  } cases[] = {
      {"None", "None", "", "", true, ""},
      {"Wait", "GetItem", "key01", "", true, ""},
      {"Wait", "BackView", "", "", true, ""},
      {"Blackout", "ShowText", "tg0001", "", true, ""},
      {"None", "GetItem", "lost01", "", false, "event e1 (rule r1): the result failed: ItemData: no item lost01"},
      {"Wait", "GetItem", "lost01", "0.2", false, "event e1 (rule r1): the result failed: ItemData: no item lost01"},
      {"Blackout", "GetItem", "lost01", "", false, "event e1 (rule r1): the step under the cover failed"},
      {"Wait", "None", "", "0.5s", false, "event e1 (rule r1): the Wait seconds in Param3, \"0.5s\", are not a number"},
      {"Wait", "None", "", "nan", false, "are not a number"},
      {"Wait", "None", "", "-1", false, "are not a number"},
      {"Blackout", "Original", "", "", false, ""},
      {"Wait", "GameClear", "", "", false, ""},
      {"Blackout", "ChapterClear", "", "", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.effect) + " " + c.result + " " + c.param1 + " \"" + c.param3 + "\"");
    WriteFullRules({{.result = c.result, .effect = c.effect, .param1 = c.param1, .param3 = c.param3}});
    FreshTables();
    // Several cases expect the same words, so a message left from an earlier case could satisfy a
    // later one.
    log_.Clear();
    // Longer than the effects and the later completions take, so what is checked afterwards is the
    // resting state.
    Run("e1", 4.5);
    EXPECT_TRUE(InputEnabled());
    EXPECT_FALSE(InterfaceDisabled());
    EXPECT_FALSE(ScreenCovered());
    EXPECT_EQ(EventController::IsDone("e1"), c.done);
    if (*c.logged) {
      EXPECT_TRUE(Logged(c.logged));
    }
  }
}

TEST_F(Executor, MissingControllersAreLoggedWithTheEventAndReleaseEverything) {
  engine::Destroy(&game::TextController::Instance()->gameObject());
  engine::Destroy(&Inventory().gameObject());
  engine::Destroy(&game::ScreenManager::Instance()->gameObject());
  // Lets the destruction take effect before the rules look for the controllers.
  Step();
  WriteFullRules({{.id = "r1", .eventId = "e1", .result = "ShowText", .param1 = "tg0001"},
                  {.id = "r2", .eventId = "e2", .result = "GetItem", .effect = "Blackout", .param1 = "key01"}});
  Run("e1", 0.3);
  Run("e2", 1.5);
  EXPECT_TRUE(Logged("event e1 (rule r1): no TextController in the scene; the text group tg0001 is not shown"));
  EXPECT_TRUE(Logged("event e2 (rule r2): no ScreenManager with a Pattern1 effect layer"));
  EXPECT_TRUE(Logged("event e2 (rule r2): the step under the cover failed: no ItemController in the scene"));
  EXPECT_TRUE(InputEnabled());
  // A text that could not be shown does not count as completed: e1 stays open just like e2.
  EXPECT_TRUE(done.empty());
  EXPECT_TRUE(ItemTable().empty()) << "the item is not given";
}

TEST_F(Executor, TwoRulesStartedInOneFrameHoldInputUntilBothEffectsHaveEnded) {
  // Both start at the same moment. r2 has no effect and ends at 0.1 s; r1 ends at 0.1 + 0.5 = 0.6
  // s. Input must follow the later one, so the end of r2 may not lift the block that r1 still
  // holds.
  WriteFullRules({{.id = "r1", .eventId = "e1", .effect = "Wait", .param3 = "0.5"},
                  {.id = "r2", .eventId = "e2"}});
  const double start = Now();
  events->ExecEvent("e1");
  events->ExecEvent("e2");
  // Stops between the two ends, at 0.3 s.
  StepSeconds(0.3);
  EXPECT_NEAR(DoneAfter("e2", start), 0.1, kFrame / 2);
  EXPECT_FALSE(InputEnabled()) << "the first rule's wait still holds it";
  StepUntil(InputEnabled);
  EXPECT_NEAR(Now() - start, 0.6, kFrame / 2);
  EXPECT_NEAR(DoneAfter("e1", start), 0.6, kFrame / 2);
}

TEST_F(Executor, ChapterClearCompletesInTheTablesOnlyWhetherOrNotItsSceneIsGoneYet) {
  // A detect rule of the scene being left waits for the cleared event.
  WriteFullRules({{.id = "r1", .eventId = "e1", .result = "ChapterClear", .deleteItems = "key01"},
                  {.id = "r2", .eventId = "e2", .trigger = "DetectEvent", .conditions = "e1"}});
  // The pass that destroys the scene's objects comes second, because the first still needs them
  // and they are not built again in between.
  for (bool sceneGoesFirst : {false, true}) {
    SCOPED_TRACE(sceneGoesFirst ? "the scene goes before the completion" : "the completion comes first");
    // The first pass left e1 done and saved. Without fresh tables the rule would not start again.
    FreshTables();
    Gain({"key01"});
    events->ExecEvent("e1");
    // After 1 s the clear has been requested but not completed. This is the gap in which the scene
    // can go; the completion falls into the 1.5 s that follow.
    StepSeconds(1);
    if (sceneGoesFirst) {
      for (const char* name : {"EventController", "GameController", "ViewController", "TextController", "Inventory"})
        engine::Destroy(engine.world().Find(name));
    }
    StepSeconds(1.5);
    EXPECT_TRUE(EventController::IsDone("e1"));
    EXPECT_NE(ReadSaved("Event").find("e1,True"), std::string::npos);
    EXPECT_TRUE(ItemTable().empty()) << "the used-up item is removed from the table";
    EXPECT_TRUE(done.empty()) << "no listener of the scene being left is called";
    EXPECT_FALSE(EventController::IsDone("e2")) << "and no detect rule starts in it";
    EXPECT_TRUE(InputEnabled());
    EXPECT_TRUE(Logged("event e1 (rule r1): completed outside its scene"));
  }
}

TEST_F(Executor, ChapterClearThatFailsLeavesItsEventNotDone) {
  // The scene could not be left: the rule must stay due for the next start.
  WriteFullRules({{.id = "r1", .eventId = "e1", .result = "ChapterClear", .deleteItems = "key01"}});
  Gain({"key01"});
  // The failure comes from a listener, inside the result. The executor catches it and logs it, and
  // neither the done mark nor the removal of key01 follows.
  gating->onChapterClear.Add([] { throw std::runtime_error("no chapter-clear scene"); });
  events->ExecEvent("e1");
  StepSeconds(2.5);
  EXPECT_TRUE(Logged("event e1 (rule r1): the result failed: no chapter-clear scene"));
  EXPECT_FALSE(EventController::IsDone("e1"));
  EXPECT_EQ(ItemTable(), std::vector<std::string>{"key01"});
  EXPECT_TRUE(InputEnabled());
}

TEST_F(Executor, ResultWhoseSceneWentDuringTheEffectIsSkipped) {
  WriteFullRules({{.result = "GetItem", .effect = "Wait", .param1 = "key01", .param3 = "1"}});
  events->ExecEvent("e1");
  StepSeconds(0.5);
  // Goes at 0.5 s, in the middle of the wait; the result is due at 0.1 + 1 = 1.1 s. The run
  // outlives its controller, notices at the result that the scene has gone, and still gives input
  // back.
  for (const char* name : {"EventController", "GameController", "Inventory"}) engine::Destroy(engine.world().Find(name));
  StepSeconds(1);
  EXPECT_TRUE(Logged("event e1 (rule r1): the result failed: its scene was left before the result"));
  EXPECT_TRUE(ItemTable().empty());
  EXPECT_FALSE(EventController::IsDone("e1"));
  EXPECT_TRUE(InputEnabled());
}

// Calls the effect directly, without a rule or the executor's 0.1 s start delay, so the times
// count from the call itself.
TEST_F(Executor, EventEffectTimesItsActionAndFinish) {
  struct Case {
    game::EventEffectType type;
    double action, finish;  // seconds; -1: never
    bool disables;
  } cases[] = {
      {game::EventEffectType::None, 0, 0, false},
      {game::EventEffectType::Wait, 0.75, 0.75, false},
      {game::EventEffectType::DisableInterfaces, 1.75, 1.75, true},
      {game::EventEffectType::FadeOut, 0.8, 1.5, false},
      {static_cast<game::EventEffectType>(7), -1, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const double start = Now();
    double action = -1, finish = -1, disabledAt = -1;
    game::EventEffect::EffectWithAction(
        c.type, [&] { action = Now() - start; }, [&] { finish = Now() - start; });
    // 150 frames are 2.5 s, past the latest finish at 1.75 s. The interface is looked at before
    // each step, so the noted time belongs to the frame just completed.
    for (int frame = 0; frame < 150; ++frame) {
      if (disabledAt < 0 && InterfaceDisabled()) disabledAt = Now() - start;
      Step();
    }
    EXPECT_NEAR(action, c.action, kFrame / 2);
    EXPECT_NEAR(finish, c.finish, kFrame / 2);
    if (c.disables) {
      EXPECT_NEAR(disabledAt, 0.75, kFrame / 2);
    }
    EXPECT_FALSE(InterfaceDisabled());
    EXPECT_FALSE(ScreenCovered());
  }
  game::EventEffect::EffectWithAction(game::EventEffectType::Wait, nullptr, nullptr);  // missing callbacks are skipped
  StepSeconds(1);
}

}  // namespace
}  // namespace game_test
