#pragma once
// A close-up opened over the current view with an animation, darkening what
// lies behind it with a back panel, and closed back to the view it was
// opened from. Its open and close animations are the animator states
// "SquareViewOpenAnimation" and "SquareViewCloseAnimation", whose last
// animation events call OnOpenAnimationFinish / OnCloseAnimationFinish.

#include "engine/core/Math.h"
#include "game/views/BaseView.h"

namespace game {

class SquareView : public BaseView {
 public:
  engine::Ref<engine::Image> BackPanel;
  engine::Color BackPanelColor{0, 0, 0, 1};
  // The view that was current when this one opened; set by ViewController.
  engine::Ref<BaseView> PreviousView;

  void Back() override;
  void Forward() override;
  void OpenAnimation(Callback onFinish) override;
  void CloseAnimation(Callback onFinish) override;

 protected:
  void OnOpenTransitionStart() override;
  void OnOpenTransitionFinish() override;
  void OnCloseTransitionStart() override;

 private:
  void SetBackPanelColor(engine::Color color);
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterSquareViewTypes();

}  // namespace game
