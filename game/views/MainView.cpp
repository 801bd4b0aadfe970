/*
 * Scrolls a wide picture by keeping a step number and deriving the picture's offset from it. Setup
 * fixes the canvas width, step count and step spacing, and everything later relies on those
 * values, so it has to run again if the picture or canvas changes size. A move changes the step,
 * then places the picture, then refreshes the buttons, whose visibility depends on the new step.
 */
#include "game/views/MainView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "game/views/GameController.h"

namespace game {

void MainView::Start() {
  GameController* game = GameController::Instance();
  // Without a controller the width is 0, which gives no steps and leaves the picture at its left
  // end.
  SetUpSteps(game ? game->CanvasSize().x : 0.f);
}

void MainView::SetUpSteps(float width) {
  // Rounding up makes any positive width at least 1, so the quotient below cannot exceed the
  // picture width and fits its integer.
  canvasWidth = std::ceil(width);
  const float image = ImageWidth();
  const bool usable = image >= 0 && image <= kMaxImageWidth;  // false for NaN too
  if (!usable)
    engine::log::Error("MainView " + gameObject().Path() + " (" + ViewName + "): picture width " + std::to_string(image) +
                       " is outside 0 to " + std::to_string(kMaxImageWidth) + "; the panorama does not scroll");
  // A picture 3240 wide on a canvas of 1080 gives 3, raised to 4 below, and pointX becomes 810.
  // The usable test must come before the cast, since converting NaN or an out-of-range float to an
  // integer is undefined.
  divideNum = usable && canvasWidth > 0 ? static_cast<std::int32_t>(image / canvasWidth) : 0;
  // An even count gives Center an exact middle step: in the example step 2 lies at 1620, half of
  // 3240.
  if (divideNum % 2 != 0) ++divideNum;
  pointX = divideNum > 0 ? static_cast<std::int32_t>(image / static_cast<float>(divideNum)) : 0;
  if (divideNum == 0)
    engine::log::Warning("MainView " + gameObject().Path() + " (" + ViewName + "): picture width " +
                         std::to_string(image) + " on a canvas " + std::to_string(canvasWidth) +
                         " wide gives no scroll steps");
  // Needs canvasWidth, divideNum and pointX already set, as it places the picture at once.
  CurrentPosition(imageAlign);
  UpdateControlButtons();
}

void MainView::CurrentPosition(MainViewImageAlign align) {
  imageAlign = align;
  switch (align) {
    case MainViewImageAlign::Left: currentPosition = 0; break;
    case MainViewImageAlign::Right: currentPosition = divideNum; break;
    case MainViewImageAlign::Center: currentPosition = divideNum / 2; break;
    // Keeps the current step; the picture is still placed again.
    case MainViewImageAlign::None: break;
  }
  UpdateImagePosition();
}

void MainView::UpdateImagePosition() {
  // The ends need their own cases because the centring formula would overshoot by half a canvas:
  // for 3240 on 1080 it gives -540 at step 0 and 2700 at step 4, where 0 and 2160 are right. Steps
  // 1 to 3 give 270, 1080 and 1890. With no steps the first case applies, so the offset is 0.
  std::int32_t amount = 0;
  if (currentPosition == 0)
    amount = 0;
  else if (currentPosition == divideNum)
    amount = static_cast<std::int32_t>(ImageWidth() - canvasWidth);
  else
    amount = static_cast<std::int32_t>(static_cast<float>(currentPosition * pointX) + canvasWidth * -0.5f);
  // Negative because the picture has to move left for its right part to come into view.
  if (Image) Image->gameObject().rect.anchoredPosition = {static_cast<float>(-amount), 0};
}

void MainView::UpdateControlButtons() {
  // The button disappears only at the end of the picture with no linked view; the activity field
  // can turn it off at any step.
  const bool left = LeftButtonActivity && !(currentPosition == 0 && !LinkedLeftView);
  const bool right = RightButtonActivity && !(currentPosition >= divideNum && !LinkedRightView);
  ControlButtons = WithFlag(ControlButtons, ControlButton::Left, left);
  ControlButtons = WithFlag(ControlButtons, ControlButton::Right, right);
  ShowControlButtons(ControlButtons, ButtonsTarget::GameController);
}

void MainView::MoveLeft() {
  BaseView::MoveLeft();
  if (currentPosition == 0 && LinkedLeftView) return;
  currentPosition = std::max(currentPosition - 1, 0);
  UpdateImagePosition();
  UpdateControlButtons();
}

void MainView::MoveRight() {
  BaseView::MoveRight();
  // With no steps this holds at position 0 as well. Without a linked view the clamp below keeps
  // the step at divideNum.
  if (currentPosition >= divideNum && LinkedRightView) return;
  currentPosition = std::min(currentPosition + 1, divideNum);
  UpdateImagePosition();
  UpdateControlButtons();
}

void MainView::Forward() {
  BaseView::Forward();
  UpdateControlButtons();
}

void RegisterMainViewTypes() {
  engine::RegisterEnum<MainViewImageAlign>("MainViewImageAlign", {{"None", MainViewImageAlign::None},
                                                                  {"Left", MainViewImageAlign::Left},
                                                                  {"Center", MainViewImageAlign::Center},
                                                                  {"Right", MainViewImageAlign::Right}});
  engine::RegisterComponent<MainView>("MainView", [](auto& t) {
    t.template Base<BaseView>();
    t.Field("imageAlign", &MainView::imageAlign);
    t.Field("LinkedLeftView", &MainView::LinkedLeftView);
    t.Field("LinkedRightView", &MainView::LinkedRightView);
    t.Field("LinkedBackView", &MainView::LinkedBackView);
    t.Field("LeftButtonActivity", &MainView::LeftButtonActivity);
    t.Field("RightButtonActivity", &MainView::RightButtonActivity);
    t.Method("UpdateImagePosition", &MainView::UpdateImagePosition);
    t.Method("UpdateControlButtons", &MainView::UpdateControlButtons);
  });
}

}  // namespace game
