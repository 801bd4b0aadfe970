#pragma once
// One wall of a room. It names its left, right and back neighbours by view
// name; the navigation buttons open them. Walking left and right swaps the
// view at once; going back dissolves through the effect layer. The left and
// right buttons show exactly when the neighbour is named; the back button
// is whatever the scene data says.

#include <string>

#include "game/views/BaseView.h"

namespace game {

class DefaultView : public BaseView {
 public:
  std::string LeftViewName;
  std::string RightViewName;
  std::string BackViewName;

  void MoveLeft() override;
  void MoveRight() override;
  void Back() override;
  void Forward() override;
  // Left and Right bits from the neighbour names, then the buttons shown.
  void UpdateControlButtons();

 protected:
  void Start() override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterDefaultViewTypes();

}  // namespace game
