// The indexed rule lookup against a plain walk of the table in row order (the
// matching as it is defined), over a table where rows of every trigger shadow
// each other, for every combination of done events; and the index following
// changes of the rule table.

#include <gtest/gtest.h>

#include <bitset>
#include <functional>
#include <set>

#include "game/data/DataError.h"
#include "game/data/EventCsv.h"
#include "game/data/TextSplit.h"
#include "game/events/EventChecker.h"
#include "game/events/EventController.h"
#include "game/events/RuleTestFixture.h"

namespace game_test {
namespace {

using game::EventChecker;
using game::EventController;
using game::EventData;
using Rule = EventChecker::Rule;

// The matching written as the walk over all rows it is defined as.
class WalkingChecker {
 public:
  // A Tap row ignores the selection. UseItem compares Param2 as a whole, so an empty Param2 asks
  // for no selection. PossesionItems looks at what is held, not at what is selected, and fits
  // nothing when there is no inventory.
  static Rule Tap(std::string_view object, std::string_view selected) {
    return First([&](const EventData& row) {
      if (row.Trigger != "Tap" && row.Trigger != "UseItem" && row.Trigger != "PossesionItems") return false;
      if (!Considered(row) || !Names(row.EventNames, object)) return false;
      if (row.Trigger == "Tap") return true;
      if (row.Trigger == "UseItem") return row.Param2 == selected;
      const game::ItemController* inventory = game::ItemController::Instance();
      return inventory && inventory->IsPossessionItems(game::SplitToStrings(row.Param2, ' '));
    });
  }

  // TapItem compares Param2 as one text, spaces included: "box01 lid01" fits only a target spelled
  // exactly like that. The two UseItem triggers split it into ids and use the first two, so "box01
  // box01 extra" counts as box01 with box01.
  static Rule TapItem(std::string_view target, std::string_view selected) {
    return First([&](const EventData& row) {
      if (row.Trigger != "TapItem" && row.Trigger != "UseItemOneWay" && row.Trigger != "UseItemTwoWay") return false;
      if (!Considered(row)) return false;
      if (row.Trigger == "TapItem") return row.Param2 == target;
      auto ids = game::SplitToStrings(row.Param2, ' ');
      // A missing id is an error only at the moment it is read, so a row that is skipped for its
      // event or condition raises nothing.
      auto id = [&](size_t i) {
        if (i >= ids.size()) throw game::DataError("one id");
        return ids[i];
      };
      // The second id is read only if the first fits. A row with the single id key01 raises an
      // error for the target key01 and is just passed over for memo01.
      if (row.Trigger == "UseItemOneWay") return id(0) == target && id(1) == selected;
      // Here a single id raises an error for every target: if the first half does not already read
      // the second id, the other half starts with it.
      return (id(0) == target && id(1) == selected) || (id(1) == target && id(0) == selected);
    });
  }

  // Shared by the triggers that match by name alone, Riddle and Original. No selection or item
  // plays a part.
  static Rule Named(std::string_view trigger, std::string_view name) {
    return First([&](const EventData& row) {
      return row.Trigger == trigger && Considered(row) && Names(row.EventNames, name);
    });
  }

  static Rule ById(std::string_view eventId) {
    // Asked once for the id and not per row, since every candidate row belongs to that event.
    // Triggers and conditions are left out on purpose of the definition: the first row of the
    // event is the answer.
    if (EventController::IsDone(eventId)) return nullptr;
    return First([&](const EventData& row) { return row.EventId == eventId; });
  }

  static Rule Detect() {
    return First([](const EventData& row) {
      // A row without conditions is left out before the condition check, because otherwise it
      // would be due at once. "d2" needs both e1 and e2 done.
      return row.Trigger == "DetectEvent" && !row.Conditions.empty() && Considered(row);
    });
  }

 private:
  // Both parts depend on the done flags, so the answer for a row changes with the state and has to
  // be worked out at each question.
  static bool Considered(const EventData& row) {
    return !EventController::IsDone(row.EventId) && EventController::CheckCondition(row.Conditions);
  }
  static bool Names(std::string_view names, std::string_view name) {
    // Compares whole names: "Desk" fits "Desk DeskDrawer", but "Drawer" does not, although it is
    // part of the second name.
    for (const std::string& candidate : game::SplitToStrings(names, ' '))
      if (candidate == name) return true;
    return false;
  }
  // Row order is the priority. The walk ends at the first fitting row, so an error in a later row
  // stays unseen; an error raised on the way ends the walk instead.
  static Rule First(const std::function<bool(const EventData&)>& fits) {
    for (const Rule& row : game::EventDataCsv::GetCsv().All())
      if (fits(*row)) return row;
    return nullptr;
  }
};

// The found rule's id, "none", or "error" for a data error.
std::string Outcome(const std::function<Rule()>& check) {
  // Turns the error into an outcome of its own, so the index must also raise it in the same
  // states, not merely find the same rows.
  try {
    return IdOf(check());
  } catch (const game::DataError&) {
    return "error";
  }
}

// Fixture with one table used for the comparison and for the tests with fixed answers. Its rows
// overlap on names, items and events, and some are malformed.
class RuleLookup : public RuleTest {
 protected:
  RuleLookup() {
    WriteEvents({{"e1", false}, {"e2", false}, {"e3", false}, {"e4", false}, {"e5", false}});
    // Desk alone is named by t1, t2, t3, t4 and t6, so which one answers depends on the done
    // events, the selection and the coins. e6 and e7 have rows here but no entry in the event
    // table.
    WriteRules({
        {"t1", "e1", "Tap", "Desk"},
        {"t2", "e2", "UseItem", "Desk DeskDrawer", "", "key01"},
        {"t3", "e3", "PossesionItems", "Desk", "!e2", "coin01 coin01"},
        {"t4", "e4", "Tap", "Desk  Shelf", "e1 !e3"},
        {"t5", "e5", "UseItem", "Shelf", "e2"},
        {"t6", "e6", "Tap", "Desk Desk", "e1 e2"},
        {"t7", "e1", "Tap", "Shelf", "e9!"},
        {"t8", "e3", "tap", "Desk"},
        {"i1", "e1", "TapItem", "", "", "memo01"},
        {"i2", "e2", "UseItemOneWay", "", "", "key01 box01"},
        {"i3", "e3", "UseItemTwoWay", "", "!e1", "lid01 box01"},
        {"i4", "e4", "UseItemOneWay", "", "e5", "key01"},
        {"i5", "e5", "UseItemTwoWay", "", "e4 e3", "lid01"},
        {"i6", "e2", "TapItem", "", "", "box01 lid01"},
        {"i7", "e4", "UseItemTwoWay", "", "", "box01 box01 extra"},
        {"q1", "e3", "Riddle", "Lock Dial"},
        {"q2", "e4", "Riddle", "Lock", "e3"},
        {"o1", "e5", "Original", "Puzzle Lock"},
        {"o2", "e2", "Original", "Puzzle", "e1"},
        {"d1", "e4", "DetectEvent"},
        {"d2", "e5", "DetectEvent", "", "e1 e2"},
        {"d3", "e3", "DetectEvent", "", "e4"},
        {"d4", "e2", "DetectEvent", "", " "},
        {"x1", "e7", "Unknown", "Desk"},
    });
  }

  static void SetDone(unsigned mask) {
    // Bit 0 stands for e1, bit 4 for e5: the mask 0b00101 sets e1 and e3 and clears the other
    // three. The flags are written directly, so nothing is saved or announced.
    for (int i = 0; i < 5; ++i) game::EventCsv::GetCsv().GetEvent("e" + std::to_string(i + 1))->IsDone = mask >> i & 1;
  }

  // Every action asked both ways; returns the rule ids found.
  std::set<std::string> ExpectSameAnswers(const std::string& state) {
    std::set<std::string> found;
    // Asks both sides in the same state. The expected outcome is collected even if the index
    // disagrees, so the final coverage check describes the table and not the index.
    auto same = [&](const std::string& action, const std::function<Rule()>& indexed,
                    const std::function<Rule()>& walking) {
      std::string expected = Outcome(walking);
      EXPECT_EQ(Outcome(indexed), expected) << action << " with " << state;
      found.insert(expected);
    };
    // Five names with three selections. The empty name and Drawer, a mere part of DeskDrawer,
    // check that the index does not match more than the walk does.
    for (const char* object : {"Desk", "DeskDrawer", "Shelf", "", "Drawer"})
      for (const char* selected : {"", "key01", "coin01"})
        same(std::string("tap ") + object + " with " + selected,
             [&] { return EventChecker::CheckTapEvent(object, selected); },
             [&] { return WalkingChecker::Tap(object, selected); });
    // "box01 lid01" as a target reaches i6, whose Param2 holds a space. The single ids go through
    // the one-way and two-way rows in both directions.
    for (const char* target : {"memo01", "key01", "box01", "lid01", "box01 lid01", ""})
      for (const char* selected : {"", "box01", "key01", "lid01"})
        same(std::string("item tap ") + target + " with " + selected,
             [&] { return EventChecker::CheckTapItemEvent(target, selected); },
             [&] { return WalkingChecker::TapItem(target, selected); });
    for (const char* name : {"Lock", "Dial", "Puzzle", ""}) {
      same(std::string("riddle ") + name, [&] { return EventChecker::CheckRiddleEvent(name); },
           [&] { return WalkingChecker::Named("Riddle", name); });
      same(std::string("original ") + name, [&] { return EventChecker::CheckOriginalEvent(name); },
           [&] { return WalkingChecker::Named("Original", name); });
    }
    // e6 and e7 have rows but no event entry and count as not done. e8 has no row at all.
    for (const char* eventId : {"e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8"})
      same(std::string("by id ") + eventId, [&] { return EventChecker::CheckEventById(eventId); },
           [&] { return WalkingChecker::ById(eventId); });
    same("detect", EventChecker::CheckDetectEvent, WalkingChecker::Detect);
    return found;
  }
};

TEST_F(RuleLookup, GivesTheRuleOfTheWalkInRowOrderForEveryStateAndTrigger) {
  std::set<std::string> found;
  for (bool holdsCoins : {false, true}) {
    // t3 asks for coin01 twice, so one coin is not enough and two are. Both cases are needed to
    // see t3 found and passed over.
    HoldItems(holdsCoins ? std::vector<std::string>{"coin01", "coin01"} : std::vector<std::string>{"coin01"});
    // Five flags give 32 states, from none done to all done.
    for (unsigned mask = 0; mask < 32; ++mask) {
      SetDone(mask);
      // The bitset prints its highest bit first, so e5 stands on the left: the mask 1 reads 00001,
      // e1 done.
      found.merge(ExpectSameAnswers("done e5..e1 " + std::bitset<5>(mask).to_string() +
                                    (holdsCoins ? ", two coins" : ", one coin")));
    }
  }
  // Every row that can be found was found at least once, so every trigger
  // and every shadowing took part. Never found: t8 (no such trigger), d1 and
  // d4 (a detect rule without a condition that can hold), i4 and i5 (a
  // single id: an error once tested).
  EXPECT_EQ(found, (std::set<std::string>{"none", "error", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "i1", "i2", "i3",
                                          "i6", "i7", "q1", "q2", "o1", "o2", "d2", "d3", "x1"}));
}

TEST_F(RuleLookup, EarlierRowsShadowLaterOnesUntilTheirEventIsDone) {
  EXPECT_EQ(IdOf(EventChecker::CheckTapEvent("Desk", "key01")), "t1");
  // i3 lists lid01 first and box01 second; tapping box01 with lid01 selected is the reverse, which
  // the two-way trigger accepts. Its condition "!e1" holds as nothing is done yet.
  EXPECT_EQ(IdOf(EventChecker::CheckTapItemEvent("box01", "lid01")), "i3");
  // e1 is done from here on.
  SetDone(0b00001);
  EXPECT_EQ(IdOf(EventChecker::CheckTapEvent("Desk", "key01")), "t2");
  // Without the key t2 drops out, and t3 does because the two coins are not held. t4 follows,
  // since e1 is done and e3 is not.
  EXPECT_EQ(IdOf(EventChecker::CheckTapEvent("Desk", "")), "t4");
  // With e1 done "!e1" fails and i3 is out. i4 and i5 wait for other events, and i7 wants box01
  // for both ids.
  EXPECT_EQ(IdOf(EventChecker::CheckTapItemEvent("box01", "lid01")), "none");
  EXPECT_EQ(IdOf(EventChecker::CheckTapItemEvent("box01", "box01")), "i7");
}

TEST_F(RuleLookup, FollowsEveryChangeOfTheRuleTable) {
  auto& rules = game::EventDataCsv::GetCsv();
  EXPECT_EQ(IdOf(EventChecker::CheckTapEvent("Desk", "")), "t1");

  rules.DeleteAll("t1");
  // No later Desk row steps in: t2 wants the key, t3 the coins, t4 and t6 need e1 done, and t8
  // spells its trigger in lower case.
  EXPECT_EQ(IdOf(EventChecker::CheckTapEvent("Desk", "")), "none");
  // The next row of e1 takes over. Its condition plays no part in a lookup by id.
  EXPECT_EQ(IdOf(EventChecker::CheckEventById("e1")), "t7");

  // The event e8 is in no table of events, which does not stop its rule from being found.
  auto added = std::make_shared<EventData>("added");
  added->EventId = "e8";
  added->Trigger = "Tap";
  added->EventNames = "Drawer";
  rules.Add(added);
  // Compares pointers: the lookup hands out the very row that was added, not a copy.
  EXPECT_EQ(EventChecker::CheckTapEvent("Drawer", ""), added);
  EXPECT_EQ(EventChecker::CheckEventById("e8"), added);

  rules.DeleteById("added");
  EXPECT_EQ(EventChecker::CheckTapEvent("Drawer", ""), nullptr);

  // Empties the table; the questions that follow must get null and not a row the index still
  // remembers.
  rules.DeleteAll();
  EXPECT_EQ(EventChecker::CheckRiddleEvent("Lock"), nullptr);
  EXPECT_EQ(EventChecker::CheckEventById("e2"), nullptr);

  game::CsvCache::ResetForTesting();  // a new table, as after a fresh start
  WriteRules({{"n1", "e1", "Riddle", "Lock"}});
  // rules refers to the table from before the reset and is not used past it. An index still tied
  // to that emptied table would find nothing here.
  EXPECT_EQ(IdOf(EventChecker::CheckRiddleEvent("Lock")), "n1");
}

}  // namespace
}  // namespace game_test
