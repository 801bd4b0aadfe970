/*
 * Passes a click on to onClick while the button is interactable, and registers its fields for
 * scene data.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

void RegisterButtonTypes() {
  RegisterComponent<Button>("Button", [](ComponentType<Button>& t) {
    t.Base<Selectable>();
    t.Field("onClick", &Button::onClick);
  });
}

}  // namespace engine
