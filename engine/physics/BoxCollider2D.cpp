/*
 * Tests points against a box collider by moving the point into the object's local rectangle, where
 * the box is axis-aligned whatever the object's rotation.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/canvas/CanvasGeometry.h"
#include "engine/scene/FieldTraits.h"

namespace engine {
namespace {

struct LocalBox {
  Vec2 centre;  // in the object's unrotated, unscaled local rectangle
  Vec2 half;
};

LocalBox BoxOf(const BoxCollider2D& c, const CanvasGeometry& g) {
  // For a 100 x 40 rectangle with size (0, 0) and offset (10, 0), the centre is (60, 20) and the
  // half size (50, 20).
  Vec2 size = c.size == Vec2{} ? g.size : c.size;
  return {g.size * 0.5f + c.offset, size * 0.5f};
}

}  // namespace

bool BoxCollider2D::OverlapPoint(Vec2 canvasPoint) const {
  CanvasGeometry g = ComputeGeometry(gameObject());
  LocalBox box = BoxOf(*this, g);
  Vec2 d = CanvasToLocal(g, canvasPoint) - box.centre;
  // Edges count as inside, and a negative size covers the same area as its positive counterpart.
  return std::abs(d.x) <= std::abs(box.half.x) && std::abs(d.y) <= std::abs(box.half.y);
}

void RegisterBoxCollider2DTypes() {
  RegisterComponent<BoxCollider2D>("BoxCollider2D", [](ComponentType<BoxCollider2D>& t) {
    t.Field("size", &BoxCollider2D::size);
    t.Field("offset", &BoxCollider2D::offset);
  });
}

}  // namespace engine
