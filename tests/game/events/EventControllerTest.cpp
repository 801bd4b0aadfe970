// The event controller: one per scene, starting rules for taps, item taps,
// riddles and ids, marking events done when their rules finish, telling the
// listeners and chaining detect rules. Rules run through the real executor;
// a rule with the result "None" finishes 0.1 s after it starts.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Registry.h"
#include "engine/scene/SceneData.h"
#include "game/data/DataError.h"
#include "game/data/EventCsv.h"
#include "game/events/EventController.h"
#include "game/events/RuleRunFixture.h"

namespace game_test {
namespace {

using game::EventController;

// Drives the scene's event controller through real rule runs and compares what it announces with
// an expected list. A test writes its Event and EventData tables, sends taps, riddles or direct
// calls, and steps the engine until the started rules finish. Callbacks and completion notices are
// written as strings into one shared list, so a single comparison checks both what happened and in
// which order. Tables are written before the action that reads them, and a check on a finished
// rule has to come after the engine was stepped.
class Controller : public RuleRunTest {
 protected:
  // The base constructor has already created the controller and added its own listener, so for
  // each event the time is recorded in `done` before the note is written here.
  Controller() {
    events->onDoneWithId.Add([this](const std::string& id) { Note("done " + id); });
  }

  // Lets every started rule with the result "None" finish.
  void Settle() { StepSeconds(0.5); }

  void Note(const std::string& what) { happened_.push_back(what); }
  // The result is noted only if the controller calls back, so a missing callback shows up as a
  // missing entry rather than as "not found".
  auto NoteFound() {
    return [this](bool found) { Note(found ? "found" : "not found"); };
  }

  std::vector<std::string> happened_;
};

using Happened = std::vector<std::string>;

TEST_F(Controller, FirstControllerOfTheSceneIsTheInstanceAndAnotherRemovesItself) {
  EXPECT_EQ(EventController::Instance(), events);
  // The whole object "Second" goes, not just its component, which is why the lookup by name finds
  // nothing after one step.
  engine.world().CreateObject("Second")->AddComponent<EventController>();
  Step();
  EXPECT_EQ(engine.world().Find("Second"), nullptr);
  EXPECT_EQ(EventController::Instance(), events);

  engine::Destroy(&events->gameObject());
  Step();
  EXPECT_EQ(EventController::Instance(), nullptr);
}

// Only "Desk" has a rule. The second tap passes no callback, showing that it is optional, and the
// missing "Event" file shows that nothing was saved.
TEST_F(Controller, TapWithoutARuleReportsFalseAndChangesNothing) {
  WriteEvents({{"e1", false}});
  WriteRules({{"r1", "e1", "Tap", "Desk"}});
  events->TapEventObject("Window", NoteFound());
  events->TapEventObject("Window");
  Settle();
  EXPECT_EQ(happened_, (Happened{"not found"}));
  EXPECT_TRUE(InputEnabled());
  EXPECT_FALSE(SavedExists("Event"));
}

// The last field of the rule row is `param2`, the item the rule needs. With nothing selected the
// first tap misses; index 1 then selects key01, the second of the two held items, and the same tap
// matches. Both results are noted before any step is taken.
TEST_F(Controller, TapUsesTheInventorysSelectionAndTheEventIsDoneWhenTheRuleFinishes) {
  WriteEvents({{"e1", false}});
  WriteRules({{"r1", "e1", "UseItem", "Drawer", "", "key01"}});
  HoldItems({"memo01", "key01"});
  events->TapEventObject("Drawer", NoteFound());
  SelectHeldItem(1);
  events->TapEventObject("Drawer", NoteFound());
  EXPECT_EQ(happened_, (Happened{"not found", "found"}));
  EXPECT_FALSE(InputEnabled()) << "the rule has started";
  EXPECT_FALSE(EventController::IsDone("e1")) << "done only when the rule finishes";
  Settle();
  EXPECT_EQ(happened_, (Happened{"not found", "found", "done e1"}));
}

TEST_F(Controller, InventoryOfASceneThatIsGoneSelectsNothing) {
  WriteEvents({{"e1", false}, {"e2", false}});
  WriteRules({{"r1", "e1", "UseItem", "Box", "", "key01"}, {"r2", "e2", "UseItem", "Box", "", ""}});
  HoldItems({"key01"});
  SelectHeldItem(0);
  // key01 is selected at this point, so a selection that outlived the inventory would start r1 and
  // give "done e1". `Inventory()` must not be called again afterwards, as it would create a new
  // one.
  engine::Destroy(&Inventory().gameObject());
  Step();
  events->TapEventObject("Box", NoteFound());
  Settle();
  EXPECT_EQ(happened_, (Happened{"found", "done e2"})) << "nothing selected: the rule for no item";
}

TEST_F(Controller, FinishedRuleIsSavedAsDoneAndAnnouncedBeforeADueDetectRuleStarts) {
  WriteEvents({{"e1", false}, {"e2", false}});
  WriteRules({{"r1", "e1", "Tap", "Desk"}, {"r2", "e2", "DetectEvent", "", "e1"}});
  // The listeners see the flag at once; the file has it when the completion
  // ends, before the detect rule it made due runs.
  auto saved = [this](const std::string& id) { return ReadSaved("Event").find(id + ",True") != std::string::npos; };
  // Added after the fixture's listener, so each "then" follows its "done". The file is only looked
  // at for e2, because during e1's notice it need not be written yet.
  events->onDoneWithId.Add([this, saved](const std::string& id) {
    Note("then " + id + (EventController::IsDone(id) ? " done" : " not done") + (InputEnabled() ? "" : ", a rule runs") +
         (id == "e2" && saved("e1") ? ", e1 saved" : ""));
  });

  events->TapEventObject("Desk");
  Settle();
  EXPECT_EQ(happened_, (Happened{"done e1", "then e1 done, a rule runs", "done e2", "then e2 done, a rule runs, e1 saved"}));
  EXPECT_TRUE(saved("e2"));
  ASSERT_EQ(done.size(), 2u);
  // The tolerance is one and a half frames at 60 frames a second, 0.025 s, so a gap between 0.075
  // and 0.125 s passes.
  EXPECT_NEAR(done[1].time - done[0].time, 0.1, 1.5 / 60) << "the detect rule starts as e1 is done";
}

TEST_F(Controller, DetectRulesChainWhileEachFinishes) {
  WriteEvents({{"e1", false}, {"e2", false}, {"e3", false}, {"e4", false}});
  // The rows are in reverse order of the chain, so the conditions and not the table order decide
  // what follows. r4 needs e3 done and e1 not done; e1 is done first, so r4 never becomes due.
  // Three runs of 0.1 s fit into the 0.5 s of `Settle`.
  WriteRules({{"r1", "e1", "Tap", "Desk"},
              {"r4", "e4", "DetectEvent", "", "e3 !e1"},
              {"r3", "e3", "DetectEvent", "", "e2"},
              {"r2", "e2", "DetectEvent", "", "e1"}});
  events->TapEventObject("Desk");
  Settle();
  EXPECT_EQ(happened_, (Happened{"done e1", "done e2", "done e3"}));
  EXPECT_FALSE(EventController::IsDone("e4"));
  EXPECT_TRUE(InputEnabled());
}

TEST_F(Controller, RuleCanStartAgainUntilItFinishesButNeverAfter) {
  WriteEvents({{"e1", false}});
  WriteRules({{"r1", "e1", "Tap", "Desk"}});
  events->TapEventObject("Desk");
  // e1 is not done until the first run finishes, so this tap starts a second run and e1 is
  // announced twice.
  events->TapEventObject("Desk");
  Settle();
  events->TapEventObject("Desk", NoteFound());
  // A direct call starts nothing for a done event either, hence no third "done e1".
  events->ExecEvent("e1");
  Settle();
  EXPECT_EQ(happened_, (Happened{"done e1", "done e1", "not found"}));
}

TEST_F(Controller, ExecEventIgnoresTriggerAndConditions) {
  WriteEvents({{"e1", false}});
  // Neither rule is triggered here, and r1's condition e9 does not hold. The single note shows
  // that one call runs one rule, although two rows name e1. No row names e7, so that call does
  // nothing.
  WriteRules({{"r1", "e1", "Riddle", "Lock", "e9"}, {"r2", "e1", "Tap", "Desk"}});
  events->ExecEvent("e1");
  events->ExecEvent("e7");
  Settle();
  EXPECT_EQ(happened_, (Happened{"done e1"}));
}

TEST_F(Controller, DoneWithoutALiveControllerStillSavesButTellsNoOne) {
  WriteEvents({{"e1", false}, {"e2", false}});
  WriteRules({{"r2", "e2", "DetectEvent", "", "e1"}});
  engine::Destroy(&events->gameObject());
  Step();
  // The static call works without an instance. The listeners and the detect check went with the
  // controller, so r2 stays unstarted although its condition now holds. `events` must not be used
  // from here on.
  EventController::Done("e1");
  Settle();
  EXPECT_NE(ReadSaved("Event").find("e1,True"), std::string::npos);
  EXPECT_EQ(happened_, Happened{});
  EXPECT_FALSE(EventController::IsDone("e2")) << "no detect rule starts";
}

TEST_F(Controller, DoneOfAnUnknownEventFailsBeforeSavingOrTelling) {
  WriteEvents({{"e1", false}});
  WriteRules({});
  EXPECT_THROW(EventController::Done("e0000"), game::DataError);
  EXPECT_FALSE(SavedExists("Event"));

  // Unlike starting a rule, marking an event done has no guard against repeats: the listeners are
  // told each time.
  EventController::Done("e1");
  EventController::Done("e1");
  EXPECT_EQ(happened_, (Happened{"done e1", "done e1"}));
}

TEST_F(Controller, ItemTapRunsARuleOrGoesToTheTextController) {
  WriteEvents({});
  WriteRules({{"r1", "e1", "TapItem", "", "", "box01"}});
  WriteResource("ItemData",
                "Id,Name,Text,TextGroupId\nmemo01,メモ,読めない。,tg0103\nkey01,鍵,小さな鍵だ。,\ncoin01,硬貨,,\n");
  WriteEvents({{"e1", false}});
  game::CsvCache::ResetForTesting();  // the inventory read the fixture's item data

  // box01 has a rule but no row in ItemData, so a matching rule is enough and the item is not
  // needed. lost01 has neither, and its tap throws.
  events->TapItem("box01", "");
  events->TapItem("memo01", "key01");
  events->TapItem("key01", "");
  events->TapItem("coin01", "");
  Settle();
  EXPECT_EQ(happened_, (Happened{"done e1"}));
  EXPECT_FALSE(Logged("TextController")) << "the scene's text controller took the texts";
  EXPECT_THROW(events->TapItem("lost01", ""), game::DataError);

  engine::Destroy(&game::TextController::Instance()->gameObject());
  Step();
  // Cleared so that the count below covers only the two taps that follow.
  log_.Clear();
  events->TapItem("key01", "");
  events->TapItem("coin01", "");  // nothing to show: nothing to log
  EXPECT_TRUE(Logged("EventController: no TextController in the scene to describe the item \"key01\""));
  EXPECT_EQ(log_.Messages().size(), 1u);
}

TEST_F(Controller, SolvedRiddleRunsItsRuleOrIsLogged) {
  WriteEvents({{"e1", false}});
  WriteRules({{"r1", "e1", "Riddle", "BoxRiddle"}});
  events->SolveRiddle("BoxRiddle");
  events->SolveRiddle("Dial");
  Settle();
  EXPECT_EQ(happened_, (Happened{"done e1"}));
  EXPECT_TRUE(log_.Contains("ERROR:Riddleが見つかりませんでした:Dial"));
}

TEST_F(Controller, OriginalEventGoesToEveryListenerInOrder) {
  events->ExecOriginalEvent("e5");  // nobody listens yet
  auto first = events->onExecOriginalEvent.Add([this](const std::string& id) { Note("first " + id); });
  events->onExecOriginalEvent.Add([this](const std::string& id) { Note("second " + id); });
  events->ExecOriginalEvent("e5");
  // `Add` returns the handle that `Remove` needs; the second listener stays and is the only one to
  // hear e6.
  events->onExecOriginalEvent.Remove(first);
  events->ExecOriginalEvent("e6");
  EXPECT_EQ(happened_, (Happened{"first e5", "second e5", "second e6"}));
}

TEST_F(Controller, SceneDataCreatesItAndCallsItsOperations) {
  WriteEvents({{"e1", false}, {"e2", false}});
  WriteRules({{"r1", "e1", "Tap", "Desk"}, {"r2", "e2", "DetectEvent", "", "!e1"}});
  const engine::TypeInfo* type = engine::Registry::Instance().Find("EventController");
  ASSERT_NE(type, nullptr);
  type->FindMethod("ExecEvent")->call(*events, engine::CallArgument::From("e1"));
  // r2 needs e1 not done, so this check has to come before `Settle`, while r1 is still running.
  // After it the condition would fail and "done e2" would be missing.
  type->FindMethod("CheckDetectEvent")->call(*events, engine::CallArgument{});
  Settle();
  EXPECT_EQ(happened_, (Happened{"done e1", "done e2"}));

  auto object = engine::SceneData::ParseTemplate(
      nlohmann::json::parse(R"({"name": "Events", "components": [{"type": "EventController"}]})"), "test.json");
  EXPECT_NE(object->GetComponent<EventController>(), nullptr);
}

}  // namespace
}  // namespace game_test
