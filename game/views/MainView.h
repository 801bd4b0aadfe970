#pragma once
// One wide panorama picture (Image), wider than the screen, scrolled
// sideways in steps by the left and right buttons. The picture is split into
// divideNum steps (always even); step 0 shows its left end, step divideNum
// its right end, a step between centres the canvas on the picture's point
// currentPosition * pointX. A linked panorama keeps the button of its side
// shown at that end, where the button does nothing.

#include <cstdint>

#include "game/views/BaseView.h"

namespace game {

enum class MainViewImageAlign : std::int32_t { None = 0, Left = 1, Center = 2, Right = 3 };

class MainView : public BaseView {
 public:
  // The widest picture that is scrolled (canvas units, about 970 canvases),
  // so that every step and scroll amount fits its integer.
  static constexpr float kMaxImageWidth = 1 << 20;

  MainViewImageAlign imageAlign = MainViewImageAlign::Center;
  engine::Ref<MainView> LinkedLeftView;
  engine::Ref<MainView> LinkedRightView;
  // Nothing reads it.
  engine::Ref<MainView> LinkedBackView;
  bool LeftButtonActivity = true;
  bool RightButtonActivity = true;
  float canvasWidth = 0;
  std::int32_t divideNum = 0;
  std::int32_t currentPosition = 0;
  std::int32_t pointX = 0;

  void MoveLeft() override;
  void MoveRight() override;
  void Forward() override;
  // Splits the picture into steps for a canvas `width` units wide (rounded
  // up), then goes to imageAlign and shows the buttons. A canvas of width 0
  // or a picture narrower than it gives 0 steps (a warning); a picture width
  // that is negative, above kMaxImageWidth or no number, 0 steps (an error).
  void SetUpSteps(float width);
  // Sets the scroll position by alignment and moves the picture there.
  void CurrentPosition(MainViewImageAlign align);
  void UpdateImagePosition();
  void UpdateControlButtons();

 protected:
  // Sets up the steps for the GameController's canvas width.
  void Start() override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterMainViewTypes();

}  // namespace game
