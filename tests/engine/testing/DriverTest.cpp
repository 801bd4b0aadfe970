/*
 * Runs the driver against a small scene written to a temporary content folder: taps, drags, keys,
 * scripts, screenshots and the object tree. A tap travels through the engine's input to the
 * button, whose click calls a method on a component registered here, and that method changes a
 * label the tests read back. The driver also changes state shared by the whole process, namely the
 * random generator, the installed platform and the background worker's mode, so several tests
 * check that it is set up alike each time or put back at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <string>
#include <vector>


#include "../input/UiTestWidgets.h"
#include "../render/ImageCompare.h"
#include "../render/RenderFixture.h"
#include "engine/core/BackgroundWorker.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldTraits.h"
#include "engine/testing/Driver.h"
#include "engine/testing/Script.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/ShippedFont.h"
#include "support/TempFolder.h"

namespace {

using engine::testing::Driver;
using engine::testing::DriverError;
using engine::testing::Script;
using engine::testing::ScriptError;

// Counts the clicks its button reports and shows the count on a label.
class TestCounter : public engine::Component {
 public:
  // Filled from the scene's "label" path; Increment still counts when it is empty and only skips
  // the text.
  engine::Ref<engine::Text> label;
  int clicks = 0;
  void Increment() {
    ++clicks;
    if (label) label->text = "clicked " + std::to_string(clicks);
  }
};

// Runs while the program's globals are initialised, so the type is known before any test loads the
// scene. The names given here are the ones the scene's JSON uses, and the returned value only
// gives the constant something to hold.
const bool registered = [] {
  engine::RegisterComponent<TestCounter>("TestCounter", [](auto& t) {
    t.Field("label", &TestCounter::label);
    t.Method("Increment", &TestCounter::Increment);
  });
  return true;
}();

// The button's position is measured from the canvas centre: its middle is at (540, 960 - 400 =
// 560), so at 400 x 200 it covers x 340 to 740 and y 460 to 660. The tap points and rectangles in
// the tests follow from these numbers.
const char* kScene = R"({ "objects": [
  { "name": "Canvas", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
    "components": [ { "type": "Canvas" }, { "type": "Image", "color": "#203040" } ],
    "children": [
      { "name": "Button", "rect": { "position": [0, -400], "size": [400, 200] },
        "components": [
          { "type": "Image", "color": "#E0A020" },
          { "type": "Button", "transition": "None",
            "onClick": [ { "target": "Canvas/Button", "component": "TestCounter", "method": "Increment" } ] },
          { "type": "TestCounter", "label": "Canvas/Button/Label" } ],
        "children": [ { "name": "Label", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
                        "components": [ { "type": "Text", "text": "idle", "fontSize": 60,
                                          "alignment": "MiddleCenter", "color": "#000000" } ] } ] },
      { "name": "Faded", "components": [ { "type": "CanvasGroup", "alpha": 0 } ], "children": [ { "name": "Inner" } ] },
      { "name": "Off", "active": false }
    ] }
] })";

// A content folder with one scene, "Room", and a driver on it.
class DriverRun : public ::testing::Test {
 protected:
  DriverRun() {
    std::filesystem::create_directories(content.Path() / "Scenes");
    // The temporary stream is closed at the end of this statement, so the scene is completely
    // written before a driver opens it.
    std::ofstream(content.Path() / "Scenes" / "Room.json") << kScene;
    testing_support::AddShippedFont(content.Path());
  }
  // Ends the running driver, if there is one, so references returned by earlier calls dangle
  // afterwards.
  Driver& Started(engine::testing::DriverOptions options = {}) {
    driver.reset();  // one driver at a time, as a restarted script has
    driver = std::make_unique<Driver>(content.Path(), options);
    driver->LoadScene("Room");
    return *driver;
  }

  testing_support::TempFolder data;
  testing_support::TempFolder content{false};
  // Declared last and therefore destroyed first, while the content folder it was started on still
  // exists.
  std::unique_ptr<Driver> driver;
};

TEST_F(DriverRun, TapsAButtonByItsPathAndReadsItsLabel) {
  Driver& d = Started();
  EXPECT_EQ(d.TextOf("Canvas/Button"), "idle");  // the label under the button
  d.TapObject("Canvas/Button");
  EXPECT_EQ(d.Get<TestCounter>("Canvas/Button").clicks, 1);
  EXPECT_EQ(d.FindComponent<TestCounter>(), &d.Get<TestCounter>("Canvas/Button"));
  EXPECT_EQ(d.TextOf("Canvas/Button/Label"), "clicked 1");
  d.Tap({540, 1500});  // beside the button
  EXPECT_EQ(d.Get<TestCounter>("Canvas/Button").clicks, 1);
  // This is (730, 650), 10 units inside the button's right and bottom edges.
  d.Tap(d.CentreOf("Canvas/Button") + engine::Vec2{190, 90});  // inside, near its corner
  EXPECT_EQ(d.Get<TestCounter>("Canvas/Button").clicks, 2);
}

TEST_F(DriverRun, DragsMoveThePointerInEvenStepsAtCanvasCoordinates) {
  Driver& d = Started();
  std::vector<std::string> log;
  engine::GameObject* pad = ui_test::Place(d.world().CreateObject("Pad", &d.Get("Canvas")), 100, 1200, 800, 400);
  pad->AddComponent<engine::Image>();
  auto* recorder = pad->AddComponent<ui_test::PointerRecorder>();
  recorder->log = &log;
  d.Drag({200, 1300}, {600, 1500}, 4);
  // Press and release both land on the pad, which covers x 100 to 900 and y 1200 to 1600, so a
  // click follows the release even after a drag.
  EXPECT_EQ(log, (std::vector<std::string>{"Pad.down", "Pad.drag", "Pad.drag", "Pad.drag", "Pad.drag", "Pad.up", "Pad.click"}));
  // Event 2 is the second of four drag steps of (100, 50) each: 200 + 2 * 100 = 400 and 1300 + 2 *
  // 50 = 1400.
  EXPECT_NEAR(recorder->events[2].canvasPosition.x, 400, 1e-3);
  EXPECT_NEAR(recorder->events[2].canvasPosition.y, 1400, 1e-3);
  EXPECT_EQ(recorder->events[2].delta, (engine::Vec2{50, 25}));  // screen pixels at half scale
}

TEST_F(DriverRun, TellsWhatIsVisibleAndStepsTheVirtualClock) {
  Driver& d = Started();
  EXPECT_TRUE(d.IsVisible("Canvas/Button"));
  EXPECT_FALSE(d.IsVisible("Canvas/Faded/Inner"));  // group opacity 0
  EXPECT_FALSE(d.IsVisible("Canvas/Off"));
  EXPECT_FALSE(d.IsVisible("Canvas/Missing"));
  auto before = engine::Time::frameCount();
  d.Seconds(0.5f);
  // The virtual clock runs at 60 frames a second, so half a second is exactly 30 frames however
  // long they really take.
  EXPECT_EQ(engine::Time::frameCount() - before, 30u);
  d.Frames(3);
  EXPECT_EQ(engine::Time::frameCount() - before, 33u);
}

TEST_F(DriverRun, FailuresNameWhatIsWrong) {
  Driver& d = Started();
  // Each call is paired with a part of the message it must give. The last one asks for 1e8 s,
  // which is 6e9 frames and more than a 32-bit count can hold, and it has to end in the same error
  // as a count just one over the limit.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { d.TapObject("Canvas/Missing"); }, "no object \"Canvas/Missing\""},
      {[&] { d.TapObject("Canvas/Off"); }, "object \"Canvas/Off\" is not active"},
      {[&] { d.TextOf("Canvas/Faded"); }, "object \"Canvas/Faded\" shows no text"},
      {[&] { d.Screenshot("/no/such/folder/shot.png"); }, "cannot write the screenshot /no/such/folder/shot.png"},
      {[&] { d.Get<TestCounter>("Canvas/Faded"); }, "object \"Canvas/Faded\" has no component of the requested type"},
      {[&] { d.Key("NoSuchKey"); }, "unknown key name \"NoSuchKey\""},
      {[&] { d.LoadScene("Nowhere"); }, "Nowhere"},
      {[&] { d.Frames(Driver::kMaxFrames + 1); }, "more than the most frames at once"},
      {[&] { d.Seconds(1e8f); }, "more than the most frames at once"},
  };
  for (auto& [call, message] : cases) {
    SCOPED_TRACE(message);
    try {
      call();
      // Reached only when the call did not throw; it records the failure without throwing, so the
      // remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const DriverError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

TEST_F(DriverRun, RunsAScriptAndNamesTheFailingLine) {
  Driver& d = Started();
  // Both taps hit the button, the first by its path and the second at its centre (540, 560), which
  // makes two clicks.
  Script::Parse("tap-object Canvas/Button\nwait 0.5\ntap 540 560\n", "s.txt").Run(d, content.Path());
  EXPECT_EQ(d.Get<TestCounter>("Canvas/Button").clicks, 2);
  try {
    Script::Parse("frames 1\ntap-object Canvas/Nope\n", "s.txt").Run(d, content.Path());
    ADD_FAILURE() << "no error";
  } catch (const ScriptError& e) {
    // Script lines count from 1, and the message joins the script's name, the line number, the
    // command as written and the driver's own error.
    EXPECT_EQ(std::string(e.what()), "s.txt:2: tap-object Canvas/Nope: no object \"Canvas/Nope\"");
  }
}

TEST_F(DriverRun, EveryDriverRepeatsTheRandomDrawsAndOnlyRecordsLinks) {
  auto draws = [] {
    std::vector<std::size_t> out;
    for (int i = 0; i < 20; ++i) out.push_back(engine::Random::Index(1000));
    return out;
  };
  Started();
  // Drawn straight after the start, at the same point as the second driver's draws below; any draw
  // in between would shift the sequence and break the comparison.
  const std::vector<std::size_t> first = draws();
  engine::log::Capture log;
  Started();  // a second driver
  EXPECT_EQ(draws(), first);

  engine::platform::Platform::Current().OpenLink("https://example.com/review");
  EXPECT_EQ(driver->links().opened(), std::vector<std::string>{"https://example.com/review"});
  EXPECT_TRUE(log.Mentions("https://example.com/review")) << "logged";
  driver.reset();
  // Taking over the platform lasts only as long as the driver, so a test that left one installed
  // would affect those after it.
  EXPECT_EQ(engine::platform::Platform::Installed(), nullptr) << "the system's platform serves again";
}

TEST_F(DriverRun, ScreenshotsShowTheWorldAsItIsNow) {
  Driver& d = Started();
  d.TapObject("Canvas/Button");
  // The script's name for the shot becomes a PNG file in the folder passed to Run.
  Script::Parse("screenshot after-tap\n", "s.txt").Run(d, content.Path());
  const auto file = content.Path() / "after-tap.png";
  ASSERT_TRUE(std::filesystem::exists(file));
  auto shot = render_testing::ReadPng(file);
  ASSERT_TRUE(shot);
  // Half of the 1080 x 1920 canvas. Pixel (185, 245) below is canvas (370, 490), 30 units in from
  // the button's top left corner, and (50, 900) is canvas (100, 1800), far below the button.
  EXPECT_EQ(shot->width, 540);
  EXPECT_EQ(shot->height, 960);
  // Half scale: the button's corner area and the background below it.
  EXPECT_THAT(shot->At(185, 245), render_testing::NearColor(engine::Color{0xE0 / 255.f, 0xA0 / 255.f, 0x20 / 255.f, 1}, 3));
  EXPECT_THAT(shot->At(50, 900), render_testing::NearColor(engine::Color{0x20 / 255.f, 0x30 / 255.f, 0x40 / 255.f, 1}, 3));
}

TEST_F(DriverRun, WithoutDrawingThereAreNoScreenshots) {
  Driver& d = Started({.render = false});
  EXPECT_EQ(d.render(), nullptr);
  EXPECT_NE(d.audio().Recorder(), nullptr);  // sounds are recorded, never played
  // Input does not depend on drawing, so the tap still reaches the button.
  d.TapObject("Canvas/Button");
  EXPECT_EQ(d.Get<TestCounter>("Canvas/Button").clicks, 1);
  EXPECT_THROW(d.Screenshot(content.Path() / "shot.png"), DriverError);
}

TEST_F(DriverRun, ObjectTreeListsPathsActiveStateAndCanvasRectangles) {
  Driver& d = Started();
  // The lines for "Inner" and "Off" are matched only up to their state, leaving their rectangles
  // open.
  const std::string tree = d.ObjectTree();
  for (const char* line : {"Canvas  active  0,0 1080 x 1920\n", "Canvas/Button  active  340,460 400 x 200\n",
                           "Canvas/Button/Label  active  340,460 400 x 200\n", "Canvas/Faded/Inner  active  ",
                           "Canvas/Off  inactive  "})
    EXPECT_NE(tree.find(line), std::string::npos) << line << " not in\n" << tree;
  d.Get("Canvas").SetActive(false);
  // The button's own flag is still on; the suffix tells it apart from an object that was itself
  // switched off, such as "Off".
  EXPECT_NE(d.ObjectTree().find("Canvas/Button  inactive (parent)  "), std::string::npos);
}

TEST_F(DriverRun, RestartStartsAFreshGameAndTheScriptGoesOnWithIt) {
  Driver& d = Started();
  d.TapObject("Canvas/Button");
  int starts = 0;
  // The return type is spelled out because a lambda would otherwise return the driver by value;
  // the script needs the new driver itself to go on with.
  auto restart = [&]() -> Driver& {
    ++starts;
    driver.reset();
    return Started();
  };
  Script::Parse("restart\ntap-object Canvas/Button\ntap-object Canvas/Button\n", "s.txt").Run(d, content.Path(), restart);
  EXPECT_EQ(starts, 1);
  // Read through `driver`, as `d` refers to the one destroyed by the restart.
  EXPECT_EQ(driver->Get<TestCounter>("Canvas/Button").clicks, 2) << "the click before the restart is gone";
  try {
    // No restart function is passed this time, so the command has nothing to call and must fail
    // with its line named.
    Script::Parse("restart\n", "s.txt").Run(*driver, content.Path());
    ADD_FAILURE() << "no error";
  } catch (const ScriptError& e) {
    EXPECT_EQ(std::string(e.what()), "s.txt:1: restart: this run cannot restart the game");
  }
}

// Work handed to the background worker while a driver lives completes before
// the next frame, however slow the worker is: a scene load started now has
// been built and swapped in after exactly one frame.
TEST_F(DriverRun, BackgroundLoadsAreAwaitedInLockstepWithTheVirtualClock) {
  std::ofstream(content.Path() / "Scenes" / "Other.json") << R"({ "objects": [ { "name": "Elsewhere" } ] })";
  Driver& d = Started();
  EXPECT_TRUE(engine::BackgroundWorker::Shared().Lockstep());
  // Keeps the worker busy for 200 ms, far longer than a frame takes, so the load below would not
  // be ready after one frame unless that frame waited for it.
  engine::BackgroundWorker::Shared().Run([] { std::this_thread::sleep_for(std::chrono::milliseconds(200)); });
  auto load = d.engine().scenes().LoadSceneAsync("Other");
  d.Frames(1);
  EXPECT_TRUE(load->IsDone());
  EXPECT_NE(d.Find("Elsewhere"), nullptr);
  driver.reset();
  EXPECT_FALSE(engine::BackgroundWorker::Shared().Lockstep()) << "the windowed game's mode comes back";
}

}  // namespace
