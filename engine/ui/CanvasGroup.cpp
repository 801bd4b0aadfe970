/*
 * Answers what the groups above an object do to it: each query walks from the object up to its
 * root and heeds only enabled groups.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/FieldTraits.h"

namespace engine {

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1;
  for (const GameObject* o = &object; o; o = o->parent())
    for (auto* g : o->GetComponents<CanvasGroup>())
      if (g->enabled()) alpha *= g->alpha;
  return alpha;
}

// One blocking group is enough; a group further down cannot allow raycasts again.
bool CanvasGroup::RaycastsAllowed(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    for (auto* g : o->GetComponents<CanvasGroup>())
      if (g->enabled() && !g->blocksRaycasts) return false;
  return true;
}

bool CanvasGroup::Interactable(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    for (auto* g : o->GetComponents<CanvasGroup>())
      if (g->enabled() && !g->interactable) return false;
  return true;
}

void RegisterCanvasGroupTypes() {
  RegisterComponent<CanvasGroup>("CanvasGroup", [](ComponentType<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha);
    t.Field("interactable", &CanvasGroup::interactable);
    t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  });
}

}  // namespace engine
