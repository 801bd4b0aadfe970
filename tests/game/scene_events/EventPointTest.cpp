// EventPoint: what a touch completes by the point's type, what OnDone does by
// its result, type and records, the walk through related points (cycles and
// points missing from the Event table end), and scene data's calls reaching it.

#include <gtest/gtest.h>

#include <mutex>

#include "engine/ui/Button.h"
#include "engine/scene/Registration.h"
#include "game/events/EventController.h"
#include "game/scene_events/EventPoint.h"
#include "game/scene_events/RoomFixture.h"
#include "game/scene_events/riddles/EventRiddle.h"
#include "game/views/BaseView.h"
#include "game/views/GameController.h"
#include "game/views/ViewController.h"

namespace game_test {
namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;

// The recording classes below have no link to the fixture, so they write to one journal shared by
// the whole program. The fixture's constructor clears it, or entries of one test would show up in
// the next.
Journal& Calls() {
  static Journal calls;
  return calls;
}

// Notes when the completion hook is reached.
class RecordingPoint : public game::EventPoint {
 public:
  // The base version is not called, so a completing touch is noted here and has no further effect
  // through this hook.
  void Done() override { Calls().push_back("Done " + EventId()); }
};

// Notes when it is sent back.
class RecordingView : public game::BaseView {
 public:
  // This class needs no registration, because the test adds it by its C++ type and not from scene
  // data.
  void Back() override { Calls().push_back("Back"); }
};

class EventPointTest : public RoomTest {
 protected:
  // The constructor runs for each test, but the component type is to be registered once per
  // process, hence the once_flag. Naming EventPoint as the base lets scene data set EventPoint's
  // fields on the recording type. The tables written here are defaults: a test that needs other
  // rows writes them again before it builds the room.
  EventPointTest() {
    static std::once_flag once;
    std::call_once(once, [] {
      engine::RegisterComponent<RecordingPoint>("TestRecordingPoint", [](auto& t) { t.template Base<game::EventPoint>(); });
    });
    Calls().clear();
    WriteEvents({{"e1", false}, {"e2", false}, {"e3", false}});
    WriteRules({});
    WriteResource("ItemData", "Id,Name,Text,TextGroupId\nkey01,鍵,,\ncoin,硬貨,,\n");
    WriteResource("Item", "Id,Name,State\nkey01,鍵,0\ncoin,硬貨,0\n");
  }

  // The point "e1" listening to the area "Box", with `fields`, and further roots.
  void BuildPoint(const json& fields, std::vector<json> roots = {}, const char* type = "TestRecordingPoint") {
    json point = {{"type", type}, {"EventInterfaces", json::array({"Canvas/Areas/Box"})}};
    // The fields are merged over the defaults, so a test can replace any of them, the listened
    // area included.
    point.update(fields);
    roots.push_back({{"name", "e1"}, {"components", json::array({point})}});
    AddSoundManager();
    BuildRoom({Area("Box")}, roots);
    Inventory();
    // The order matters: TouchCase::selected counts in it, 0 for key01 and 1 for coin, and the
    // expected item lists start from it.
    HoldItems({"key01", "coin"});
  }

  // Asking for the base type finds a RecordingPoint as well as a plain EventPoint. The result is
  // dereferenced unchecked, so the named object must exist and carry one of them.
  game::EventPoint& Point(const std::string& name = "e1") { return *driver.Get(name).GetComponent<game::EventPoint>(); }
};

struct TouchCase {
  const char* name;
  const char* eventType;
  int selected;  // the held item selected: 0 key01, 1 coin, -1 none
  bool doneBefore;
  Journal calls;
};

class EventPointTouch : public EventPointTest, public ::testing::WithParamInterface<TouchCase> {};

// The table is rewritten before the room is built, so the point starts with its event already done
// or not. Each case carries the key01 record, whatever its type, so the outcome depends on the
// type, the selection and the done state.
TEST_P(EventPointTouch, CompletesByItsType) {
  const TouchCase& c = GetParam();
  WriteEvents({{"e1", c.doneBefore}});
  BuildPoint({{"EventType", c.eventType}, {"EventUseItem", {{"TargetItemId", "key01"}}}});
  SelectHeldItem(c.selected);
  driver.Tap(kCentre);
  EXPECT_EQ(Calls(), c.calls);
}

// The target is key01, so selection 0 completes the UseItem point, while coin (1) and no selection
// (-1) do not. The Talk case has key01 selected too, to show that even the matching item does not
// make a touch complete it.
INSTANTIATE_TEST_SUITE_P(
    Types, EventPointTouch,
    ::testing::Values(TouchCase{"TapCompletes", "Tap", -1, false, {"Done e1"}},
                      TouchCase{"DoneTapIgnoresTouches", "Tap", -1, true, {}},
                      TouchCase{"UseItemWithItsItemSelected", "UseItem", 0, false, {"Done e1"}},
                      TouchCase{"UseItemWithAnotherItemSelected", "UseItem", 1, false, {}},
                      TouchCase{"UseItemWithNothingSelected", "UseItem", -1, false, {}},
                      TouchCase{"TalkDoesNothingOnATouch", "Talk", 0, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The event is marked done by hand between the taps. The first tap raises the clear once; the
// second finds e1 done and leaves the count at 1.
TEST_F(EventPointTest, GameClearPointRaisesTheGameClearUntilItsEventIsDone) {
  BuildPoint({{"EventType", "GameClear"}});
  game::GameController* game = driver.world().CreateObject("GameController")->AddComponent<game::GameController>();
  int clears = 0;
  game->onGameClear.Add([&clears] { ++clears; });
  driver.Tap(kCentre);
  EXPECT_EQ(clears, 1);
  game::EventController::Done("e1");
  driver.Tap(kCentre);
  EXPECT_EQ(clears, 1);
}

struct DoneCase {
  const char* name;
  json fields;
  Strings sounds;
  Strings itemsHeld;  // after OnDone; key01 and coin before
  const char* error;  // part of an error logged, "" for none
};

class EventPointOnDone : public EventPointTest, public ::testing::WithParamInterface<DoneCase> {};

// OnDone is called directly, without a touch. The point is a recording one, so a journal of just
// "onDone" also shows that OnDone does not run the completion hook again. The callback is expected
// in the error cases too: a bad record does not stop it.
TEST_P(EventPointOnDone, DoesWhatItsRecordsSay) {
  const DoneCase& c = GetParam();
  BuildPoint(c.fields);
  Point().onDone.AddListener([] { Calls().push_back("onDone"); });
  Point().OnDone();
  EXPECT_EQ(Sounds(), c.sounds);
  EXPECT_EQ(ItemsHeld(), c.itemsHeld);
  EXPECT_EQ(Calls(), (Journal{"onDone"}));
  // An empty string has the terminating zero as its first character, so *c.error is false when no
  // error is expected. The first count covers all errors of the points and the second the expected
  // wording, so an extra error fails the test as well.
  EXPECT_EQ(ErrorsNaming("EventPoint on"), *c.error ? 1u : 0u);
  if (*c.error) {
    EXPECT_EQ(ErrorsNaming(c.error), 1u);
  }
}

// The held items when OnDone neither gives nor takes one.
const Strings kBoth{"key01", "coin"};

// PlaySoundOnDone is off in the item cases, so "done" does not mix with the item's sound;
// "get_item" is heard all the same. A given item is appended even when already held: key01, coin
// becomes key01, coin, key01. An id missing from the master, or an empty one, gives neither item
// nor sound. The last case fills in both deleting records on a Tap point and loses nothing, as
// each record counts only for its own type.
INSTANTIATE_TEST_SUITE_P(
    Records, EventPointOnDone,
    ::testing::Values(
        DoneCase{"DoneSoundByDefault", json::object(), {"done"}, kBoth, ""},
        DoneCase{"KeyedSound", {{"PlaySoundKey", "riddle_tap"}}, {"riddle_tap"}, kBoth, ""},
        DoneCase{"Silent", {{"PlaySoundOnDone", false}}, {}, kBoth, ""},
        DoneCase{"GivesTheResultItem",
                 {{"PlaySoundOnDone", false}, {"EventResult", "GetItem"}, {"ResultItem", {{"ItemId", "key01"}, {"ItemName", "鍵"}}}},
                 {"get_item"}, {"key01", "coin", "key01"}, ""},
        DoneCase{"UnknownResultItemGivesNothing",
                 {{"PlaySoundOnDone", false}, {"EventResult", "GetItem"}, {"ResultItem", {{"ItemId", "kye01"}}}},
                 {}, kBoth, "EventPoint on e1: ResultItem.ItemId \"kye01\" is not in the item master"},
        DoneCase{"EmptyResultItemGivesNothing", {{"PlaySoundOnDone", false}, {"EventResult", "GetItem"}}, {}, kBoth,
                 "EventPoint on e1: ResultItem.ItemId is empty"},
        DoneCase{"UseItemUsesItsItemUp",
                 {{"PlaySoundOnDone", false}, {"EventType", "UseItem"}, {"EventUseItem", {{"TargetItemId", "key01"}, {"DeleteOnUse", true}}}},
                 {}, {"coin"}, ""},
        DoneCase{"UseItemKeepsItsItem",
                 {{"PlaySoundOnDone", false}, {"EventType", "UseItem"}, {"EventUseItem", {{"TargetItemId", "key01"}}}}, {}, kBoth, ""},
        DoneCase{"TalkUsesTheNecessaryItemUp",
                 {{"PlaySoundOnDone", false}, {"EventType", "Talk"},
                  {"EventTalkCharacter", {{"NecessaryItemId", "coin"}, {"DeleteItem", true}}}},
                 {}, {"key01"}, ""},
        DoneCase{"ItemFieldsOfOtherTypesAreNotRead",
                 {{"PlaySoundOnDone", false}, {"EventType", "Tap"}, {"EventUseItem", {{"TargetItemId", "key01"}, {"DeleteOnUse", true}}},
                  {"EventTalkCharacter", {{"NecessaryItemId", "coin"}, {"DeleteItem", true}}}},
                 {}, kBoth, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// One "Back" after two calls means the first, made without a view controller, did nothing and did
// not fail. The controller and its current view are added only after it.
TEST_F(EventPointTest, BackViewResultSendsTheCurrentViewBackAndNeedsOne) {
  BuildPoint({{"PlaySoundOnDone", false}, {"EventResult", "BackView"}});
  Point().OnDone();  // no view controller: nothing to go back from
  auto* views = driver.world().CreateObject("ViewController")->AddComponent<game::ViewController>();
  views->CurrentView = driver.world().CreateObject("Room")->AddComponent<RecordingView>();
  Point().OnDone();
  EXPECT_EQ(Calls(), (Journal{"Back"}));
}

// e1 -> e2 -> e1 is a cycle; "e9" has no row in the Event table, and the two
// points "x1" and "x2" without rows point at each other.
TEST_F(EventPointTest, RelatedWalkMarksEachPointOnceAndEndsOnCyclesAndUnknownEvents) {
  // The points carry no event id in their data; the object's name ties each one to its event.
  auto point = [](const char* name, json related) {
    return json{{"name", name}, {"components", json::array({{{"type", "EventPoint"}, {"RelatedEventPoint", related}}})}};
  };
  // The plain EventPoint is built here, since the recording type replaces the completion hook.
  BuildPoint({{"RelatedEventPoint", json::array({"e2", "e9"})}},
             {point("e2", json::array({"e1", "e3"})), point("e3", json::array()), point("e9", json::array({"e1", "e2", "x1"})), point("x1", json::array({"x2"})),
              point("x2", json::array({"x1", "e9"}))},
             "EventPoint");
  Journal done;
  game::EventController::Instance()->onDoneWithId.Add([&done](const std::string& id) { done.push_back(id); });
  Point().DoneByRelatedEvent();
  // The walk marks e1, e2 and e3, and the links back to e1 and e2 add no second notice. It also
  // goes on through e9, which cannot be marked, to x1 and x2. Those two never become done, so the
  // done state alone would not end their loop: the walk has to remember where it has been, and one
  // error for each name shows that it does.
  EXPECT_EQ(done, (Journal{"e1", "e2", "e3"}));
  for (const char* name : {"e9", "x1", "x2"}) {
    EXPECT_EQ(ErrorsNaming(std::string("EventPoint on ") + name + ": event \"" + name + "\" is not marked done"), 1u) << name;
  }
}

// The point e3 hangs behind e2 alone, so a done point ends its branch as well as being skipped
// itself. The null entry stands at index 1, the number the error has to name.
TEST_F(EventPointTest, RelatedPointsAlreadyDoneAreSkippedAndUnsetOnesLogged) {
  WriteEvents({{"e1", false}, {"e2", true}, {"e3", false}});
  BuildPoint({{"RelatedEventPoint", json::array({"e2", nullptr})}},
             {{{"name", "e2"}, {"components", json::array({{{"type", "EventPoint"}, {"RelatedEventPoint", json::array({"e3"})}}})}},
              {{"name", "e3"}, {"components", json::array({{{"type", "EventPoint"}}})}}},
             "EventPoint");
  Point().DoneRelatedEvent();
  EXPECT_FALSE(game::EventController::IsDone("e1")) << "DoneRelatedEvent leaves the point's own event";
  EXPECT_FALSE(game::EventController::IsDone("e3")) << "reached only through the done e2";
  EXPECT_EQ(ErrorsNaming("EventPoint on e1: RelatedEventPoint[1] is not set"), 1u);
}

struct RiddleCase {
  const char* name;
  const char* eventType;
  bool riddleSet;
  bool riddleEnabledAfter;  // after OnDone, and alike after AlreadyDone
};

class EventPointRiddle : public EventPointTest, public ::testing::WithParamInterface<RiddleCase> {};

// Both calls must turn the riddle off: OnDone at the moment of completion, AlreadyDone for an
// event that was done before.
TEST_P(EventPointRiddle, DoneOrAlreadyDoneTurnsTheRiddleOff) {
  const RiddleCase& c = GetParam();
  json riddle = {{"name", "Lock"}, {"components", json::array({{{"type", "EventRiddle"}}})}};
  json fields = {{"PlaySoundOnDone", false}, {"EventType", c.eventType}};
  // Without this record the point has no target, which is the case that must be logged.
  if (c.riddleSet) fields["EventRiddle"] = {{"TargetRiddle", "Lock"}};
  BuildPoint(fields, {riddle});
  auto* lock = driver.Get("Lock").GetComponent<game::EventRiddle>();
  for (const char* call : {"OnDone", "AlreadyDone"}) {
    // Switched on again before each call; otherwise AlreadyDone would pass on what OnDone had left
    // behind.
    lock->SetEnabled(true);
    if (std::string(call) == "OnDone")
      Point().OnDone();
    else
      Point().AlreadyDone();
    EXPECT_EQ(lock->enabled(), c.riddleEnabledAfter) << call;
  }
  // Two errors, because each of the two calls reports the missing target once.
  EXPECT_EQ(ErrorsNaming("EventPoint on e1: EventRiddle.TargetRiddle is not set"), c.riddleSet ? 0u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Riddles, EventPointRiddle,
                         ::testing::Values(RiddleCase{"RiddlePointTurnsItOff", "Riddle", true, false},
                                           RiddleCase{"UnsetRiddleIsLogged", "Riddle", false, true},
                                           RiddleCase{"OtherTypesLeaveIt", "Tap", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Buttons and animation events reach the point through persistent calls.
TEST_F(EventPointTest, SceneDataCallsReachThePoint) {
  // The button names its target, component and methods as text, so this works only while both
  // methods are registered under exactly these names. DoneByRelatedEvent marks e1, and OnDone
  // plays the sound.
  json button = {{"name", "Button"},
                 {"components", json::array({{{"type", "Button"},
                                              {"onClick", json::array({{{"target", "e1"}, {"component", "EventPoint"},
                                                                        {"method", "DoneByRelatedEvent"}},
                                                                       {{"target", "e1"}, {"component", "EventPoint"},
                                                                        {"method", "OnDone"}}})}}})}};
  BuildPoint(json::object(), {button}, "EventPoint");
  // The event is invoked directly, so no pointer input or button state takes part.
  driver.Get("Button").GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(game::EventController::IsDone("e1"));
  // A single "done" shows that DoneByRelatedEvent does not add a sound of its own here.
  EXPECT_EQ(Sounds(), (Strings{"done"}));
}

}  // namespace
}  // namespace game_test
