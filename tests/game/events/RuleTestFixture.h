#pragma once
// Tests over a small rule table: helpers that write the Event and EventData
// resources from a few fields, and a fake inventory behind the event links.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/data/TableTestFixture.h"
#include "game/events/EventLinks.h"

namespace game_test {

// The rule columns the matching reads; the others keep their defaults.
struct RuleRow {
  const char* id;
  const char* eventId;
  const char* trigger;
  const char* eventNames = "";
  const char* conditions = "";
  const char* param2 = "";
};

class RuleTest : public TableTest {
 protected:
  RuleTest() {
    game::EventLinks::Current() = {};
    WriteEvents({});
  }
  ~RuleTest() override { game::EventLinks::Current() = {}; }

  // Events without a record count as not done.
  void WriteEvents(std::initializer_list<std::pair<const char*, bool>> events) const {
    std::string text = "Id,IsDone,IsOpenHint,IsOpenHint2\n";
    for (const auto& [id, done] : events) text += std::string(id) + (done ? ",True" : ",False") + ",False,False\n";
    WriteResource("Event", text);
  }

  void WriteRules(std::initializer_list<RuleRow> rows) const {
    std::string text = "Id,EventId,Trigger,EventNames,Conditions,Param2\n";
    for (const RuleRow& r : rows)
      text += std::string(r.id) + "," + r.eventId + "," + r.trigger + "," + r.eventNames + "," + r.conditions + "," +
              r.param2 + "\n";
    WriteResource("EventData", text);
  }

  // The inventory's items; IsPossessionItems counts repeated ids.
  void HoldItems(std::vector<std::string> items) {
    inventory_ = std::move(items);
    game::EventLinks::Current().IsPossessionItems.Set(linkOwner_, [this](const std::vector<std::string>& wanted) {
      for (const std::string& id : wanted)
        if (std::count(wanted.begin(), wanted.end(), id) > std::count(inventory_.begin(), inventory_.end(), id))
          return false;
      return true;
    });
  }

  // Installs the fake subsystems' links.
  engine::Object linkOwner_;

 private:
  std::vector<std::string> inventory_;
};

// The id of a found rule, "none" for none.
template <class Rule>
std::string IdOf(const Rule& rule) {
  return rule ? rule->Id() : "none";
}

}  // namespace game_test
