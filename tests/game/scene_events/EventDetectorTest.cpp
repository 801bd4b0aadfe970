// The touch detector through the engine's pointer input: which areas a
// pointer-down serves, and that every touched area gets exactly one
// pointer-up, whatever happens between down and up.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/scenes/GameManager.h"
#include "game/scene_events/TouchFixture.h"

namespace game_test {
namespace {

using nlohmann::json;

// Each case runs under both detector types, so the two must agree on serving order. The ups come
// in the order of the downs, not in reverse.
TEST_F(TouchTest, AreasAreServedFromTheHighestOrderDownWhilePassNextEventAllows) {
  struct Case {
    const char* name;
    std::vector<json> areas;  // later siblings are in front: the query returns them first
    Journal expected;
  };
  // In the first case High (5) does not pass the event on, so the walk stops before Low (2). In
  // the third both Orders are 0: Front is the later sibling, so the query returns it first, and
  // sorting by Order must not swap such ties.
  const Case cases[] = {
      {"the upper area hides the lower", {Area("High", 5), Area("Low", 2)}, {"down High", "up High"}},
      {"pass-through serves both, upper first",
       {Area("High", 5, true), Area("Low", 2)},
       {"down High", "down Low", "up High", "up Low"}},
      {"equal Order keeps the query's front-to-back order",
       {Area("Back", 0, true), Area("Front", 0, true)},
       {"down Front", "down Back", "up Front", "up Back"}},
      {"pass-through on the lowest area ends the walk", {Area("Low", 2, true)}, {"down Low", "up Low"}},
  };
  for (const char* detectorType : {"EventDetector", "ItemEventDetector"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(detectorType) + ": " + c.name);
      // The last case's areas would still lie under the tap and add to the journal, so the old
      // roots are destroyed and a frame is run before Build. The journal is cleared after that
      // frame, which also drops anything noted during the teardown.
      for (auto& root : driver.world().Roots()) engine::Destroy(root.get());
      driver.Frames(1);
      journal.clear();
      Build(c.areas, detectorType);
      // get_ref refers to the string inside the case's own JSON, so the pointer given to Watch
      // lives as long as the cases do.
      for (const auto& area : c.areas) Watch({area["name"].get_ref<const std::string&>().c_str()});
      driver.Tap(kCentre);
      EXPECT_EQ(journal, c.expected);
      // An entry left here after the release would be sent drags or an up belonging to a later
      // gesture.
      EXPECT_TRUE(detector->TouchedObjects.empty());
    }
  }
}

// In both halves the block is lifted before the release, so the up meets a detector that is
// working again. The journal still stays empty, because an up goes only to areas that took the
// down.
TEST_F(TouchTest, PointerDownIsIgnoredWhileInputIsBlockedOrTheDetectorIsOffAndItsUpTouchesNothing) {
  Build({Area("A")});
  Watch({"A"});
  auto* manager = driver.world().CreateObject("GameManager")->AddComponent<game::GameManager>();

  manager->AddInputBlocker("Test");
  driver.Press(kCentre);
  manager->RemoveInputBlocker("Test");
  driver.Release();

  detector->SetIsEnable(false);
  driver.Press(kCentre);
  detector->SetIsEnable(true);
  driver.Release();
  EXPECT_TRUE(journal.empty());
}

// The drag first leaves both areas, then ends over Elsewhere, which sits at the same {0, 600}
// offset. Both moves and the up still go to A; Elsewhere took no down and hears nothing.
TEST_F(TouchTest, TouchedAreaGetsItsDragsAndItsUpWhereverThePointerIsReleased) {
  Build({Area("A"), Area("Elsewhere", 0, false, "EventInterface", {0, 600})});
  Watch({"A", "Elsewhere"});
  driver.Press(kCentre);
  driver.MoveTo(kOutside);
  driver.MoveTo(kCentre + engine::Vec2{0, 600});
  driver.Release();
  EXPECT_EQ(journal, (Journal{"down A", "move A", "move A", "up A"}));
}

// Only a press starts a touch: moving onto A with the pointer already down gives it no down, no
// move and no up.
TEST_F(TouchTest, DragWithoutATouchDoesNothing) {
  Build({Area("A")});
  Watch({"A"});
  driver.Press(kOutside);
  driver.MoveTo(kCentre);
  driver.Release();
  EXPECT_TRUE(journal.empty());
}

// High passes the event on, so both areas are touched before High is destroyed. The move and the
// up must then pass over the dead entry and still reach Low behind it.
TEST_F(TouchTest, AreaDestroyedBetweenDownAndUpIsSkipped) {
  Build({Area("Low", 2), Area("High", 5, true)});
  Watch({"Low", "High"});
  driver.Press(kCentre);
  engine::Destroy(&AreaNamed("High").gameObject());
  driver.Frames(1);
  driver.MoveTo(kOutside);
  driver.Release();
  EXPECT_EQ(journal, (Journal{"down High", "down Low", "move Low", "up Low"}));
}

TEST_F(TouchTest, DetectorSwitchedOffDuringATouchGivesThePointerUpsAtOnceAndNoneLater) {
  struct Case {
    const char* name;
    // Plain function pointers are enough, as the lambdas capture nothing and get the detector as
    // an argument.
    void (*off)(game::EventDetector&);
    void (*on)(game::EventDetector&);
  };
  const Case cases[] = {
      {"IsEnable", [](game::EventDetector& d) { d.SetIsEnable(false); }, [](game::EventDetector& d) { d.SetIsEnable(true); }},
      {"object deactivated", [](game::EventDetector& d) { d.gameObject().SetActive(false); },
       [](game::EventDetector& d) { d.gameObject().SetActive(true); }},
  };
  Build({Area("Low", 2), Area("High", 5, true)});
  Watch({"Low", "High"});
  // Both cases share one scene, so each has to leave the detector switched on and without touched
  // areas for the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    driver.Press(kCentre);
    c.off(*detector);
    // The real release has not happened yet: these ups come from switching off alone.
    EXPECT_EQ(journal, (Journal{"down High", "down Low", "up High", "up Low"}));
    c.on(*detector);
    // With the detector on again, this release must add nothing. The tap after it adds four
    // entries, making eight, which shows that new touches work as before.
    driver.Release();
    driver.Tap(kCentre);
    EXPECT_EQ(journal, (Journal{"down High", "down Low", "up High", "up Low", "down High", "down Low", "up High", "up Low"}));
  }
}

// High passes the event on, so Low would be served next. Its callback switches the detector off in
// the middle of that walk: High gets its up, and Low gets neither a down nor an up.
TEST_F(TouchTest, TouchThatSwitchesTheDetectorOffEndsTheGestureThere) {
  Build({Area("Low", 2), Area("High", 5, true)});
  Watch({"Low", "High"});
  AreaNamed("High").onTouch.Add([this] { detector->SetIsEnable(false); });
  driver.Tap(kCentre);
  EXPECT_EQ(journal, (Journal{"down High", "up High"}));
  EXPECT_TRUE(detector->TouchedObjects.empty());
}

TEST_F(TouchTest, ColliderWithoutAnAreaIsSkippedWithAWarning) {
  // Replacing the whole component list leaves only a collider. As the later sibling Bare lies in
  // front of A, so the tap reaches A only if the walk goes on past it.
  json bare = Area("Bare", 9);
  bare["components"] = json::array({{{"type", "BoxCollider2D"}}});
  Build({Area("A"), bare});
  Watch({"A"});
  driver.Tap(kCentre);
  EXPECT_EQ(journal, (Journal{"down A", "up A"}));
  EXPECT_TRUE(Logged("Canvas/Areas/Bare has a collider on the touch layers but no EventInterface"));
}

TEST_F(TouchTest, ViewTransitionAreaWithoutAViewControllerRaisesItsCallbacksAndLogsTheView) {
  Build({Area("Room2", 0, false, "EventObjectViewTransition")});
  Watch({"Room2"});
  driver.Tap(kCentre);
  EXPECT_EQ(journal, (Journal{"down Room2", "up Room2"}));
  EXPECT_TRUE(Logged("EventObjectViewTransition on Canvas/Areas/Room2: no ViewController in the scene; view \"Room2\""));
}

TEST_F(TouchTest, ItemDetectorTakesThePointerOnlyOverItsAreas) {
  // The close-up's item lies under the detector and takes the taps beside the area.
  json item = {{"name", "Item"},
               {"rect", {{"size", {800, 800}}}},
               {"components", json::array({{{"type", "Image"}, {"color", "#00000000"}}, {{"type", "Button"}}})}};
  Build({item, Area("Cover", 0, false, "EventObject")}, "ItemEventDetector");
  Watch({"Cover"});
  int itemTaps = 0;
  driver.world().Find("Canvas/Areas/Item")->GetComponent<engine::Button>()->onClick.AddListener([&] { ++itemTaps; });

  driver.Tap(kCentre);
  EXPECT_EQ(journal, (Journal{"down Cover", "up Cover"}));
  EXPECT_EQ(itemTaps, 0);
  // 250 off the centre is inside the item, which reaches 400 each way, but beside Cover. The
  // button therefore gets the click although its image is fully transparent, and the journal keeps
  // the two entries of the first tap.
  driver.Tap(kCentre + engine::Vec2{250, 250});
  EXPECT_EQ(itemTaps, 1);
  EXPECT_EQ(journal.size(), 2u);
}

}  // namespace
}  // namespace game_test
