/*
 * Maps the progress between two keys to the share of the change applied, and registers the curve
 * names used in scene data.
 */
#include "engine/anim/Easing.h"

#include <algorithm>

#include "engine/scene/Registration.h"

namespace engine {

float Ease(Easing easing, float u) {
  u = std::clamp(u, 0.f, 1.f);
  switch (easing) {
    case Easing::Linear: return u;
    case Easing::EaseIn: return u * u;
    case Easing::EaseOut: return 1 - (1 - u) * (1 - u);
    // Both halves give 0.5 at u = 0.5, so the curve has no jump there; u = 0.75 gives 1 - 2 *
    // 0.0625 = 0.875.
    case Easing::EaseInOut: return u < 0.5f ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
    case Easing::Constant: return u < 1 ? 0.f : 1.f;
  }
  return u;
}

void RegisterEasingTypes() {
  RegisterEnum<Easing>("Easing", {{"linear", Easing::Linear},
                                                               {"easeIn", Easing::EaseIn},
                                                               {"easeOut", Easing::EaseOut},
                                                               {"easeInOut", Easing::EaseInOut},
                                                               {"constant", Easing::Constant}});
}

}  // namespace engine
