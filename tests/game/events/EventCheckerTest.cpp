// Trigger matching: which rule answers a tap, an item tap, a riddle, an
// event id or a due detection, with row order deciding.

#include <gtest/gtest.h>

#include "game/data/DataError.h"
#include "game/events/EventChecker.h"
#include "game/events/RuleTestFixture.h"

namespace game_test {
namespace {

using game::EventChecker;

// The rule rows list rule id, event id, trigger, object names, conditions and item ids, with
// trailing values left out where they do not matter. The expected id "none" stands for no matching
// rule.
class TapMatching : public RuleTest {};

// Names are matched whole and with case, so Drawer does not fit DeskDrawer. The two spaces in
// "Shelf  Box" enclose an empty name, which is why a tap on an object without a name finds r2.
TEST_F(TapMatching, EventNamesListObjectsSeparatedBySingleSpaces) {
  WriteRules({{"r1", "e1", "Tap", "Desk DeskDrawer"}, {"r2", "e2", "Tap", "Shelf  Box"}});
  const std::vector<std::pair<const char*, const char*>> taps = {
      {"Desk", "r1"}, {"DeskDrawer", "r1"}, {"Drawer", "none"}, {"desk", "none"},
      {"Box", "r2"},  {"", "r2"},           {"Shelf Box", "none"},
  };
  for (const auto& [object, rule] : taps)
    EXPECT_EQ(IdOf(EventChecker::CheckTapEvent(object, "")), rule) << "tap on \"" << object << "\"";
}

// With key01 selected both rows fit, and the upper one is taken; a UseItem rule has no priority
// over a plain Tap. Content must therefore list the more specific rule first.
TEST_F(TapMatching, FirstFittingRowWinsWhateverItsTrigger) {
  WriteRules({{"r1", "e1", "Tap", "Drawer"}, {"r2", "e2", "UseItem", "Drawer", "", "key01"}});
  EXPECT_EQ(IdOf(EventChecker::CheckTapEvent("Drawer", "key01")), "r1");
  EXPECT_EQ(IdOf(EventChecker::CheckTapEvent("Drawer", "")), "r1");

  // The rules loaded above stay cached until this reset, so without it the new row order would
  // have no effect.
  game::CsvCache::ResetForTesting();
  WriteRules({{"r2", "e2", "UseItem", "Drawer", "", "key01"}, {"r1", "e1", "Tap", "Drawer"}});
  EXPECT_EQ(IdOf(EventChecker::CheckTapEvent("Drawer", "key01")), "r2");
  // key02 fails the UseItem row, and the search goes on to the Tap row below it.
  EXPECT_EQ(IdOf(EventChecker::CheckTapEvent("Drawer", "key02")), "r1");
}

// All three rows fit a tap on Door. The first is skipped because e1 is done, the second because e2
// is not done yet, and the third holds since it asks for exactly that state.
TEST_F(TapMatching, DoneEventsAndFailingConditionsPassToTheNextRow) {
  WriteEvents({{"e1", true}, {"e2", false}});
  WriteRules({
      {"done", "e1", "Tap", "Door"},
      {"waits", "e3", "Tap", "Door", "e2"},
      {"fallback", "e4", "Tap", "Door", "e1 !e2"},
  });
  EXPECT_EQ(IdOf(EventChecker::CheckTapEvent("Door", "")), "fallback");
}

// The selected id is compared for equality, also when it is empty. A UseItem rule without an item,
// like r2, thus fits only while nothing is selected, and selecting key01 makes it fail.
TEST_F(TapMatching, UseItemNeedsTheSelectedItemAndNoSelectionIsTheEmptyId) {
  WriteRules({{"r1", "e1", "UseItem", "Drawer", "", "key01"}, {"r2", "e2", "UseItem", "Box", "", ""}});
  EXPECT_EQ(IdOf(EventChecker::CheckTapEvent("Drawer", "key01")), "r1");
  EXPECT_EQ(IdOf(EventChecker::CheckTapEvent("Drawer", "key02")), "none");
  EXPECT_EQ(IdOf(EventChecker::CheckTapEvent("Drawer", "")), "none");
  EXPECT_EQ(IdOf(EventChecker::CheckTapEvent("Box", "")), "r2");
  EXPECT_EQ(IdOf(EventChecker::CheckTapEvent("Box", "key01")), "none");
}

// The list names coin01 twice, so one coin is not enough. The two coins need not lie next to each
// other in the inventory, and neither other held items nor the selected one matter.
TEST_F(TapMatching, PossesionItemsNeedsEveryListedItemAsOftenAsListed) {
  WriteRules({{"r1", "e1", "PossesionItems", "Slot", "", "coin01 coin01"}});
  EXPECT_EQ(IdOf(EventChecker::CheckTapEvent("Slot", "")), "none");  // no inventory yet
  HoldItems({"coin01", "key01"});
  EXPECT_EQ(IdOf(EventChecker::CheckTapEvent("Slot", "")), "none");
  HoldItems({"coin01", "key01", "coin01"});
  EXPECT_EQ(IdOf(EventChecker::CheckTapEvent("Slot", "key01")), "r1");
  EXPECT_EQ(IdOf(EventChecker::CheckTapEvent("Other", "")), "none");
}

// Each row names Desk and has conditions that hold, so the trigger alone rules it out. Triggers
// are compared with case, which makes "tap" an unknown one.
TEST_F(TapMatching, OtherTriggersAreNotTapRules) {
  WriteRules({{"r1", "e1", "Riddle", "Desk"},
              {"r2", "e2", "DetectEvent", "Desk", "!e9"},
              {"r3", "e3", "tap", "Desk"},
              {"r4", "e4", "TapItem", "Desk", "", ""}});
  EXPECT_EQ(IdOf(EventChecker::CheckTapEvent("Desk", "")), "none");
}

class ItemTapMatching : public RuleTest {};

// target is the tapped item and selected the one chosen before it, empty if there is none.
struct ItemTap {
  const char* target;
  const char* selected;
  const char* rule;
};

// key01 on box01 works in one direction only, while lid01 and box01 combine both ways. A TapItem
// rule looks at the target alone, so memo01 fits with or without a selection. A pair rule needs
// both items: tapping box01 with nothing selected finds nothing.
TEST_F(ItemTapMatching, OneWayNeedsTargetFirstTwoWayTakesEitherOrder) {
  WriteRules({{"one", "e1", "UseItemOneWay", "", "", "key01 box01"},
              {"two", "e2", "UseItemTwoWay", "", "", "lid01 box01"},
              {"tap", "e3", "TapItem", "", "", "memo01"}});
  const std::vector<ItemTap> taps = {
      {"key01", "box01", "one"}, {"box01", "key01", "none"}, {"lid01", "box01", "two"},
      {"box01", "lid01", "two"}, {"memo01", "", "tap"},      {"memo01", "key01", "tap"},
      {"box01", "", "none"},     {"key01", "", "none"},
  };
  for (const ItemTap& tap : taps)
    EXPECT_EQ(IdOf(EventChecker::CheckTapItemEvent(tap.target, tap.selected)), tap.rule)
        << tap.target << " with " << tap.selected;
}

// The same pair is tried under both triggers, so the difference in the results comes from the
// trigger and not from the ids.
TEST_F(ItemTapMatching, SameParam2FitsOneWayOnlyTargetFirst) {
  WriteRules({{"two", "e2", "UseItemTwoWay", "", "", "key01 box01"}});
  EXPECT_EQ(IdOf(EventChecker::CheckTapItemEvent("box01", "key01")), "two");
  EXPECT_EQ(IdOf(EventChecker::CheckTapItemEvent("key01", "box01")), "two");
  // Lets the next call load the one-way rule instead of the cached two-way rule.
  game::CsvCache::ResetForTesting();
  WriteRules({{"one", "e1", "UseItemOneWay", "", "", "key01 box01"}});
  EXPECT_EQ(IdOf(EventChecker::CheckTapItemEvent("box01", "key01")), "none");
  EXPECT_EQ(IdOf(EventChecker::CheckTapItemEvent("key01", "box01")), "one");
}

// A one- or two-way rule with a single id is a data error once its test
// reaches the missing id; a rule that is not considered is never tested.
TEST_F(ItemTapMatching, SingleIdPairRuleIsAnErrorWhenTested) {
  // With e9 done, the first row is passed over before its item ids are looked at, so its missing
  // second id causes no error.
  WriteEvents({{"e9", true}});
  WriteRules({{"done", "e9", "UseItemTwoWay", "", "", "key01"}, {"one", "e1", "UseItemOneWay", "", "", "key01"}});
  // The target box01 already differs from the first id key01, and the one-way test ends before it
  // needs a second id.
  EXPECT_EQ(IdOf(EventChecker::CheckTapItemEvent("box01", "key01")), "none");
  // Now the first id fits, the second one is needed, and the incomplete rule throws instead of
  // counting as no match.
  EXPECT_THROW(EventChecker::CheckTapItemEvent("key01", "box01"), game::DataError);

  game::CsvCache::ResetForTesting();
  WriteRules({{"two", "e1", "UseItemTwoWay", "", "", "key01"}});
  // The same tap that passed the one-way rule throws here, because a two-way rule also tries the
  // opposite order and needs the second id for it.
  EXPECT_THROW(EventChecker::CheckTapItemEvent("box01", "key01"), game::DataError);
}

class OtherMatching : public RuleTest {};

// Lock is named in all three rows, so each call has to pick its row by trigger. As with taps, any
// name in the list will do, but Puzzle belongs to the Original row and is not found as a riddle.
TEST_F(OtherMatching, RiddleAndOriginalRowsAreFoundByName) {
  WriteRules({{"tap", "e1", "Tap", "Lock"},
              {"riddle", "e2", "Riddle", "Lock Dial"},
              {"original", "e3", "Original", "Puzzle Lock"}});
  EXPECT_EQ(IdOf(EventChecker::CheckRiddleEvent("Lock")), "riddle");
  EXPECT_EQ(IdOf(EventChecker::CheckRiddleEvent("Dial")), "riddle");
  EXPECT_EQ(IdOf(EventChecker::CheckRiddleEvent("Puzzle")), "none");
  EXPECT_EQ(IdOf(EventChecker::CheckOriginalEvent("Lock")), "original");
  EXPECT_EQ(IdOf(EventChecker::CheckOriginalEvent("Dial")), "none");
}

// r1 has an unknown trigger and a condition that does not hold, yet it is returned for e1 because
// it is that event's first row. Only a done event is still refused, as e2 shows; e3 has no row.
// The tap at the end confirms that ordinary matching passes over r1 and takes r2.
TEST_F(OtherMatching, ByIdTakesTheEventsFirstRowWhateverItsTriggerAndConditions) {
  WriteEvents({{"e1", false}, {"e2", true}});
  WriteRules({{"r1", "e1", "Unknown", "", "never"}, {"r2", "e1", "Tap", "Desk"}, {"r3", "e2", "Tap", "Desk"}});
  EXPECT_EQ(IdOf(EventChecker::CheckEventById("e1")), "r1");
  EXPECT_EQ(IdOf(EventChecker::CheckEventById("e2")), "none");
  EXPECT_EQ(IdOf(EventChecker::CheckEventById("e3")), "none");
  EXPECT_EQ(IdOf(EventChecker::CheckTapEvent("Desk", "")), "r2");
}

// Only the last two rows are due, and the upper one wins. Before them, "empty" has no condition
// and so never fires by itself, "waiting" needs e2, which is not done, "done" belongs to the
// solved e3, and "tap" has another trigger. Without the refusal of empty conditions, "empty" would
// be returned at once.
TEST_F(OtherMatching, DetectRuleMustWaitForSomethingThatHolds) {
  WriteEvents({{"e1", true}, {"e2", false}, {"e3", true}});
  WriteRules({{"empty", "e4", "DetectEvent", "", ""},
              {"waiting", "e5", "DetectEvent", "", "e2"},
              {"done", "e3", "DetectEvent", "", "e1"},
              {"tap", "e6", "Tap", "", "e1"},
              {"due", "e7", "DetectEvent", "", "e1 !e2"},
              {"later", "e8", "DetectEvent", "", "e1"}});
  EXPECT_EQ(IdOf(EventChecker::CheckDetectEvent()), "due");
}

// Compares with null directly, since that is what a caller has to test for before using the rule.
TEST_F(OtherMatching, EmptyTableFindsNothing) {
  WriteRules({});
  EXPECT_EQ(EventChecker::CheckTapEvent("Desk", ""), nullptr);
  EXPECT_EQ(EventChecker::CheckDetectEvent(), nullptr);
}

}  // namespace
}  // namespace game_test
