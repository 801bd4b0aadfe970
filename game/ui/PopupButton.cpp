/*
 * Reaches the caption through a text reference that may be unset, in which case it reads as empty
 * and writes are dropped; a click without a callback does nothing.
 */
#include "game/ui/PopupButton.h"

#include "engine/scene/FieldTraits.h"
#include "engine/ui/Text.h"

namespace game {
std::string PopupButton::Text() const { return ButtonText ? ButtonText->text : std::string(); }

void PopupButton::SetText(const std::string& text) {
  if (ButtonText) ButtonText->text = text;
}

void PopupButton::OnClick() {
  if (onClick) onClick();
}

void RegisterPopupButtonTypes() {
  engine::RegisterComponent<PopupButton>("PopupButton", [](auto& t) {
    t.Field("ButtonText", &PopupButton::ButtonText);
    t.Method("OnClick", &PopupButton::OnClick);
  });
}

}  // namespace game
