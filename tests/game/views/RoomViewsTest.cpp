/*
 * Checks how room views choose their buttons and neighbours, how a panorama divides its picture
 * into scroll steps, and which templates stay loaded around the current view. Tests that navigate
 * use the linked room templates of ViewWorld, while the panorama tests build a MainView by hand
 * and must call SetUpSteps before moving it. Results are read from the ControlButtons flags, the
 * picture's x and the holder counts of the assets. The last test needs no world, as it parses
 * template text directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/views/DefaultView.h"
#include "game/views/MainView.h"
#include "game/views/ViewPrefetcher.h"

namespace game_test {
namespace {

using game::ControlButton;
using game::HasFlag;
using game::MainViewImageAlign;

class RoomViewsTest : public ViewWorld {
 protected:
  // A panorama whose picture is `imageWidth` canvas units wide, not yet started.
  game::MainView& Panorama(float imageWidth) {
    // The world owns the objects, so the returned reference stays good after this method returns.
    // Several panoramas may exist at once, all under the same object name.
    engine::GameObject* object = engine->world().CreateObject("Panorama");
    engine::GameObject* picture = engine->world().CreateObject("Image", object);
    picture->rect.sizeDelta = {imageWidth, 1920};
    auto* view = object->AddComponent<game::MainView>();
    view->Image = picture->AddComponent<engine::Image>();
    return *view;
  }
  // The picture slides left as the position grows, so x runs from 0 down to the canvas width minus
  // the picture width.
  static float ImageX(const game::MainView& view) { return view.Image->gameObject().rect.anchoredPosition.x; }
  static bool Shows(const game::BaseView& view, ControlButton button) { return HasFlag(view.ControlButtons, button); }
};

TEST_F(RoomViewsTest, DefaultViewShowsLeftAndRightByItsNeighboursAndBackByItsData) {
  struct Case {
    std::string left, right;
    ControlButton data;
    bool leftShown, rightShown, backShown;
  };
  // The second row shows that the data has no say over left and right: it asks for Right without a
  // right neighbour and gets Left alone. Back is taken from the data as it is.
  const std::vector<Case> cases = {
      {"RoomB", "", ControlButton::Back, true, false, true},
      {"RoomB", "", ControlButton::Right, true, false, false},
      {"", "RoomC", ControlButton::Left | ControlButton::Back, false, true, true},
  };
  for (const Case& c : cases) {
    auto* view = engine->world().CreateObject("Wall")->AddComponent<game::DefaultView>();
    view->LeftViewName = c.left;
    view->RightViewName = c.right;
    view->ControlButtons = c.data;
    // The names and flags have to be set before this step, because the shown buttons are worked
    // out in Start.
    Step();  // Start
    EXPECT_EQ(Shows(*view, ControlButton::Left), c.leftShown);
    EXPECT_EQ(Shows(*view, ControlButton::Right), c.rightShown);
    EXPECT_EQ(Shows(*view, ControlButton::Back), c.backShown);
  }
}

TEST_F(RoomViewsTest, DefaultViewNavigationOpensItsNeighboursAndEmptyNamesDoNothing) {
  OpenAndSettle("RoomB", game::ViewTransitionType::None);  // left RoomC, right RoomA, no back
  views->CurrentView->Back();
  EXPECT_FALSE(views->IsOpening()) << "an empty BackViewName does nothing";
  views->CurrentView->MoveRight();
  ASSERT_TRUE(StepUntil([this] { return CurrentName() == "RoomA"; }));
  EXPECT_LE(*StepUntil([] { return true; }), 1);
  Settle();
  views->CurrentView->Back();  // RoomA's back is RoomC, through the effect layer
  const auto frames = StepUntil([this] { return CurrentName() == "RoomC"; });
  ASSERT_TRUE(frames);
  // Covering and uncovering take about 18 frames each, so more than 30 frames tells a fade from an
  // immediate swap.
  EXPECT_GT(*frames, 30);
}

TEST_F(RoomViewsTest, PanoramaOfThreeAndAHalfCanvasesScrollsInFourSteps) {
  game::MainView& view = Panorama(3.5f * 1080);
  view.SetUpSteps(1079.5f);
  EXPECT_EQ(view.canvasWidth, 1080.f) << "rounded up";
  EXPECT_EQ(view.divideNum, 4) << "3 is made even";
  // The picture is 3780 wide and 3780 / 4 gives 945 per step.
  EXPECT_EQ(view.pointX, 945);
  EXPECT_EQ(view.currentPosition, 2) << "Center";
  // The point at position 2, 1890 from the left edge, is placed in the middle of the canvas: 1890
  // - 540 gives x = -1350.
  EXPECT_EQ(ImageX(view), -(2 * 945 - 540));
  EXPECT_TRUE(Shows(view, ControlButton::Left));
  EXPECT_TRUE(Shows(view, ControlButton::Right));

  std::vector<int> positions;
  for (auto move : {&game::MainView::MoveRight, &game::MainView::MoveRight, &game::MainView::MoveLeft}) {
    (view.*move)();
    positions.push_back(view.currentPosition);
    if (view.currentPosition == 4) {
      // Centring position 4 would need 3780 - 540 = 3240, which is past the picture's end, so the
      // offset is held at 2700.
      EXPECT_EQ(ImageX(view), -(3780 - 1080)) << "the right edges meet";
      EXPECT_FALSE(Shows(view, ControlButton::Right));
    }
  }
  EXPECT_EQ(positions, (std::vector<int>{3, 4, 3}));

  view.CurrentPosition(MainViewImageAlign::Left);
  view.UpdateControlButtons();
  EXPECT_EQ(ImageX(view), 0.f);
  EXPECT_FALSE(Shows(view, ControlButton::Left));
  view.MoveLeft();
  EXPECT_EQ(view.currentPosition, 0);
}

TEST_F(RoomViewsTest, LinkedPanoramasKeepTheirButtonAtTheEndAndItDoesNothing) {
  game::MainView& view = Panorama(3.5f * 1080);
  game::MainView& left = Panorama(2160);
  view.LinkedLeftView = &left;
  // The alignment is read by SetUpSteps, so it must be set first; the panorama then starts at
  // position 0.
  view.imageAlign = MainViewImageAlign::Left;
  view.SetUpSteps(1080);
  EXPECT_TRUE(Shows(view, ControlButton::Left));
  view.MoveLeft();
  EXPECT_EQ(view.currentPosition, 0);
  EXPECT_EQ(ImageX(view), 0.f);

  view.LeftButtonActivity = false;
  // Five moves from position 0 pass through all four steps and ask for one more at the end, so the
  // hidden button is checked at the right edge too.
  for (int i = 0; i < 5; ++i) {
    view.MoveRight();
    EXPECT_FALSE(Shows(view, ControlButton::Left)) << "step " << view.currentPosition;
  }
}

TEST_F(RoomViewsTest, PanoramaNarrowerThanTheCanvasOnACanvasOfWidthZeroOrOfAnImpossibleWidthHasNoSteps) {
  // Each pair is a picture width and a canvas width. A canvas of 0 would divide by zero, and NaN
  // compares false with any bound, so a range check has to be phrased to reject it.
  for (const auto& [image, canvas] : {std::pair{500.f, 1080.f}, std::pair{3780.f, 0.f}, std::pair{1e10f, 1080.f},
                                      std::pair{-3780.f, 1080.f}, std::pair{std::nanf(""), 1080.f}}) {
    game::MainView& view = Panorama(image);
    view.SetUpSteps(canvas);
    EXPECT_EQ(view.divideNum, 0);
    EXPECT_EQ(view.currentPosition, 0);
    EXPECT_EQ(ImageX(view), 0.f);
    // Moving without steps must leave the buttons hidden as well.
    view.MoveRight();
    view.MoveLeft();
    EXPECT_FALSE(Shows(view, ControlButton::Left));
    EXPECT_FALSE(Shows(view, ControlButton::Right));
  }
  EXPECT_TRUE(Logged("gives no scroll steps"));
  // A float holds 1e10 exactly, so the logged number carries no rounding digits.
  EXPECT_TRUE(Logged("picture width 10000000000.000000 is outside 0 to"));
}

// The prefetcher keeps exactly the neighbours of the current view warm.
TEST_F(RoomViewsTest, NeighboursOfTheCurrentViewAreKeptWarmAndOthersReleased) {
  // A name counts as warm when it has more holders than the loads the open views account for. The
  // current view's own load is thereby left out, and the names come back in the order of the list
  // below.
  auto warm = [this] {
    Step(3);
    std::vector<std::string> names;
    for (const char* name : {"RoomA", "RoomB", "RoomC", "Close1", "Close2"})
      if (assets->HolderCount(name) > static_cast<size_t>(HeldLoads(name))) names.push_back(name);
    return names;
  };
  OpenAndSettle("RoomA", game::ViewTransitionType::None);  // left RoomB, back RoomC, close-up Close1
  EXPECT_EQ(warm(), (std::vector<std::string>{"RoomB", "RoomC", "Close1"}));
  OpenAndSettle("RoomB", game::ViewTransitionType::None);  // left RoomC, right RoomA
  EXPECT_EQ(warm(), (std::vector<std::string>{"RoomA", "RoomC"}));
  EXPECT_EQ(assets->HolderCount("Close1"), 0u);
}

TEST(ViewPrefetcherKeys, CloseUpKeysAreTheKeysOfEveryCloseUpTouchAreaInTheTemplate) {
  // Just one key qualifies: "Box1" sits two levels down, "NotAView" belongs to another component
  // type, and the last key is empty.
  const std::string json = R"({ "name": "Wall", "children": [ { "name": "Touch", "children": [
      { "name": "Box", "components": [ { "type": "EventObjectViewTransition", "Key": "Box1" } ] },
      { "name": "Other", "components": [ { "type": "EventInterface", "Key": "NotAView" },
                                         { "type": "EventObjectViewTransition", "Key": "" } ] } ] } ] })";
  EXPECT_EQ(game::ViewPrefetcher::CloseUpKeys(json), std::vector<std::string>{"Box1"});
  // Text that does not parse gives an empty list instead of an exception.
  EXPECT_TRUE(game::ViewPrefetcher::CloseUpKeys("not json").empty());
}

}  // namespace
}  // namespace game_test
