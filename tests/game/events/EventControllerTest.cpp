// The event controller: one per scene, starting rules for taps, item taps,
// riddles and ids, marking events done when their rules finish, telling the
// listeners and chaining detect rules.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneData.h"
#include "game/data/DataError.h"
#include "game/data/EventCsv.h"
#include "game/events/EventController.h"
#include "game/events/RuleTestFixture.h"

namespace game_test {
namespace {

using game::EventController;

class Controller : public RuleTest {
 protected:
  Controller() {
    UseTestResources();  // the engine pointed the resource store at the game content
    controller_ = world().CreateObject("EventController")->AddComponent<EventController>();
    game::EventLinks::Current().ExecEvent.Set(linkOwner_, [this](const std::shared_ptr<game::EventData>& rule,
                                                                 std::function<void()> onFinish) {
      happened_.push_back("run " + rule->Id());
      if (finishAtOnce_) onFinish();
      else unfinished_.push_back(std::move(onFinish));
    });
  }

  engine::World& world() { return engine_.world(); }

  void FinishOldestRule() {
    ASSERT_FALSE(unfinished_.empty());
    auto finish = unfinished_.front();
    unfinished_.erase(unfinished_.begin());
    finish();
  }

  void Note(const std::string& what) { happened_.push_back(what); }
  auto NoteFound() {
    return [this](bool found) { Note(found ? "found" : "not found"); };
  }

  engine::Engine engine_{TEST_CONTENT_DIR};
  EventController* controller_ = nullptr;
  std::vector<std::string> happened_;
  std::vector<std::function<void()>> unfinished_;
  bool finishAtOnce_ = false;
};

using Happened = std::vector<std::string>;

TEST_F(Controller, FirstControllerOfTheSceneIsTheInstanceAndAnotherRemovesItself) {
  EXPECT_EQ(EventController::Instance(), controller_);
  world().CreateObject("Second")->AddComponent<EventController>();
  engine_.Step(1 / 60.f);
  EXPECT_EQ(world().Find("Second"), nullptr);
  EXPECT_EQ(EventController::Instance(), controller_);

  engine::Destroy(&controller_->gameObject());
  engine_.Step(1 / 60.f);
  EXPECT_EQ(EventController::Instance(), nullptr);
}

TEST_F(Controller, TapWithoutARuleReportsFalseAndChangesNothing) {
  WriteEvents({{"e1", false}});
  WriteRules({{"r1", "e1", "Tap", "Desk"}});
  controller_->TapEventObject("Window", NoteFound());
  controller_->TapEventObject("Window");
  EXPECT_EQ(happened_, (Happened{"not found"}));
  EXPECT_FALSE(SavedExists("Event"));
}

TEST_F(Controller, TapStartsTheRuleForTheSelectedItemBeforeReportingIt) {
  WriteEvents({{"e1", false}});
  WriteRules({{"r1", "e1", "UseItem", "Drawer", "", "key01"}});
  game::EventLinks::Current().SelectedItemId.Set(linkOwner_, [] { return std::string("key01"); });
  controller_->TapEventObject("Drawer", NoteFound());
  EXPECT_EQ(happened_, (Happened{"run r1", "found"}));
  EXPECT_FALSE(EventController::IsDone("e1"));  // done only when the rule finishes
}

TEST_F(Controller, FinishedRuleIsSavedAsDoneAndAnnouncedBeforeADueDetectRuleStarts) {
  WriteEvents({{"e1", false}, {"e2", false}});
  WriteRules({{"r1", "e1", "Tap", "Desk"}, {"r2", "e2", "DetectEvent", "", "e1"}});
  controller_->onDoneWithId.Add([this](const std::string& id) {
    bool saved = ReadSaved("Event").find(id + ",True") != std::string::npos;
    Note("first " + id + (saved ? " saved" : " unsaved"));
  });
  controller_->onDoneWithId.Add([this](const std::string& id) { Note("second " + id); });

  controller_->TapEventObject("Desk");
  FinishOldestRule();
  EXPECT_EQ(happened_, (Happened{"run r1", "first e1 saved", "second e1", "run r2"}));
}

TEST_F(Controller, DetectRulesChainWhileEachFinishes) {
  finishAtOnce_ = true;
  WriteEvents({{"e1", false}, {"e2", false}, {"e3", false}, {"e4", false}});
  WriteRules({{"r1", "e1", "Tap", "Desk"},
              {"r4", "e4", "DetectEvent", "", "e3 !e1"},
              {"r3", "e3", "DetectEvent", "", "e2"},
              {"r2", "e2", "DetectEvent", "", "e1"}});
  controller_->TapEventObject("Desk");
  EXPECT_EQ(happened_, (Happened{"run r1", "run r2", "run r3"}));
  EXPECT_TRUE(EventController::IsDone(std::vector<std::string>{"e1", "e2", "e3"}));
  EXPECT_FALSE(EventController::IsDone("e4"));
}

TEST_F(Controller, RuleCanStartAgainUntilItFinishesButNeverAfter) {
  WriteEvents({{"e1", false}});
  WriteRules({{"r1", "e1", "Tap", "Desk"}});
  controller_->TapEventObject("Desk");
  controller_->TapEventObject("Desk");
  FinishOldestRule();
  controller_->TapEventObject("Desk", NoteFound());
  controller_->ExecEvent("e1");
  EXPECT_EQ(happened_, (Happened{"run r1", "run r1", "not found"}));
}

TEST_F(Controller, ExecEventIgnoresTriggerAndConditions) {
  WriteEvents({{"e1", false}});
  WriteRules({{"r1", "e1", "Riddle", "Lock", "e9"}, {"r2", "e1", "Tap", "Desk"}});
  controller_->ExecEvent("e1");
  controller_->ExecEvent("e7");
  EXPECT_EQ(happened_, (Happened{"run r1"}));
}

TEST_F(Controller, CompletionAfterTheSceneIsLeftStillSavesButTellsNoOne) {
  WriteEvents({{"e1", false}, {"e2", false}});
  WriteRules({{"r1", "e1", "Tap", "Desk"}, {"r2", "e2", "DetectEvent", "", "e1"}});
  controller_->onDoneWithId.Add([this](const std::string& id) { Note("done " + id); });
  controller_->TapEventObject("Desk");
  engine::Destroy(&controller_->gameObject());
  engine_.Step(1 / 60.f);

  FinishOldestRule();
  EXPECT_TRUE(EventController::IsDone("e1"));
  EXPECT_NE(ReadSaved("Event").find("e1,True"), std::string::npos);
  EXPECT_EQ(happened_, (Happened{"run r1"}));
}

TEST_F(Controller, DoneOfAnUnknownEventFailsBeforeSavingOrTelling) {
  WriteEvents({{"e1", false}});
  WriteRules({});
  controller_->onDoneWithId.Add([this](const std::string& id) { Note("done " + id); });
  EXPECT_THROW(EventController::Done("e0000"), game::DataError);
  EXPECT_FALSE(SavedExists("Event"));

  EventController::Done("e1");
  EventController::Done("e1");
  EXPECT_EQ(happened_, (Happened{"done e1", "done e1"}));
}

TEST_F(Controller, ItemTapRunsARuleOrShowsTheItemsTextGroupBeforeItsLine) {
  WriteEvents({});
  WriteRules({{"r1", "e1", "TapItem", "", "", "box01"}});
  WriteResource("ItemData",
                "Id,Name,Text,TextGroupId\nmemo01,メモ,読めない。,tg0103\nkey01,鍵,小さな鍵だ。,\ncoin01,硬貨,,\n");
  auto& links = game::EventLinks::Current();
  links.ShowTextByGroupId.Set(linkOwner_, [this](const std::string& group) { Note("group " + group); });
  links.ShowText.Set(linkOwner_, [this](const std::string& text) { Note("text " + text); });

  controller_->TapItem("box01", "");
  controller_->TapItem("memo01", "key01");
  controller_->TapItem("key01", "");
  controller_->TapItem("coin01", "");
  EXPECT_EQ(happened_, (Happened{"run r1", "group tg0103", "text 小さな鍵だ。"}));
  EXPECT_THROW(controller_->TapItem("lost01", ""), game::DataError);
}

TEST_F(Controller, SolvedRiddleRunsItsRuleOrIsLogged) {
  WriteEvents({{"e1", false}});
  WriteRules({{"r1", "e1", "Riddle", "BoxRiddle"}});
  controller_->SolveRiddle("BoxRiddle");
  controller_->SolveRiddle("Dial");
  EXPECT_EQ(happened_, (Happened{"run r1"}));
  EXPECT_TRUE(log_.Contains("ERROR:Riddleが見つかりませんでした:Dial"));
}

TEST_F(Controller, OriginalEventGoesToEveryListenerInOrder) {
  controller_->ExecOriginalEvent("e5");  // nobody listens yet
  auto first = controller_->onExecOriginalEvent.Add([this](const std::string& id) { Note("first " + id); });
  controller_->onExecOriginalEvent.Add([this](const std::string& id) { Note("second " + id); });
  controller_->ExecOriginalEvent("e5");
  controller_->onExecOriginalEvent.Remove(first);
  controller_->ExecOriginalEvent("e6");
  EXPECT_EQ(happened_, (Happened{"first e5", "second e5", "second e6"}));
}

TEST_F(Controller, WithoutLinksNothingIsSelectedAndFoundRulesDoNotRun) {
  game::EventLinks::Current() = {};
  WriteEvents({{"e1", false}});
  WriteRules({{"r1", "e1", "UseItem", "Box", "", ""}});
  controller_->TapEventObject("Box", NoteFound());
  EXPECT_EQ(happened_, (Happened{"found"}));
  EXPECT_FALSE(EventController::IsDone("e1"));
}

TEST_F(Controller, LinksOfADestroyedOwnerAreNotCalled) {
  WriteEvents({{"e1", false}});
  WriteRules({{"r1", "e1", "UseItem", "Box", "", "key01"}});
  WriteResource("ItemData", "Id,Name,Text,TextGroupId\nmemo01,メモ,読めない。,\n");
  engine::GameObject* inventory = world().CreateObject("Inventory");
  auto& links = game::EventLinks::Current();
  links.SelectedItemId.Set(*inventory, [] { return std::string("key01"); });
  links.ShowText.Set(*inventory, [this](const std::string& text) { Note("text " + text); });
  links.ExecEvent.Set(*inventory, [this](const std::shared_ptr<game::EventData>& rule, std::function<void()>) {
    Note("run " + rule->Id());
  });
  controller_->TapEventObject("Box", NoteFound());
  engine::Destroy(inventory);  // forgot to empty its links
  engine_.Step(1 / 60.f);

  controller_->TapEventObject("Box", NoteFound());
  controller_->TapItem("memo01", "");
  EXPECT_EQ(happened_, (Happened{"run r1", "found", "not found"}));
}

TEST_F(Controller, SceneDataCreatesItAndCallsItsOperations) {
  WriteEvents({{"e1", false}});
  WriteRules({{"r1", "e1", "Tap", "Desk"}, {"r2", "e1", "DetectEvent", "", "!e1"}});
  const engine::TypeInfo* type = engine::Registry::Instance().Find("EventController");
  ASSERT_NE(type, nullptr);
  type->FindMethod("ExecEvent")->call(*controller_, engine::CallArgument::From("e1"));
  type->FindMethod("CheckDetectEvent")->call(*controller_, engine::CallArgument{});
  EXPECT_EQ(happened_, (Happened{"run r1", "run r2"}));

  auto object = engine::SceneData::ParseTemplate(
      nlohmann::json::parse(R"({"name": "Events", "components": [{"type": "EventController"}]})"), "test.json");
  EXPECT_NE(object->GetComponent<EventController>(), nullptr);
}

}  // namespace
}  // namespace game_test
