#pragma once
// Centres the box collider of its object when it starts (offset (0, 0));
// nothing else is changed. `Aspect` is kept as scene data only.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

class Collider2DResizer : public engine::Component {
 public:
  engine::Vec2 Aspect{9, 16};

  // The box collider on the same object, looked up at each use.
  engine::BoxCollider2D* BoxCollider2D() const;

 protected:
  void Start() override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterCollider2DResizerTypes();

}  // namespace game
