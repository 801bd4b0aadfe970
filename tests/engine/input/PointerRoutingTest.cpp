/*
 * Feeds pointer, key and window events into the input system and checks which objects' handlers
 * are called, and in which order. Events are either injected directly or pushed into the platform
 * queue, and take effect when the engine steps a frame. The widgets' recorders all append to one
 * shared log, which the tests take and compare, while each recorder also keeps its own event data
 * for checks of positions and pointer ids. The screen size is global state, set before each test
 * and put back afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiTestWidgets.h"
#include "engine/canvas/Screen.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Events.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/TempFolder.h"

namespace {

using engine::GameObject;
using engine::PointerAction;
using engine::Vec2;
using ui_test::Place;
using ui_test::PointerRecorder;
using Log = std::vector<std::string>;

constexpr int kFinger = 1;

// A canvas-sized window (1 pixel per canvas unit unless a test resizes it):
// a full-screen background and a button with a label inside it.
class PointerRouting : public ::testing::Test {
 protected:
  PointerRouting() {
    engine::Screen::SetSize({1080, 1920});
    auto queue = std::make_unique<engine::platform::EventQueue>();
    // The raw pointer is taken before ownership of the queue moves to the input system; tests push
    // through it, and it is valid only while that system keeps the queue.
    events = queue.get();
    input = engine.AddSystem<engine::InputSystem>(std::move(queue));
    canvas = Place(world.CreateObject("Canvas"), 0, 0, 1080, 1920);
    background = Widget("Background", canvas, 0, 0, 1080, 1920);
    // Created after the background, the button lies in front of it. It covers canvas x 100 to 500
    // and y 100 to 300.
    button = Widget("Button", canvas, 100, 100, 400, 200);
    // Placed relative to the button, the label covers canvas x 150 to 250 and y 150 to 200, so
    // (170, 170) hits it and (120, 120) does not.
    label = Place(world.CreateObject("Label", button), 50, 50, 100, 50);
    label->AddComponent<engine::Image>();  // covers part of the button, handles nothing itself
  }
  // The size is not part of the engine object, so without this it would carry over into later
  // tests.
  ~PointerRouting() override { engine::Screen::SetSize(engine::kDefaultWindowSize); }

  GameObject* Widget(const char* name, GameObject* parent, float x, float y, float w, float h) {
    GameObject* o = Place(world.CreateObject(name, parent), x, y, w, h);
    o->AddComponent<engine::Image>();
    // One log for all widgets makes the order of calls across different objects visible.
    o->AddComponent<PointerRecorder>()->log = &log;
    return o;
  }

  // A finger unless told otherwise: touches do not hover.
  void Send(PointerAction action, Vec2 screen, int pointer = kFinger) {
    input->Inject({action, screen, pointer});
    // Injecting only queues the event; the step delivers it. Each Send therefore takes a frame of
    // its own.
    engine.Step(1 / 60.f);
  }
  // Leaves the log empty, so each check sees only what came since the last one.
  Log Take() { return std::exchange(log, {}); }

  testing_support::TempFolder data;
  // The world reference below binds to this engine, so the engine must be declared first.
  engine::Engine engine{TEST_CONTENT_DIR};
  engine::World& world = engine.world();
  engine::platform::EventQueue* events = nullptr;  // the window's events
  engine::InputSystem* input = nullptr;
  GameObject *canvas, *background, *button, *label;
  Log log;
};

TEST_F(PointerRouting, DownGoesToTheFrontMostTargetAndTheNearestHandlerAboveIt) {
  Send(PointerAction::Down, {120, 120});  // on the button's own graphic
  Send(PointerAction::Up, {120, 120});
  EXPECT_EQ(Take(), (Log{"Button.down", "Button.up", "Button.click"}));
  Send(PointerAction::Down, {170, 170});  // on the label: its parent button handles it
  Send(PointerAction::Up, {170, 170});
  EXPECT_EQ(Take(), (Log{"Button.down", "Button.up", "Button.click"}));
  Send(PointerAction::Down, {800, 1500});  // beside the button
  Send(PointerAction::Up, {800, 1500});
  EXPECT_EQ(Take(), (Log{"Background.down", "Background.up", "Background.click"}));
}

TEST_F(PointerRouting, PointerPassesThroughWhatCannotTakeIt) {
  struct Case {
    const char* what;
    std::function<void(GameObject&)> change;
  };
  const Case cases[] = {
      {"graphic not a raycast target", [](GameObject& o) { o.GetComponent<engine::Image>()->raycastTarget = false; }},
      {"graphic disabled", [](GameObject& o) { o.GetComponent<engine::Image>()->SetEnabled(false); }},
      {"object inactive", [](GameObject& o) { o.SetActive(false); }},
      {"group lets raycasts through", [](GameObject& o) { o.AddComponent<engine::CanvasGroup>()->blocksRaycasts = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This widget is made last and covers the whole canvas, so it would take the press if the
    // case's change did not let the pointer through.
    GameObject* front = Widget("Front", canvas, 0, 0, 1080, 1920);
    c.change(*front);
    Send(PointerAction::Down, {800, 1500});
    Send(PointerAction::Up, {800, 1500});
    EXPECT_EQ(Take(), (Log{"Background.down", "Background.up", "Background.click"}));
    world.Destroy(front);
    // Stepping a frame after Destroy lets the next case start with only its own cover in place.
    engine.Step(1 / 60.f);
  }
}

TEST_F(PointerRouting, CanvasesWithAHigherSortingOrderAreInFront) {
  GameObject* overlay = Place(world.CreateObject("Overlay"), 0, 0, 1080, 1920);
  Widget("Popup", overlay, 100, 100, 400, 200);
  // The main canvas object is given no Canvas component here, yet it has to rank between the
  // orders -1 and 1 used for the overlay.
  overlay->AddComponent<engine::Canvas>()->sortingOrder = -1;  // behind the main canvas
  Send(PointerAction::Down, {150, 150});
  EXPECT_EQ(Take(), (Log{"Button.down"}));
  Send(PointerAction::Up, {150, 150});
  overlay->GetComponent<engine::Canvas>()->sortingOrder = 1;
  // Drops the up and click of the first press, so that the last check sees only the new press.
  Take();
  Send(PointerAction::Down, {150, 150});
  EXPECT_EQ(Take(), (Log{"Popup.down"}));
}

TEST_F(PointerRouting, DragAndUpGoToThePressedObjectClickOnlyWhenReleasedOverIt) {
  Send(PointerAction::Down, {150, 150});
  Send(PointerAction::Move, {800, 1500});  // off the button, over the background
  Send(PointerAction::Up, {800, 1500});
  EXPECT_EQ(Take(), (Log{"Button.down", "Button.drag", "Button.up"}));

  Send(PointerAction::Down, {150, 150});
  Send(PointerAction::Move, {800, 1500});
  Send(PointerAction::Move, {160, 160});  // back over the button before release
  // Only the place of release decides about the click; having left the button in between does not
  // cancel it.
  Send(PointerAction::Up, {160, 160});
  EXPECT_EQ(Take(), (Log{"Button.down", "Button.drag", "Button.drag", "Button.up", "Button.click"}));
}

TEST_F(PointerRouting, TheMouseHoversTouchesDoNot) {
  const int mouse = engine::kMousePointer;
  Send(PointerAction::Move, {800, 1500}, mouse);
  Send(PointerAction::Move, {120, 120}, mouse);  // onto the button
  Send(PointerAction::Move, {170, 170}, mouse);  // onto its label: still the button's
  Send(PointerAction::Down, {170, 170}, mouse);
  Send(PointerAction::Move, {800, 1500}, mouse);
  Send(PointerAction::Up, {800, 1500}, mouse);
  // The move to (800, 1500) with the button held does two things in order: the hover passes from
  // button to background, then the pressed button gets the drag. The release over the background
  // gives an up but no click. Moving from the button onto its label adds no entry, as hover also
  // goes to the nearest handler above.
  EXPECT_EQ(Take(), (Log{"Background.enter", "Background.exit", "Button.enter", "Button.down", "Button.exit",
                         "Background.enter", "Button.drag", "Button.up"}));
  Send(PointerAction::Down, {120, 120});
  Send(PointerAction::Move, {800, 1500});
  Send(PointerAction::Up, {800, 1500});
  EXPECT_EQ(Take(), (Log{"Button.down", "Button.drag", "Button.up"}));
}

TEST_F(PointerRouting, MovesWithoutAPressAndUpsWithoutADownDoNothing) {
  Send(PointerAction::Move, {150, 150});
  Send(PointerAction::Move, {160, 150});
  Send(PointerAction::Up, {160, 150});
  EXPECT_TRUE(Take().empty());
}

TEST_F(PointerRouting, APressedObjectDeactivatedBeforeReleaseTakesNothingMore) {
  Send(PointerAction::Down, {150, 150});
  // The press was already delivered, so the log keeps the down; the later move and release give no
  // drag, up or click.
  button->SetActive(false);
  Send(PointerAction::Move, {170, 150});
  Send(PointerAction::Up, {170, 150});
  EXPECT_EQ(Take(), (Log{"Button.down"}));
}

TEST_F(PointerRouting, EventsCarryScreenAndCanvasPositionsThroughTheLetterbox) {
  // The scale is the smaller of 1080/1080 and 1080/1920, which is 0.5625. The canvas is then 607.5
  // px wide, and half of the remaining 472.5 px is 236.25.
  engine::Screen::SetSize({1080, 1080});  // scale 0.5625, bars of 236.25 px left and right
  auto* recorder = button->GetComponent<PointerRecorder>();
  Vec2 downAt = engine::Screen::Fit().CanvasToPixel({150, 150});
  Send(PointerAction::Down, downAt);
  // At this scale the move is about 53 canvas units right and 18 up, to about (203, 132). That is
  // still on the button, so a click follows.
  Send(PointerAction::Move, downAt + Vec2{30, -10});
  Send(PointerAction::Up, downAt + Vec2{30, -10});
  // ASSERT ends the test on a mismatch, so the indexing of recorded events below cannot run past
  // the end.
  ASSERT_EQ(Take(), (Log{"Button.down", "Button.drag", "Button.up", "Button.click"}));
  const auto& down = recorder->events[0];
  EXPECT_FLOAT_EQ(down.position.x, 236.25f + 150 * 0.5625f);
  EXPECT_NEAR(down.canvasPosition.x, 150, 1e-3);
  EXPECT_NEAR(down.canvasPosition.y, 150, 1e-3);
  EXPECT_EQ(down.pressed, button);
  const auto& drag = recorder->events[1];
  // The delta is in screen pixels, not in canvas units.
  EXPECT_EQ(drag.delta, (Vec2{30, -10}));
  EXPECT_EQ(drag.pressed, button);
}

TEST_F(PointerRouting, PointersAreTrackedSeparately) {
  Send(PointerAction::Down, {150, 150}, 1);
  Send(PointerAction::Down, {800, 1500}, 2);
  Send(PointerAction::Up, {800, 1500}, 1);  // pointer 1 released over the background
  Send(PointerAction::Up, {800, 1500}, 2);
  // Pointer 1 gets no click although the background it is released over is held by pointer 2; each
  // release is compared with its own pointer's press.
  EXPECT_EQ(Take(), (Log{"Button.down", "Background.down", "Button.up", "Background.up", "Background.click"}));
}

TEST_F(PointerRouting, AFailingHandlerIsLoggedAndEndsOnlyThatCall) {
  engine::log::Capture capture;
  button->GetComponent<PointerRecorder>()->throwOnDown = true;
  Send(PointerAction::Down, {150, 150});
  Send(PointerAction::Up, {150, 150});
  // The recorder notes the event before it throws, so the down appears. The press still counts,
  // and the up and click follow as usual.
  EXPECT_EQ(Take(), (Log{"Button.down", "Button.up", "Button.click"}));
  ASSERT_EQ(capture.Messages(engine::log::Level::Error).size(), 1u);
  // The message must name the failing handler, the object's path and the error's own text.
  EXPECT_NE(capture.Messages()[0].find("OnPointerDown"), std::string::npos);
  EXPECT_NE(capture.Messages()[0].find("Canvas/Button"), std::string::npos);
  EXPECT_NE(capture.Messages()[0].find("boom"), std::string::npos);
}

TEST_F(PointerRouting, InjectedKeysReachTheKeyHandlersAtTheNextFrame) {
  Log keys;
  // The handler refers to the local list, so no key may be delivered once the test body has ended.
  input->onKeyDown.Add([&](const std::string& k) { keys.push_back(k); });
  input->InjectKey("F1");
  EXPECT_TRUE(keys.empty());
  engine.Step(1 / 60.f);
  EXPECT_EQ(keys, (Log{"F1"}));
  EXPECT_TRUE(engine::InputSystem::IsKeyName("Escape"));
  EXPECT_FALSE(engine::InputSystem::IsKeyName("NoSuchKey"));
}

TEST_F(PointerRouting, PlatformMouseTouchResizeKeyAndQuitEventsAreHandled) {
  using engine::platform::PressPhase;
  // All three events are handled in one frame in the order pushed. The resize has to take effect
  // first, or (75, 75) would be mapped with the old scale and miss the button.
  events->Push(engine::platform::WindowResizedEvent{{540, 960}});
  events->Push(engine::platform::MouseEvent{PressPhase::Down, {75, 75}});  // canvas (150, 150) at half scale
  events->Push(engine::platform::MouseEvent{PressPhase::Up, {75, 75}});
  engine.Step(1 / 60.f);
  EXPECT_EQ(engine::Screen::Size(), (Vec2{540, 960}));
  EXPECT_EQ(Take(), (Log{"Button.enter", "Button.down", "Button.up", "Button.click"}));

  // Two fingers take pointer slots 1 and 2; a finger lifted frees its slot for the next.
  events->Push(engine::platform::TouchEvent{PressPhase::Down, 77, {0.5f, 0.8f}});
  events->Push(engine::platform::TouchEvent{PressPhase::Down, 91, {0.1f, 0.1f}});
  events->Push(engine::platform::TouchEvent{PressPhase::Up, 77, {0.5f, 0.8f}});
  // Finger 77 had slot 1 and finger 91 holds slot 2, so finger 12 gets the freed slot 1.
  events->Push(engine::platform::TouchEvent{PressPhase::Down, 12, {0.5f, 0.8f}});
  engine.Step(1 / 60.f);
  EXPECT_EQ(Take(), (Log{"Background.down", "Button.down", "Background.up", "Background.click", "Background.down"}));
  const auto& touches = background->GetComponent<PointerRecorder>()->events;
  // The mouse events above reached only the button, so the background's first entry is finger 77's
  // press.
  EXPECT_EQ(touches[0].pointerId, 1);
  EXPECT_EQ(touches[0].position, (Vec2{270, 768}));
  EXPECT_EQ(button->GetComponent<PointerRecorder>()->events.back().pointerId, 2);
  EXPECT_EQ(touches.back().pointerId, 1);

  Log keys;
  input->onKeyDown.Add([&](const std::string& k) { keys.push_back(k); });
  events->Push(engine::platform::KeyEvent{"F1"});
  events->Push(engine::platform::QuitEvent{});
  engine.Step(1 / 60.f);
  EXPECT_EQ(keys, (Log{"F1"}));
  // The quit event only sets a request that can be read afterwards; the key pushed before it is
  // still delivered in that step.
  EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
