/*
 * Turns presses of the navigation buttons into calls of callbacks that other code assigns.
 * Visibility and interactability are handled apart: one switches the button's whole object on or
 * off, the other only sets a flag on the button, and both skip a button reference that is empty.
 * Presses go through one shared gate before a callback runs.
 */
#include "game/views/OperationView.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "game/scenes/PlayerInput.h"

namespace game {
namespace {

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
  if (button) button->interactable = interactable;
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void OperationView::SetIsEnable(bool enable) {
  _isEnable = enable;
  SetInteractable(LeftButton, enable);
  SetInteractable(RightButton, enable);
  SetInteractable(BackButton, enable);
}

// All three buttons are set on each call, so Left combined with Back also hides the right button
// if it was showing.
void OperationView::SetButtonsActivity(ControlButton activeControlButtons) {
  SetShown(LeftButton, HasFlag(activeControlButtons, ControlButton::Left));
  SetShown(RightButton, HasFlag(activeControlButtons, ControlButton::Right));
  SetShown(BackButton, HasFlag(activeControlButtons, ControlButton::Back));
}

void OperationView::Click(const Callback& callback) const {
  // An _isEnable loaded as false from scene data is not copied to the buttons' interactable flags
  // here, so this test is what stops their clicks.
  if (!_isEnable || !PlayerInputEnabled()) return;
  if (callback) callback();
}

void OperationView::ClickLeftButton() { Click(OnClickLeftButton); }
void OperationView::ClickRightButton() { Click(OnClickRightButton); }
void OperationView::ClickBackButton() { Click(OnClickBackButton); }

void RegisterOperationViewTypes() {
  engine::RegisterComponent<OperationView>("OperationView", [](auto& t) {
    t.Field("_isEnable", &OperationView::_isEnable);
    t.Field("LeftButton", &OperationView::LeftButton);
    t.Field("RightButton", &OperationView::RightButton);
    t.Field("BackButton", &OperationView::BackButton);
    t.Method("ClickLeftButton", &OperationView::ClickLeftButton);
    t.Method("ClickRightButton", &OperationView::ClickRightButton);
    t.Method("ClickBackButton", &OperationView::ClickBackButton);
  });
}

}  // namespace game
