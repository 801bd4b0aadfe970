/*
 * Keeps a pressed and a hovered flag from the pointer events and turns them, together with
 * interactability, into one state whose colour is written to the target graphic's tint. Handlers
 * that change a flag reapply the state at once. LateUpdate repeats this each frame, because
 * interactability can change without any event.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/FieldTraits.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::Interactable(gameObject());
}

Selectable::State Selectable::CurrentState() const {
  // The order of the tests is the priority: a widget both pressed and hovered reports Pressed, and
  // a non-interactable one reports Disabled whatever its flags.
  if (!IsInteractable()) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyState();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  // Cleared without asking for interactability, so a widget switched off in mid-press is not still
  // pressed when it is switched on again.
  pressed_ = false;
  ApplyState();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
  hovered_ = true;
  ApplyState();
}

void Selectable::OnPointerExit(const PointerEventData&) {
  hovered_ = false;
  ApplyState();
}

void Selectable::OnDisable() {
  // Both flags are dropped so that the widget does not come back pressed or hovered. A white tint
  // leaves the graphic's own colour unchanged.
  pressed_ = hovered_ = false;
  if (Graphic* g = Target(); g && transition == SelectionTransition::ColorTint) g->tint = Color::White();
}

Graphic* Selectable::Target() const { return targetGraphic ? targetGraphic.get() : GetComponent<Graphic>(); }

void Selectable::ApplyState() {
  Graphic* g = Target();
  if (!g || transition != SelectionTransition::ColorTint) return;
  switch (CurrentState()) {
    case State::Normal: g->tint = colors.normalColor; break;
    case State::Highlighted: g->tint = colors.highlightedColor; break;
    case State::Pressed: g->tint = colors.pressedColor; break;
    case State::Disabled: g->tint = colors.disabledColor; break;
  }
}

void RegisterSelectableTypes() {
  RegisterRecord<ColorBlock>("ColorBlock", [](auto& t) {
    t.Field("normalColor", &ColorBlock::normalColor);
    t.Field("highlightedColor", &ColorBlock::highlightedColor);
    t.Field("pressedColor", &ColorBlock::pressedColor);
    t.Field("disabledColor", &ColorBlock::disabledColor);
  });
  RegisterEnum<SelectionTransition>(
      "SelectionTransition", {{"None", SelectionTransition::None}, {"ColorTint", SelectionTransition::ColorTint}});
  RegisterComponent<Selectable>("Selectable", [](ComponentType<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable);
    t.Field("transition", &Selectable::transition);
    t.Field("targetGraphic", &Selectable::targetGraphic);
    t.Field("colors", &Selectable::colors);
  });
}

}  // namespace engine
