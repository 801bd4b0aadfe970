#include "game/services/RotateAnimation.h"

#include <cmath>

#include "engine/scene/FieldTraits.h"

namespace game {
void RotateAnimation::LateUpdate() {
  // A turn about the axis into the screen is clockwise; kept within one
  // turn so that the angle does not lose precision over a long run.
  float& rotation = gameObject().rect.rotation;
  rotation = std::fmod(rotation + (rot ? angle : -angle), 360.f);
}

void RegisterRotateAnimationTypes() {
  engine::RegisterComponent<RotateAnimation>("RotateAnimation", [](auto& t) {
    t.Field("angle", &RotateAnimation::angle);
    t.Field("rot", &RotateAnimation::rot);
  });
}

}  // namespace game
