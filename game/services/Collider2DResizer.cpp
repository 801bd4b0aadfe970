/*
 * Resets the offset of the sibling BoxCollider2D to zero at start and leaves its other properties
 * as the scene data set them.
 */
#include "game/services/Collider2DResizer.h"

#include <stdexcept>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/FieldTraits.h"

namespace game {
engine::BoxCollider2D* Collider2DResizer::BoxCollider2D() const { return GetComponent<engine::BoxCollider2D>(); }

void Collider2DResizer::Start() {
  engine::BoxCollider2D* box = BoxCollider2D();
  // Checked before the dereference below, so a missing collider ends in an error naming the
  // object's path.
  if (!box) throw std::logic_error("Collider2DResizer on " + gameObject().Path() + ": no BoxCollider2D to centre");
  box->offset = {0, 0};
}

void RegisterCollider2DResizerTypes() {
  engine::RegisterComponent<Collider2DResizer>(
      "Collider2DResizer", [](auto& t) { t.Field("Aspect", &Collider2DResizer::Aspect); });
}

}  // namespace game
