#pragma once
// Base of the widgets (button, toggle, slider): interactability and the
// colour tint of a target graphic for the states normal, highlighted
// (hovered), pressed and disabled. A widget is disabled when `interactable`
// is off or a group above it is not interactable.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

enum class SelectionTransition { None, ColorTint };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  SelectionTransition transition = SelectionTransition::ColorTint;
  Ref<Graphic> targetGraphic;  // empty: the graphic on this object
  ColorBlock colors;

  bool IsInteractable() const;
  State CurrentState() const;

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;

 protected:
  void OnEnable() override { ApplyState(); }
  void OnDisable() override;
  // Follows changes of `interactable` and of the groups above.
  void LateUpdate() override { ApplyState(); }
  void ApplyState();

 private:
  Graphic* Target() const;
  bool pressed_ = false;
  bool hovered_ = false;
};

// Registers this file's types for scene data; called once by RegisterEngineTypes().
void RegisterSelectableTypes();

}  // namespace engine
