/*
 * Measures the row in a first pass over the children, then places them in a second, since the left
 * edge depends on the total width.
 */
#include "game/ui/RowLayout.h"

#include <vector>

#include "engine/scene/FieldTraits.h"

namespace game {
void RowLayout::LateUpdate() {
  std::vector<engine::GameObject*> row;
  float width = 0;
  for (const auto& child : gameObject().children()) {
    if (!child->activeSelf() || child->IsDestroying()) continue;
    width += child->rect.sizeDelta.x + (row.empty() ? 0 : spacing);
    row.push_back(child.get());
  }
  // Widths 100 and 60 with spacing 40 total 200, so left starts at -100; with centred pivots the
  // children land at -50 and 70.
  float left = -width / 2;
  for (engine::GameObject* child : row) {
    engine::RectTransform& r = child->rect;
    r.anchorMin = r.anchorMax = {0.5f, 0.5f};
    r.anchoredPosition = {left + r.sizeDelta.x * r.pivot.x, (r.pivot.y - 0.5f) * r.sizeDelta.y};
    left += r.sizeDelta.x + spacing;
  }
}

void RegisterRowLayoutTypes() {
  engine::RegisterComponent<RowLayout>("RowLayout", [](auto& t) { t.Field("spacing", &RowLayout::spacing); });
}

}  // namespace game
