#pragma once
// Group opacity: multiplies the alpha of everything under its object. At 0
// nothing under it is drawn. `interactable` off disables the widgets under
// it; `blocksRaycasts` off lets pointers pass through everything under it.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // Product of the alphas of this object's groups and its ancestors' groups.
  static float EffectiveAlpha(const GameObject& object);
  // False when a group on the object or an ancestor has blocksRaycasts off.
  static bool RaycastsAllowed(const GameObject& object);
  static bool Interactable(const GameObject& object);
};

// Registers this file's types for scene data; called once by RegisterEngineTypes().
void RegisterCanvasGroupTypes();

}  // namespace engine
