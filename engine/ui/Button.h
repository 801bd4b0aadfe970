#pragma once
// A push button: a click (pointer down and up on it) while interactable
// calls onClick.

#include "engine/scene/PersistentCall.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Signal<> onClick;

  void OnPointerClick(const PointerEventData& e) override;
};

// Registers this file's types for scene data; called once by RegisterEngineTypes().
void RegisterButtonTypes();

}  // namespace engine
