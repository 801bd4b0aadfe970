#pragma once
// The navigation buttons (left, right, back). GameController wires their
// callbacks to the current view; each view says which buttons it wants.

#include <functional>

#include "engine/core/Component.h"
#include "game/views/ViewTypes.h"

namespace engine {
class Button;
}

namespace game {

class OperationView : public engine::Component {
 public:
  using Callback = std::function<void()>;

  engine::Ref<engine::Button> LeftButton;
  engine::Ref<engine::Button> RightButton;
  engine::Ref<engine::Button> BackButton;
  Callback OnClickLeftButton;
  Callback OnClickRightButton;
  Callback OnClickBackButton;

  bool IsEnable() const { return _isEnable; }
  // Makes the three buttons interactable or not.
  void SetIsEnable(bool enable);
  // Shows exactly the buttons whose bits are set.
  void SetButtonsActivity(ControlButton activeControlButtons);

  void ClickLeftButton();
  void ClickRightButton();
  void ClickBackButton();

 private:
  bool _isEnable = true;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterOperationViewTypes();

}  // namespace game
