/*
 * Drives the view controller through opens, backs and closes, and checks what each leaves behind:
 * the current view, the stack below it, the input blockers, the held loads and the order of the
 * hooks. A test asks for an open or a close, then steps frames either to one moment of the
 * transition or until everything has settled. Checks made midway stop on the frame where the
 * awaited state first holds, since a later frame could hide a wrong order. Each test starts from a
 * fresh fixture, so none depends on views another has opened.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/TransitionEffect.h"
#include "game/views/BaseView.h"
#include "game/views/DefaultView.h"
#include "game/views/EffectView.h"
#include "game/views/SquareView.h"
#include "game/views/ViewTransition.h"

namespace game_test {
namespace {

using game::ViewTransitionType;
using Type = ViewTransitionType;

// Records the four hooks of the controller as "willOpen:X" etc.
struct HookLog {
  // The listeners hold `this`, so a log must not be copied or moved while hooks can fire. Made
  // after a test's starting views are open, it records only the transitions that follow.
  explicit HookLog(game::ViewController& views) {
    views.onWillOpen.Add([this](const std::string& n) { lines.push_back("willOpen:" + n); });
    // For a close-up this name differs from the one onDidClose gives: the tests below expect
    // "willClose:CloseUpOne", the root object's name, but "didClose:Close1", the view's name.
    // Rooms use one name for both.
    views.onWillClose.Add([this](const std::string& n) { lines.push_back("willClose:" + n); });
    views.onDidOpen.Add([this](const std::string& n) { lines.push_back("didOpen:" + n); });
    views.onDidClose.Add([this](const std::string& n) { lines.push_back("didClose:" + n); });
  }
  std::vector<std::string> lines;
};

// Each step settles before the next begins, so a sequence never reaches the controller's queue of
// waiting opens.
class ViewStackTest : public ViewWorld {
 protected:
  // Runs one step of a sequence: "open <name> <None|Default|Effect>", "back", "left", "right".
  void Do(const std::string& step) {
    if (step == "back") {
      views->BackView();
      Settle();
    } else if (step == "left") {
      views->CurrentView->MoveLeft();
      Settle();
    } else {
      // The name lies between "open " (5 characters) and the last space. In "open Close1 Default"
      // that space is at 11, so the name is the 6 characters from 5 and the type starts at 12.
      const size_t space = step.rfind(' ');
      const std::string name = step.substr(5, space - 5);
      const std::string type = step.substr(space + 1);
      OpenAndSettle(name, type == "None" ? Type::None : type == "Effect" ? Type::Effect : Type::Default);
    }
  }
};

// `current` and `open` are the state expected after the last step, with `open` listed from the
// bottom of the stack to the front.
struct StackCase {
  std::vector<std::string> steps;
  std::string current;
  std::vector<std::string> open;
};

TEST_F(ViewStackTest, SequencesOfOpenBackAndCloseKeepTheStackInvariants) {
  // A close-up is stacked on what is open, while a room replaces the whole stack, as RoomB does
  // with three views. The last case fails three opens in a row and must leave RoomA untouched.
  const std::vector<StackCase> cases = {
      {{"open RoomA None"}, "RoomA", {"RoomA"}},
      {{"open RoomA None", "open Close1 Default"}, "Close1", {"RoomA", "Close1"}},
      {{"open RoomA None", "open Close1 Default", "open Close2 Default"}, "Close2", {"RoomA", "Close1", "Close2"}},
      {{"open RoomA None", "open Close1 Default", "back"}, "RoomA", {"RoomA"}},
      {{"open RoomA None", "open Close1 Default", "open Close2 Default", "back", "back"}, "RoomA", {"RoomA"}},
      {{"open RoomA None", "open Close1 Default", "open Close2 Default", "open RoomB Default"}, "RoomB", {"RoomB"}},
      {{"open RoomA None", "left", "left"}, "RoomC", {"RoomC"}},
      {{"open RoomA None", "open RoomA None"}, "RoomA", {"RoomA"}},
      {{"open RoomA None", "open Close1 Default", "back", "open Close1 Default"}, "Close1", {"RoomA", "Close1"}},
      {{"open RoomA None", "open Gone None", "open Broken Default", "open NotAView None"}, "RoomA", {"RoomA"}},
  };
  for (const StackCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.steps));
    // Views destroyed from outside: the controller gives their loads back itself.
    for (const auto& view : views->OpenViews) engine::Destroy(&view->gameObject());
    // Cleared after the loop, which walks this very list. A stale entry would otherwise be carried
    // into the next case's stack.
    views->OpenViews.clear();
    views->CurrentView = nullptr;
    // Gives the destroyed views a frame to leave the container and return their loads, which the
    // counts below rely on.
    Step();
    for (const std::string& step : c.steps) Do(step);

    EXPECT_EQ(CurrentName(), c.current);
    EXPECT_EQ(OpenNames(), c.open);
    EXPECT_TRUE(InputEnabled());
    // An assertion, so a leaked view ends the test here instead of disturbing the cases after it.
    ASSERT_EQ(container->children().size(), c.open.size()) << "only the open views are alive";
    for (const std::string name : {"RoomA", "RoomB", "RoomC", "Close1", "Close2"}) {
      const int live = LiveViews(name);
      // This also covers views already closed: after opening RoomA and Close1 and going back,
      // RoomA must count 1 and 1, Close1 0 and 0.
      EXPECT_EQ(HeldLoads(name), live) << name << ": one load held per live view";
    }
    for (size_t i = 0; i < views->OpenViews.size(); ++i) {
      const game::BaseView& view = *views->OpenViews[i];
      const bool front = i + 1 == views->OpenViews.size();
      EXPECT_TRUE(view.gameObject().activeSelf()) << view.ViewName;
      EXPECT_EQ(view.IsEnabledEventInterfaces(), front) << view.ViewName << ": only the front view takes touches";
      if (i > 0) {
        // In these cases only close-ups stand above the bottom view, which is what makes the
        // unchecked cast valid. The bottom view is a room and has no view before it to compare.
        EXPECT_EQ(static_cast<const game::SquareView&>(view).PreviousView.get(), views->OpenViews[i - 1].get());
      }
    }
  }
}

TEST_F(ViewStackTest, FirstViewWithNoneIsShownInTheFrameItsTemplateArrives) {
  HookLog hooks(*views);
  views->OpenView("RoomA", Type::None);
  EXPECT_FALSE(InputEnabled()) << "\"OpenView\" is held while the template loads";
  // No frame is stepped between this point and the checks below, so an open that needed one more
  // frame would fail them.
  ASSERT_TRUE(StepUntil([this] { return container->children().size() == 1; }));
  EXPECT_EQ(CurrentName(), "RoomA");
  EXPECT_TRUE(views->CurrentView->gameObject().activeSelf());
  EXPECT_TRUE(InputEnabled());
  EXPECT_EQ(OpenNames(), std::vector<std::string>{"RoomA"});
  // With nothing open before, onWillClose still fires, with an empty name, but onDidClose does
  // not.
  EXPECT_EQ(hooks.lines, (std::vector<std::string>{"willOpen:RoomA", "willClose:", "didOpen:RoomA"}));
}

TEST_F(ViewStackTest, SquareOverDefaultOpensWithItsAnimationAndKeepsTheViewBelow) {
  OpenAndSettle("RoomA", Type::None);
  game::BaseView* room = views->CurrentView.get();
  views->OpenView("Close1", Type::Default);
  // Stops while the open animation is still running; settling here would skip the state the next
  // checks look at.
  ASSERT_TRUE(StepUntil([this] { return ViewNamed("Close1") != nullptr; }));
  auto* closeUp = static_cast<game::SquareView*>(ViewNamed("Close1"));
  EXPECT_EQ(closeUp->GetComponent<engine::Animator>()->CurrentState(), "SquareViewOpenAnimation");
  EXPECT_EQ(closeUp->gameObject().rect.sizeDelta.x, 0.f) << "an Animation open starts from a size offset of 0";
  EXPECT_EQ(CurrentName(), "RoomA") << "current until the animation's end event";
  Settle();
  EXPECT_EQ(CurrentName(), "Close1");
  EXPECT_EQ(closeUp->PreviousView.get(), room);
  EXPECT_FALSE(room->IsEnabledEventInterfaces());
  EXPECT_TRUE(room->gameObject().activeSelf());
  // Shows that the open ended through the animation's own event and not through the fallback that
  // ends it after a margin.
  EXPECT_FALSE(Logged("without its finish event"));
}

TEST_F(ViewStackTest, SquareOpenedWithItsEffectEndsUncovered) {
  // Must come before the first open of Close1, so that the template loaded is this one, whose
  // Image carries a TransitionEffect.
  WriteTemplate("Close1", R"({ "name": "CloseUpOne", "components": [ { "type": "SquareView", "ViewType": "Square",
      "ControlButtons": "Back", "_eventInterfaces": "CloseUpOne/EventInterfaces", "Image": "CloseUpOne/Image" } ],
      "children": [ { "name": "Image", "components": [ { "type": "Image" },
                      { "type": "TransitionEffect", "look": "Fade", "duration": 0.3 } ] },
                    { "name": "EventInterfaces" } ] })");
  OpenAndSettle("RoomA", Type::None);
  views->OpenView("Close1", Type::Effect);
  ASSERT_TRUE(StepUntil([this] { return ViewNamed("Close1") != nullptr; }));
  auto* effect = ViewNamed("Close1")->Image->GetComponent<engine::TransitionEffect>();
  // One frame lets the effect begin. Of its 0.3 s, about 18 frames, so little has passed that the
  // factor must still be high.
  Step();
  EXPECT_GT(effect->effectFactor, 0.5f) << "the picture starts covered";
  Settle();
  EXPECT_EQ(CurrentName(), "Close1");
  EXPECT_FLOAT_EQ(effect->effectFactor, 0) << "and ends uncovered";
}

TEST_F(ViewStackTest, DefaultWithDefaultFadesThroughTheEffectLayerBeforeTheOldViewsGo) {
  OpenAndSettle("RoomA", Type::None);
  OpenAndSettle("Close1", Type::Default);
  OpenAndSettle("Close2", Type::Default);
  HookLog hooks(*views);
  views->OpenView("RoomB", Type::Default);
  ASSERT_TRUE(StepUntil([this] { return ViewNamed("RoomB") != nullptr; }));
  game::BaseView* next = ViewNamed("RoomB");
  // Counting starts when the new view exists but is inactive. At 60 frames a second, 0.3 s is 18
  // frames, with one frame of tolerance for where the fade starts.
  const auto covered = StepUntil([next] { return next->gameObject().activeSelf(); });
  ASSERT_TRUE(covered);
  EXPECT_NEAR(*covered, 18, 1) << "activated once the layer has covered the screen (0.3 s)";
  // The old view stays current while the screen is covered; the change comes only at the end of
  // the uncovering.
  EXPECT_EQ(CurrentName(), "Close2");
  const auto uncovered = StepUntil([this] { return CurrentName() == "RoomB"; });
  ASSERT_TRUE(uncovered);
  EXPECT_NEAR(*uncovered, 18, 1) << "made current once the layer has uncovered it (0.3 s)";
  // The replaced views need one more frame to leave the container before they are counted.
  Step();
  EXPECT_EQ(container->children().size(), 1u);
  EXPECT_EQ(hooks.lines, (std::vector<std::string>{"willOpen:RoomB", "willClose:CloseUpTwo", "didClose:Close2",
                                                   "didOpen:RoomB"}))
      << "one onDidClose, with the top view's name";
}

TEST_F(ViewStackTest, CloseSquareViewMakesThePreviousViewCurrentAtOnceAndGivesItBackItsTouches) {
  OpenAndSettle("RoomA", Type::None);
  OpenAndSettle("Close1", Type::Default);
  auto* closeUp = static_cast<game::SquareView*>(views->CurrentView.get());
  HookLog hooks(*views);
  closeUp->Back();
  EXPECT_EQ(CurrentName(), "RoomA");
  EXPECT_FALSE(InputEnabled()) << "\"CloseSquareView\" is held during the close";
  EXPECT_EQ(closeUp->GetComponent<engine::Animator>()->CurrentState(), "SquareViewCloseAnimation");
  // Being current and taking touches are separate steps: RoomA is current at once, but its touches
  // return only when the close has ended.
  EXPECT_FALSE(views->CurrentView->IsEnabledEventInterfaces());
  Settle();
  EXPECT_EQ(LiveViews("Close1"), 0);
  EXPECT_TRUE(views->CurrentView->IsEnabledEventInterfaces());
  EXPECT_EQ(hooks.lines, (std::vector<std::string>{"willClose:CloseUpOne", "didClose:Close1"}));
}

TEST_F(ViewStackTest, TemplatesThatFailLeaveNoBlockerAndKeepTheCurrentView) {
  OpenAndSettle("RoomA", Type::None);
  for (const std::string name : {"Gone", "Unlisted", "Broken", "NotAView"}) {
    SCOPED_TRACE(name);
    views->OpenView(name, Type::Default);
    Settle();
    // The log keeps lines from earlier rounds, so the quoted name is what ties the message to this
    // view.
    EXPECT_TRUE(Logged("view \"" + name + "\"")) << "the error names the view";
    EXPECT_EQ(CurrentName(), "RoomA");
    EXPECT_EQ(HeldLoads(name), 0);
  }
  EXPECT_TRUE(Logged("読み込みに失敗しました:Gone"));
  EXPECT_EQ(container->children().size(), 1u);
}

TEST_F(ViewStackTest, AnOpenAskedForDuringAnotherIsQueuedAndEachCompletesOnce) {
  OpenAndSettle("RoomA", Type::None);
  HookLog hooks(*views);
  views->OpenView("RoomB", Type::Default);
  views->OpenView("RoomC", Type::None);
  EXPECT_TRUE(Logged("open of view \"RoomC\" waits until view \"RoomB\" has opened"));
  // The first open is still loading, so only RoomC waits; the running open is not counted.
  EXPECT_EQ(views->QueuedOpenCount(), 1u);
  Settle();
  EXPECT_EQ(CurrentName(), "RoomC");
  EXPECT_EQ(OpenNames(), std::vector<std::string>{"RoomC"});
  EXPECT_EQ(container->children().size(), 1u);
  // RoomB goes through its whole open before RoomC begins, and is then closed as any current view
  // would be. In each open the old view's onDidClose precedes the new one's onDidOpen.
  EXPECT_EQ(hooks.lines, (std::vector<std::string>{"willOpen:RoomB", "willClose:RoomA", "didClose:RoomA",
                                                   "didOpen:RoomB", "willOpen:RoomC", "willClose:RoomB",
                                                   "didClose:RoomB", "didOpen:RoomC"}));
}

TEST_F(ViewStackTest, AnimationsWithoutTheirEndEventOrStateStillComplete) {
  OpenAndSettle("RoomA", Type::None);
  views->OpenView("NoEndEvent", Type::Default);
  const auto frames = StepUntil([this] { return CurrentName() == "NoEndEvent"; });
  ASSERT_TRUE(frames);
  // With a state of 0.2 s this is 1 + 12 = 13 frames plus 60 times the margin, give or take 2.
  EXPECT_NEAR(*frames, 1 + 60 * (0.2 + game::BaseView::kAnimationEndMargin), 2) << "the state's length plus the margin";
  EXPECT_TRUE(Logged("animation \"SquareViewOpenAnimation\" ended without its finish event"));
  // The close animation has no end event either, so going back must also finish without one.
  views->BackView();
  Settle();
  EXPECT_EQ(CurrentName(), "RoomA");

  views->OpenView("NoAnimator", Type::Default);
  Settle();
  EXPECT_EQ(CurrentName(), "NoAnimator");
  EXPECT_TRUE(Logged("no animation state \"SquareViewOpenAnimation\""));
  views->BackView();
  Settle();
  EXPECT_EQ(CurrentName(), "RoomA");
  EXPECT_EQ(LiveViews("NoAnimator"), 0);
}

TEST_F(ViewStackTest, AViewDestroyedDuringItsTransitionGivesTheBlockersBack) {
  OpenAndSettle("RoomA", Type::None);
  views->OpenView("RoomB", Type::Effect);
  ASSERT_TRUE(StepUntil([this] { return ViewNamed("RoomB") != nullptr; }));
  // Five frames are well inside the transition, so the view goes while its completion is still
  // pending.
  Step(5);
  engine::Destroy(&ViewNamed("RoomB")->gameObject());
  Settle();
  EXPECT_EQ(CurrentName(), "RoomA");
  EXPECT_EQ(HeldLoads("RoomB"), 0);
  EXPECT_TRUE(Logged("view \"RoomB\" was destroyed during its open transition"));

  OpenAndSettle("Close1", Type::Default);
  views->BackView();
  // By now RoomA is already current but has not got its touches back. The close must still finish
  // that part although its view is gone.
  engine::Destroy(&ViewNamed("Close1")->gameObject());
  Settle();
  EXPECT_EQ(CurrentName(), "RoomA");
  EXPECT_TRUE(views->CurrentView->IsEnabledEventInterfaces());
  EXPECT_EQ(HeldLoads("Close1"), 0);
  EXPECT_EQ(OpenNames(), std::vector<std::string>{"RoomA"});
}

TEST_F(ViewStackTest, AControllerDestroyedWhileItWaitsLeavesNoBlockerOrLoad) {
  OpenAndSettle("RoomA", Type::None);
  views->OpenView("Close1", Type::Default);  // destroyed while loading
  engine::Destroy(&views->gameObject());
  // A fixed number of frames, since the controller whose work Settle() waits for is being
  // destroyed.
  Step(5);
  EXPECT_TRUE(InputEnabled());
  EXPECT_EQ(HeldLoads("RoomA"), 0);
  EXPECT_EQ(HeldLoads("Close1"), 0);
  EXPECT_EQ(game::ViewController::Instance(), nullptr);
}

TEST_F(ViewStackTest, AControllerDestroyedDuringAnOpenTransitionLeavesNoBlockerOrLoad) {
  OpenAndSettle("RoomA", Type::None);
  views->OpenView("Close1", Type::Default);
  ASSERT_TRUE(StepUntil([this] { return ViewNamed("Close1") != nullptr; }));
  engine::Destroy(&views->gameObject());
  // A second of frames gives whatever the transition left behind time to run without its
  // controller.
  Step(60);
  EXPECT_TRUE(InputEnabled());
  EXPECT_EQ(HeldLoads("RoomA"), 0);
  EXPECT_EQ(HeldLoads("Close1"), 0);
}

TEST_F(ViewStackTest, ASecondControllerInTheSceneIsRefusedAndANewOneClaimsAfterTheFirstIsGone) {
  auto* second = engine->world().CreateObject("Second")->AddComponent<game::ViewController>();
  (void)second;
  Step();
  EXPECT_EQ(game::ViewController::Instance(), views);
  // The whole object of the refused controller goes, not just the component.
  EXPECT_EQ(engine->world().Find("Second"), nullptr);
  engine::Destroy(&views->gameObject());
  Step();
  EXPECT_EQ(game::ViewController::Instance(), nullptr);
  auto* third = engine->world().CreateObject("Third")->AddComponent<game::ViewController>();
  // No frame is stepped first: a controller claims the instance as soon as it is added.
  EXPECT_EQ(game::ViewController::Instance(), third);
}

TEST_F(ViewStackTest, TransitionKindsWithoutStepsCompleteAtOnce) {
  OpenAndSettle("Close1", Type::None);
  game::BaseView& view = *views->CurrentView;
  for (Type type : {Type::Fade, Type::Alpha, Type::Default}) {
    // Deactivated each round, so the check below proves that the transition itself activates the
    // view.
    view.gameObject().SetActive(false);
    int finished = 0;
    game::TransitionFinishPtr finish = game::ViewTransition::OpenTransition(view, nullptr, type, [&finished] { ++finished; });
    EXPECT_TRUE(view.gameObject().activeSelf());
    // Checked without a step: the callback must have run inside the call, and only once.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(finish->IsDone());
    EXPECT_TRUE(InputEnabled());
  }
  view.ViewType = game::ViewType::Default;  // a Fade close only fades close-ups
  for (Type type : {Type::None, Type::Alpha, Type::Default, Type::Fade}) {
    int finished = 0;
    game::ViewTransition::CloseTransition(view, type, [&finished] { ++finished; });
    EXPECT_EQ(finished, 1) << static_cast<int>(type);
  }
}

TEST_F(ViewStackTest, SquareViewBackWithoutAPreviousViewLogsAndStays) {
  OpenAndSettle("RoomA", Type::None);
  OpenAndSettle("Close1", Type::Default);
  auto* closeUp = static_cast<game::SquareView*>(views->CurrentView.get());
  // Cuts the link Back() needs to know which view to return to.
  closeUp->PreviousView = nullptr;
  closeUp->Back();
  // Half a second, so that a close started by mistake would have time to show.
  Step(30);
  EXPECT_TRUE(Logged("has no previous view"));
  EXPECT_EQ(CurrentName(), "Close1");
  EXPECT_TRUE(InputEnabled());
}

TEST_F(ViewStackTest, AnOpenWhoseCompletionOrTransitionThrowsStillEndsAndGivesInputBack) {
  OpenAndSettle("RoomA", Type::None);
  // A listener that throws on the next open: the open still ends.
  const engine::ListenerId throwing =
      views->onDidOpen.Add([](const std::string&) { throw std::runtime_error("listener failed"); });
  views->OpenView("RoomB", Type::Effect);
  Settle();
  EXPECT_EQ(CurrentName(), "RoomB");
  // Removed so that the second part depends on the effect layer alone.
  views->onDidOpen.Remove(throwing);

  // An effect layer without its transition effect: the open goes on without the fade.
  views->EffectView = engine->world().CreateObject("BareLayer")->AddComponent<game::EffectView>();
  views->OpenView("RoomC", Type::Effect);
  Settle();
  EXPECT_EQ(CurrentName(), "RoomC");
  EXPECT_TRUE(views->CurrentView->gameObject().activeSelf());
  EXPECT_TRUE(Logged("BareLayer"));
  EXPECT_EQ(OpenNames(), std::vector<std::string>{"RoomC"});
}

TEST_F(ViewStackTest, ACloseUpClosedTwiceClosesOnce) {
  OpenAndSettle("RoomA", Type::None);
  OpenAndSettle("Close1", Type::Default);
  auto* closeUp = static_cast<game::SquareView*>(views->CurrentView.get());
  HookLog hooks(*views);
  views->CloseSquareView(*closeUp);
  // Called while the first close is still running; it must neither fire the hooks again nor start
  // a second close.
  views->CloseSquareView(*closeUp);
  Settle();
  EXPECT_EQ(CurrentName(), "RoomA");
  EXPECT_EQ(LiveViews("Close1"), 0);
  EXPECT_EQ(hooks.lines, (std::vector<std::string>{"willClose:CloseUpOne", "didClose:Close1"}));
}

TEST_F(ViewStackTest, ACurrentViewDestroyedFromOutsideLeavesTheViewsBelowToTheNextOpen) {
  OpenAndSettle("RoomA", Type::None);
  game::BaseView* room = views->CurrentView.get();
  OpenAndSettle("Close1", Type::Default);
  engine::Destroy(&views->CurrentView->gameObject());
  // No close runs for a view destroyed this way, so the controller needs frames to notice and
  // return its load.
  Step(2);
  EXPECT_EQ(HeldLoads("Close1"), 0) << "its load goes with it";
  OpenAndSettle("Close2", Type::Default);
  // `room` is still valid here, as RoomA was never closed; the next open finds it as the topmost
  // view left.
  EXPECT_EQ(static_cast<game::SquareView&>(*views->CurrentView).PreviousView.get(), room) << "stacked on the view below";
  EXPECT_FALSE(room->IsEnabledEventInterfaces());

  engine::Destroy(&views->CurrentView->gameObject());
  Step();
  OpenAndSettle("RoomB", Type::None);
  EXPECT_EQ(OpenNames(), std::vector<std::string>{"RoomB"});
  EXPECT_EQ(container->children().size(), 1u) << "the views below went with the replaced ones";
  EXPECT_EQ(HeldLoads("RoomA"), 0);
  EXPECT_EQ(HeldLoads("Close2"), 0);
}

}  // namespace
}  // namespace game_test
