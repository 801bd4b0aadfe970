/*
 * Flattens the world's active objects into one list: roots by sorting order, each followed by its
 * subtree, parents before children.
 */
#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/scene/FieldTraits.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

void Collect(GameObject& object, std::vector<GameObject*>& out) {
  // Leaves out the whole subtree, since nothing below an inactive object is active.
  if (!object.activeInHierarchy()) return;
  out.push_back(&object);
  for (auto& child : object.children()) Collect(*child, out);
}

int SortingOrder(const GameObject& root) {
  auto* canvas = root.GetComponent<Canvas>();
  return canvas ? canvas->sortingOrder : 0;
}

}  // namespace

std::vector<GameObject*> ObjectsInDrawOrder(const World& world) {
  std::vector<GameObject*> roots;
  for (auto& r : world.Roots()) roots.push_back(r.get());
  // Stability keeps ties in root order: A, B, C with orders 1, 0, 0 become B, C, A.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const GameObject* a, const GameObject* b) { return SortingOrder(*a) < SortingOrder(*b); });
  std::vector<GameObject*> out;
  for (GameObject* r : roots) Collect(*r, out);
  return out;
}

void RegisterDrawOrderTypes() {
  RegisterComponent<Canvas>("Canvas", [](ComponentType<Canvas>& t) {
    t.Field("sortingOrder", &Canvas::sortingOrder);
  });
}

}  // namespace engine
