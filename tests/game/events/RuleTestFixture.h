#pragma once
// Tests over a small rule table: helpers that write the Event and EventData
// resources from a few fields, and an inventory (the real ItemController over
// a bar without slots) for the rules that ask what is held or selected.

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "game/data/TableTestFixture.h"
#include "game/ui/ItemController.h"
#include "game/ui/ItemsView.h"

namespace game_test {

// The rule columns the matching reads; the rule's result is "None".
struct RuleRow {
  const char* id;
  const char* eventId;
  const char* trigger;
  const char* eventNames = "";
  const char* conditions = "";
  const char* param2 = "";
};

// Every column of a rule, for the tests of its execution.
struct FullRule {
  const char* id = "r1";
  const char* eventId = "e1";
  const char* trigger = "Tap";
  const char* result = "None";
  const char* effect = "None";
  const char* eventNames = "";
  const char* conditions = "";
  const char* param1 = "";
  const char* param2 = "";
  const char* param3 = "";
  const char* deleteItems = "";
  const char* deleteConditions = "";
  bool sound = false;
  const char* soundKey = "";
};

class RuleTest : public TableTest {
 protected:
  RuleTest() {
    WriteEvents({});
    WriteResource("Item", "Id,Name,State\n");
  }

  // Events without a record count as not done.
  void WriteEvents(std::initializer_list<std::pair<const char*, bool>> events) const {
    std::string text = "Id,IsDone,IsOpenHint,IsOpenHint2\n";
    for (const auto& [id, done] : events) text += std::string(id) + (done ? ",True" : ",False") + ",False,False\n";
    WriteResource("Event", text);
  }

  void WriteRules(std::initializer_list<RuleRow> rows) const {
    std::vector<FullRule> full;
    for (const RuleRow& r : rows)
      full.push_back({.id = r.id, .eventId = r.eventId, .trigger = r.trigger, .eventNames = r.eventNames,
                      .conditions = r.conditions, .param2 = r.param2});
    WriteFullRules(full);
  }
  void WriteFullRules(const std::vector<FullRule>& rows) const {
    std::string text =
        "Id,EventId,Trigger,Result,Effect,EventNames,Conditions,Param1,Param2,Param3,DeleteItems,DeleteConditions,"
        "Sound,SoundKey\n";
    for (const FullRule& r : rows) {
      const char* fields[] = {r.id,         r.eventId, r.trigger, r.result, r.effect,      r.eventNames,
                              r.conditions, r.param1,  r.param2,  r.param3, r.deleteItems, r.deleteConditions,
                              r.sound ? "True" : "False", r.soundKey};
      for (const char* field : fields) text += std::string(field) + ",";
      text.back() = '\n';
    }
    WriteResource("EventData", text);
  }

  // The inventory's bar shows these items (repeated ids are separate items);
  // nothing is selected.
  void HoldItems(const std::vector<std::string>& items) {
    std::vector<std::shared_ptr<game::Item>> records;
    for (const std::string& id : items) records.push_back(std::make_shared<game::Item>(id));
    Inventory().ItemsView->SetItems(records);
  }
  // Selects the held item at `index` in the bar.
  void SelectHeldItem(int index) { Inventory().ItemsView->SelectedItemIndex = index; }

  // The scene's inventory, made in the running engine (one of the test's own
  // when there is none) on first use.
  game::ItemController& Inventory() {
    if (game::ItemController* live = game::ItemController::Instance()) return *live;
    if (!engine::Engine::Current()) {
      ownEngine_.emplace(TEST_CONTENT_DIR);
      UseTestResources();  // the engine pointed the resource store at the game content
    }
    engine::World& world = engine::Engine::Current()->world();
    engine::GameObject* object = world.CreateObject("Inventory");
    object->SetActive(false);
    auto* controller = object->AddComponent<game::ItemController>();
    controller->ItemsView = world.CreateObject("Bar", object)->AddComponent<game::ItemsView>();
    object->SetActive(true);
    return *controller;
  }

 private:
  std::optional<engine::Engine> ownEngine_;
};

// The id of a found rule, "none" for none.
template <class Rule>
std::string IdOf(const Rule& rule) {
  return rule ? rule->Id() : "none";
}

}  // namespace game_test
