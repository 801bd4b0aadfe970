#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

static const bool registered = RegisterComponent<Button>("Button", [](ComponentType<Button>& t) {
  t.Base<Selectable>();
  t.Field("onClick", &Button::onClick);
});

}  // namespace engine
