// Switches, doors, toggles and one-shot changes: what each shows after a
// sequence of touches on its keyed areas, and the sounds it plays.

#include <gtest/gtest.h>

#include <mutex>
#include <sstream>

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "game/scene_events/EventStatePattern3.h"
#include "game/scene_events/RoomPropsFixture.h"

namespace game_test {
namespace {

using nlohmann::json;

// The component `type` with `fields`, listing the areas `areas` (names under Canvas/Areas).
json Prop(const std::string& type, const std::vector<std::string>& areas, json fields) {
  // An area name becomes its scene path, so "on" is listed as "Canvas/Areas/on".
  json paths = json::array();
  for (const auto& a : areas) paths.push_back("Canvas/Areas/" + a);
  // Written after the caller's fields, so these two keys replace entries of the same name. The
  // fields come in by value, which leaves the caller's own JSON unchanged.
  fields["type"] = type;
  fields["EventInterfaces"] = paths;
  return fields;
}

// Words separated by spaces.
std::vector<std::string> Words(const std::string& text) {
  // Extraction skips whitespace, so "" gives an empty list. Cases without touches, targets or
  // sounds depend on that.
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

class StatePatternsTest : public RoomPropsTest {
 protected:
  // A touch and its pointer-up on each named area in turn, as the detector
  // gives them, a frame apart.
  void TapAll(const std::string& names) {
    // Calls the areas directly instead of tapping the screen: areas built without a position all
    // lie on the same spot at the canvas centre, where a pointer could not choose between them by
    // name.
    for (const std::string& name : Words(names)) {
      AreaNamed(name).Touch();
      AreaNamed(name).TouchUp();
      driver.Frames(1);
    }
  }
};

// ---------------------------------------------------------------- switch

struct SwitchCase {
  // The SwitchState written into the scene data.
  const char* authored;
  int taps;  // on the one touchable area, in the middle
  // The expected result of Shown for the lamp and then the three areas, in the order the test
  // lists them.
  const char* shown;
};

class SwitchTest : public StatePatternsTest, public ::testing::WithParamInterface<SwitchCase> {};

// The three areas share the centre, so each tap can reach only the one that is active: "on" while
// the switch is off, "off" while it is on. The third area stays hidden in both states. The lamp is
// authored active, so the untouched "Off" case also proves that the start applies the authored
// state to the targets.
TEST_P(SwitchTest, ShowsTargetsAndOnlyTheAreaToTheOtherState) {
  const SwitchCase& c = GetParam();
  BuildRoom({Area("on"), Area("off"), Area("extra")},
            {Object("Switch", {Prop("EventSwitch", {"on", "off", "extra"},
                                    {{"TargetObjects", {"Room/Lamp"}}, {"SwitchState", c.authored}})}),
             Object("Room", {}, {Object("Lamp")})});
  for (int i = 0; i < c.taps; ++i) driver.Tap(kCentre);
  EXPECT_EQ(Shown({"Room/Lamp", "Canvas/Areas/on", "Canvas/Areas/off", "Canvas/Areas/extra"}), c.shown);
  EXPECT_TRUE(SoundsPlayed().empty());
}

// Traced for "Off" with two taps: the start hides the lamp and shows "on"; the first tap lights
// the lamp and swaps "on" for "off"; the second lands on "off" and brings the first picture back.
INSTANTIATE_TEST_SUITE_P(Transitions, SwitchTest,
                         ::testing::Values(SwitchCase{"Off", 0, "Lamp:0 on:1 off:0 extra:0"},
                                           SwitchCase{"Off", 1, "Lamp:1 on:0 off:1 extra:0"},
                                           SwitchCase{"Off", 2, "Lamp:0 on:1 off:0 extra:0"},
                                           SwitchCase{"On", 0, "Lamp:1 on:0 off:1 extra:0"},
                                           SwitchCase{"On", 1, "Lamp:0 on:1 off:0 extra:0"}));

TEST_F(StatePatternsTest, SwitchActsWhenThePointerIsLifted) {
  BuildRoom({Area("on"), Area("off")},
            {Object("Switch", {Prop("EventSwitch", {"on", "off"},
                                    {{"TargetObjects", {"Room/Lamp", nullptr}}, {"SwitchState", "Off"}})}),
             Object("Room", {}, {Object("Lamp")})});
  // An unset target is reported with its index, and the lamp beside it in the list must still
  // switch, as the checks below show.
  EXPECT_TRUE(Logged("EventSwitch on Switch: TargetObjects[1] is not set"));
  driver.Press(kCentre);
  driver.Frames(2);
  // Holding the pointer down, even for two frames, changes nothing yet.
  EXPECT_EQ(Shown({"Room/Lamp", "Canvas/Areas/on"}), "Lamp:0 on:1");
  // The pointer leaves the area before it is lifted. The switch still changes, so what counts is
  // the area where the press began, not the place of the release.
  driver.MoveTo(kOutside);
  driver.Release();
  EXPECT_EQ(Shown({"Room/Lamp", "Canvas/Areas/on"}), "Lamp:1 on:0");
}

// ---------------------------------------------------------------- double door

struct DoubleDoorCase {
  // The state name given to the component as Door.
  const char* authored;
  // Area names for TapAll, separated by spaces and touched from left to right.
  const char* touches;
  const char* shown;
  // How many times the door's one clip is expected to play.
  size_t sounds;
};

class DoubleDoorTest : public StatePatternsTest, public ::testing::WithParamInterface<DoubleDoorCase> {};

// Each touch that changes the door's state plays the sound once and sets both leaves; a touch that
// leaves the state as it was does neither.
TEST_P(DoubleDoorTest, LeavesOpenAndCloseByTheTable) {
  const DoubleDoorCase& c = GetParam();
  // Both leaves authored open: the door is not synchronised before its first change.
  BuildRoom({Area("left"), Area("right")},
            {Object("Door", {Prop("EventStatePattern1", {"left", "right"},
                                  {{"SoundName", "riddle_tap"},
                                   {"LeftObjects", {"Room/LeftLeaf"}},
                                   {"RightObjects", {"Room/RightLeaf"}},
                                   {"Door", c.authored}})}),
             Object("Room", {}, {Object("LeftLeaf"), Object("RightLeaf")})});
  TapAll(c.touches);
  EXPECT_EQ(Shown({"Room/LeftLeaf", "Room/RightLeaf"}), c.shown);
  // Builds a list of that many equal clip names, so a count of 0 expects no sound at all.
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>(c.sounds, "riddle_tap"));
}

// In "right right left" the second touch repeats the first and is ignored, which makes two sounds
// from three touches. "LeftOpen" touched on the left is no change either, so both leaves keep
// their authored look although the state says otherwise.
INSTANTIATE_TEST_SUITE_P(Transitions, DoubleDoorTest,
                         ::testing::Values(DoubleDoorCase{"Close", "", "LeftLeaf:1 RightLeaf:1", 0},
                                           DoubleDoorCase{"Close", "left", "LeftLeaf:1 RightLeaf:0", 1},
                                           DoubleDoorCase{"Close", "right", "LeftLeaf:0 RightLeaf:1", 1},
                                           DoubleDoorCase{"Close", "left left", "LeftLeaf:1 RightLeaf:0", 1},
                                           DoubleDoorCase{"Close", "left right", "LeftLeaf:0 RightLeaf:0", 2},
                                           DoubleDoorCase{"Close", "right right left", "LeftLeaf:0 RightLeaf:0", 2},
                                           DoubleDoorCase{"LeftOpen", "left", "LeftLeaf:1 RightLeaf:1", 0},
                                           DoubleDoorCase{"LeftOpen", "right", "LeftLeaf:0 RightLeaf:0", 1},
                                           DoubleDoorCase{"RightOpen", "left", "LeftLeaf:0 RightLeaf:0", 1}));

// ---------------------------------------------------------------- door

struct DoorCase {
  const char* touches;
  const char* shown;
  // Clip names in the order they play, separated by spaces.
  const char* sounds;
};

class DoorTest : public StatePatternsTest, public ::testing::WithParamInterface<DoorCase> {};

// The scene data asks for "Open" and has the opened object showing, yet the row without touches
// expects the closed picture and no sound. The start must therefore close the door silently,
// whatever was authored.
TEST_P(DoorTest, OpensAndClosesFromAlwaysClosed) {
  const DoorCase& c = GetParam();
  BuildRoom({Area("open"), Area("close")},
            {Object("Door", {Prop("EventStatePattern2", {"open", "close"},
                                  {{"OpenObjects", {"Room/Opened"}},
                                   {"CloseObjects", {"Room/Closed"}},
                                   {"OpenSoundKey", "riddle_tap"},
                                   {"CloseSoundKey", "text_tap"},
                                   {"Door", "Open"}})}),
             Object("Room", {}, {Object("Opened"), Object("Closed", {}, {}, false)})});
  TapAll(c.touches);
  EXPECT_EQ(Shown({"Room/Opened", "Room/Closed"}), c.shown);
  EXPECT_EQ(SoundsPlayed(), Words(c.sounds));
}

// In "open close close open" the second "close" finds the door closed already, so four touches
// give three sounds.
INSTANTIATE_TEST_SUITE_P(Transitions, DoorTest,
                         ::testing::Values(DoorCase{"", "Opened:0 Closed:1", ""},
                                           DoorCase{"close", "Opened:0 Closed:1", ""},
                                           DoorCase{"open", "Opened:1 Closed:0", "riddle_tap"},
                                           DoorCase{"open open", "Opened:1 Closed:0", "riddle_tap"},
                                           DoorCase{"open close", "Opened:0 Closed:1", "riddle_tap text_tap"},
                                           DoorCase{"open close close open", "Opened:1 Closed:0",
                                                    "riddle_tap text_tap riddle_tap"}));

// Leaves out both sound keys and the Door state, and gives an empty list of closed objects; the
// door must still work with these absent.
TEST_F(StatePatternsTest, DoorWithoutSoundKeysIsSilent) {
  BuildRoom({Area("open"), Area("close")},
            {Object("Door", {Prop("EventStatePattern2", {"open", "close"},
                                  {{"OpenObjects", {"Room/Opened"}}, {"CloseObjects", json::array()}})}),
             Object("Room", {}, {Object("Opened")})});
  TapAll("open close");
  EXPECT_FALSE(Active("Room/Opened"));
  EXPECT_TRUE(SoundsPlayed().empty());
  // A missing sound key means silence and must not be logged as an error.
  EXPECT_TRUE(log_.Messages(engine::log::Level::Error).empty());
}

// ---------------------------------------------------------------- toggle

Journal& Hooks() {
  // Static because the world creates the toggle from scene data, which leaves the test no other
  // way to hand it a journal. It outlives each test, so it has to be cleared before the next.
  static Journal hooks;
  return hooks;
}

// Notes the hooks of every change.
class RecordingToggle : public game::EventStatePattern3 {
 protected:
  // Neither override calls the base method, and the targets still change in the cases below, so
  // showing and hiding them does not depend on these hooks.
  void On() override { Hooks().push_back("On"); }
  void Off() override { Hooks().push_back("Off"); }
};

struct ToggleCase {
  // Becomes the suffix of the generated test's name.
  const char* name;
  const char* targets;   // names under Room; "" for none
  bool defaultState;
  bool hideFirstBefore;  // other code hides the first target after the start
  int touches;
  const char* shown;
  // The expected hook calls, beginning with the one made at the start.
  const char* hooks;
};

class ToggleTest : public StatePatternsTest, public ::testing::WithParamInterface<ToggleCase> {
 protected:
  // Runs before every case, but the component type is registered for the whole process, so the
  // once flag keeps later cases from registering it again.
  ToggleTest() {
    static std::once_flag once;
    std::call_once(once, [] {
      engine::RegisterComponent<RecordingToggle>("TestRecordingToggle",
                                                 [](auto& t) { t.template Base<game::EventStatePattern3>(); });
    });
    // Without this, a case would begin with the hooks noted by the case before it.
    Hooks().clear();
  }
};

TEST_P(ToggleTest, FlipsFromTheFirstTargetsActivity) {
  const ToggleCase& c = GetParam();
  json targets = json::array();
  std::vector<json> children;
  for (const std::string& name : Words(c.targets)) {
    targets.push_back("Room/" + name);
    children.push_back(Object(name));
  }
  BuildRoom({Area("any")}, {Object("Toggle", {Prop("TestRecordingToggle", {"any"},
                                                     {{"TargetObjects", targets}, {"DefaultState", c.defaultState}})}),
                              Object("Room", {}, children)});
  // BuildRoom has already run the first frame, so the default state is applied and its hook noted
  // before the target is hidden here.
  if (c.hideFirstBefore) driver.Get("Room/A").SetActive(false);
  for (int i = 0; i < c.touches; ++i) driver.Tap(kCentre);
  std::vector<std::string> paths;
  for (const std::string& name : Words(c.targets)) paths.push_back("Room/" + name);
  EXPECT_EQ(Shown(paths), c.shown);
  EXPECT_EQ(Hooks(), Words(c.hooks));
}

// "FirstHiddenByOthers" starts on, then A is hidden from outside; the touch reads A as off and
// turns both on, giving "On On". A remembered state would have given "Off". With no targets there
// is nothing to read, so the state counts as off each time and every touch turns it on again.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToggleTest,
    ::testing::Values(ToggleCase{"DefaultOn", "A B", true, false, 0, "A:1 B:1", "On"},
                      ToggleCase{"DefaultOff", "A B", false, false, 0, "A:0 B:0", "Off"},
                      ToggleCase{"TwoTouches", "A B", false, false, 2, "A:0 B:0", "Off On Off"},
                      ToggleCase{"FirstHiddenByOthers", "A B", true, true, 1, "A:1 B:1", "On On"},
                      ToggleCase{"NoTargetsReadsOff", "", true, false, 2, "", "On On On"}),
    [](const auto& info) { return std::string(info.param.name); });

// The button names its target object, component and method in scene data, so this covers TurnOver
// being found by name. DefaultState is left out, and the target then starts hidden.
TEST_F(StatePatternsTest, ToggleTurnsOverFromSceneData) {
  BuildRoom({Area("any")},
            {Object("Toggle", {Prop("EventStatePattern3", {"any"}, {{"TargetObjects", {"Room/A"}}})}),
             Object("Room", {}, {Object("A")}),
             Object("Button", {{{"type", "Button"},
                                {"onClick", {{{"target", "Toggle"}, {"component", "EventStatePattern3"},
                                              {"method", "TurnOver"}}}}}})});
  EXPECT_FALSE(Active("Room/A"));
  driver.Get<engine::Button>("Button").onClick.Invoke();
  EXPECT_TRUE(Active("Room/A"));
}

// ---------------------------------------------------------------- one-shot change

TEST_F(StatePatternsTest, OneShotChangeHappensOncePerRoom) {
  // Used twice to stand for two visits to the same room. Both objects are authored opposite to
  // their DefaultState, so the first check passes only if the start applies the defaults.
  auto build = [this] {
    BuildRoom({Area("any")},
              {Object("Change", {Prop("EventStatePattern4", {"any"},
                                      {{"SoundKey", "riddle_tap"},
                                       {"TargetObjects",
                                        {{{"TargetObject", "Room/Vase"}, {"DefaultState", "Show"}, {"SyncState", "Hide"}},
                                         {{"TargetObject", "Room/Shards"}, {"DefaultState", "Hide"}},
                                         {{"DefaultState", "Hide"}}}}})}),
               Object("Room", {}, {Object("Vase", {}, {}, false), Object("Shards")})});
  };
  build();
  EXPECT_TRUE(Logged("EventStatePattern4 on Change: TargetObjects[2] is not set"));
  EXPECT_EQ(Shown({"Room/Vase", "Room/Shards"}), "Vase:1 Shards:0");
  // The first touch hides the vase and shows the shards, whose entry has no SyncState; the second
  // does nothing, hence the single sound.
  TapAll("any any");
  EXPECT_EQ(Shown({"Room/Vase", "Room/Shards"}), "Vase:0 Shards:1");
  EXPECT_EQ(SoundsPlayed(), Words("riddle_tap"));

  // The sound manager is made once, in the fixture's constructor, and build() does not make
  // another, so it has to stay for the second visit to be heard.
  for (const auto& root : driver.world().Roots())
    if (root->name != "SoundManager") engine::Destroy(root.get());
  driver.Frames(1);
  build();
  // The rebuilt component starts from its defaults: the change lasts for one build of the room and
  // is not carried over.
  EXPECT_EQ(Shown({"Room/Vase", "Room/Shards"}), "Vase:1 Shards:0");
  TapAll("any");
  // The recorder still holds the first visit's sound, so the list grows to two.
  EXPECT_EQ(SoundsPlayed(), Words("riddle_tap riddle_tap"));
}

}  // namespace
}  // namespace game_test
