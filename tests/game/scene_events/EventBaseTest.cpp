// Components derived from EventBase: their areas' touches reach them behind
// the condition, they hear done events, and they take everything they added
// away when destroyed. EventObject reports taps to the event rules by name.

#include <gtest/gtest.h>

#include <mutex>

#include "engine/core/World.h"
#include "engine/scene/Registration.h"
#include "game/events/EventController.h"
#include "game/scene_events/EventBase.h"
#include "game/scene_events/TouchFixture.h"

namespace game_test {
namespace {

using nlohmann::json;

// The components are built from scene data, so a test can't hand them a journal; they share this
// one. It outlives each test, which is why the fixture clears it.
Journal& Calls() {
  static Journal calls;
  return calls;
}

// Notes every operation it receives.
class RecordingComponent : public game::EventBase {
 public:
  void OnTouch() override { Calls().push_back("OnTouch"); }
  void OnTouchUp() override { Calls().push_back("OnTouchUp"); }
  void OnTouchWithObject(game::EventInterface& obj) override { Calls().push_back("OnTouchWithObject " + obj.Key); }
  void OnTouchUpWithObject(game::EventInterface& obj) override { Calls().push_back("OnTouchUpWithObject " + obj.Key); }
  void OnMoved(engine::Vec2) override { Calls().push_back("OnMoved"); }
  void OnMoved(engine::Vec2, game::EventInterface& obj) override { Calls().push_back("OnMoved " + obj.Key); }
  void OnEventDone(const std::string& eventId) override { Calls().push_back("OnEventDone " + eventId); }

 protected:
  // Noted so that tests can see that the component started; most tests clear the journal after
  // building to leave it out.
  void InitOnStart() override { Calls().push_back("InitOnStart"); }
};

class EventBaseTest : public TouchTest {
 protected:
  EventBaseTest() {
    static std::once_flag once;
    // The fixture is constructed for each test, but the component type is registered once for the
    // whole process. Declaring EventBase as its base lets scene data set EventInterfaces and
    // EventCondition on it.
    std::call_once(once, [] {
      engine::RegisterComponent<RecordingComponent>("TestRecordingComponent",
                                                    [](auto& t) { t.template Base<game::EventBase>(); });
    });
    Calls().clear();
    WriteEvents({{"e1", false}});
    WriteRules({});
  }

  // An event controller and a recording component listing `areas` (paths under Canvas/Areas).
  std::vector<json> Components(const std::vector<json>& areas, const std::string& condition = "") {
    // A null entry is passed on as null, to stand for an area that is not set; names become full
    // paths. An empty condition lets touches through from the start.
    json paths = json::array();
    for (const auto& a : areas) paths.push_back(a.is_null() ? a : json("Canvas/Areas/" + a.get<std::string>()));
    return {{{"name", "EventController"}, {"components", json::array({{{"type", "EventController"}}})}},
            {{"name", "Lamp"},
             {"components",
              json::array({{{"type", "TestRecordingComponent"},
                            {"Memo", "test"},
                            {"EventInterfaces", paths},
                            {"EventCondition", condition}}})}}};
  }
};

TEST_F(EventBaseTest, TouchesReachTheComponentOnlyOnceItsConditionHolds) {
  Build({Area("Switch")}, "EventDetector", Components({"Switch"}, "e1"));
  // Starting does not wait for the condition: InitOnStart has run although "e1" is not done.
  EXPECT_EQ(Calls(), (Journal{"InitOnStart"}));
  Calls().clear();
  driver.Press(kCentre);
  // Leaving the area before releasing produces a move as well as the press and the release, so one
  // gesture covers every kind of touch call.
  driver.MoveTo(kOutside);
  driver.Release();
  EXPECT_TRUE(Calls().empty());

  game::EventController::Done("e1");
  driver.Press(kCentre);
  driver.MoveTo(kOutside);
  driver.Release();
  // Done events arrive whatever the condition, and this one is what makes it hold. Each touch then
  // comes twice, first plain and then with the area, and the release still reaches the area
  // although it happens outside it.
  EXPECT_EQ(Calls(), (Journal{"OnEventDone e1", "OnTouch", "OnTouchWithObject Switch", "OnMoved", "OnMoved Switch",
                              "OnTouchUp", "OnTouchUpWithObject Switch"}));
}

TEST_F(EventBaseTest, EventObjectReportsItsTapByNameWhateverTheListenersCondition) {
  // The rule answers a tap on "Desk" by completing "e1", the very event the listening component
  // waits for.
  WriteRules({{"r1", "e1", "Tap", "Desk"}});
  std::vector<json> roots = Components({"Desk"}, "e1");
  roots.push_back({{"name", "ActiveUtility"}, {"components", json::array({{{"type", "ActiveUtility"}}})}});
  Build({Area("Desk", 0, false, "EventObject"), Area("Window", 0, false, "EventObject", {0, 600})}, "EventDetector",
        roots);
  Calls().clear();
  // "Window" is also an EventObject, but no rule names it, so this tap completes nothing.
  driver.Tap(kCentre + engine::Vec2{0, 600});
  driver.Tap(kCentre);
  // 12 frames are 0.2 s, twice the delay.
  driver.Frames(12);  // the rule finishes 0.1 s after it starts
  // The tap on "Desk" left no OnTouch, because "e1" was not yet done when it came; the component
  // only hears the event that followed.
  EXPECT_EQ(Calls(), (Journal{"OnEventDone e1"}));
}

TEST_F(EventBaseTest, DestroyedComponentLeavesNoHandlersBehind) {
  Build({Area("Switch")}, "EventDetector", Components({"Switch"}));
  game::EventInterface& area = AreaNamed("Switch");
  // Checked first, so that the zero counts below show a handler removed and not one that was never
  // added.
  ASSERT_EQ(area.onTouch.Count(), 1u);
  engine::Destroy(driver.world().Find("Lamp"));
  driver.Frames(1);
  EXPECT_EQ(area.onTouch.Count() + area.onTouchWithObject.Count() + area.onTouchUp.Count() +
                area.onTouchUpWithObject.Count() + area.onMoved.Count() + area.onMovedWithObject.Count(),
            0u);
  // The component was the only listener for done events here, so the list must be empty.
  EXPECT_TRUE(game::EventController::Instance()->onDoneWithId.Empty());
  Calls().clear();
  driver.Tap(kCentre);
  game::EventController::Done("e1");
  EXPECT_TRUE(Calls().empty());
}

TEST_F(EventBaseTest, MissingAreaInTheListIsAContentErrorAndTheOthersWork) {
  // The null comes first, so the component has to get past it to reach "Switch".
  Build({Area("Switch")}, "EventDetector", Components({nullptr, "Switch"}));
  EXPECT_TRUE(Logged("TestRecordingComponent on Lamp: EventInterfaces[0] is missing"));
  Calls().clear();
  driver.Tap(kCentre);
  EXPECT_EQ(Calls(), (Journal{"OnTouch", "OnTouchWithObject Switch", "OnTouchUp", "OnTouchUpWithObject Switch"}));
}

TEST_F(EventBaseTest, DeactivatedAreasAreNotTouched) {
  Build({Area("Switch")}, "EventDetector", Components({"Switch"}));
  auto& lamp = *driver.world().Find("Lamp")->GetComponent<RecordingComponent>();
  // Switches off the listed areas through the component; its own object stays active.
  lamp.SetActiveEventInterfaces(false);
  Calls().clear();
  driver.Tap(kCentre);
  EXPECT_TRUE(Calls().empty());
  lamp.SetActiveEventInterfaces(true);
  driver.Tap(kCentre);
  // A tap without a move makes four calls: touch and release, each plain and with the area.
  EXPECT_EQ(Calls().size(), 4u);
}

}  // namespace
}  // namespace game_test
