#pragma once
// The navigation buttons (left, right, back). GameController wires their
// callbacks to the current view; each view says which buttons it wants. A
// click runs its callback only while the buttons are enabled and player
// input is not blocked; it plays no sound.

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
  // Makes the three buttons interactable or not ("_isEnable" in scene data
  // is only the starting value).
  void SetIsEnable(bool enable);
  // Shows exactly the buttons whose bits are set.
  void SetButtonsActivity(ControlButton activeControlButtons);

  // Bound to the buttons' onClick in scene data.
  void ClickLeftButton();
  void ClickRightButton();
  void ClickBackButton();

 private:
  friend void RegisterOperationViewTypes();
  void Click(const Callback& callback) const;

  bool _isEnable = true;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterOperationViewTypes();

}  // namespace game
