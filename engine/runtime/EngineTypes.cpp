/*
 * Gathers the registration calls of the engine's modules in one function, so that start-up needs a
 * single call. A new module with types of its own has to be added to the list.
 */
#include "engine/runtime/EngineTypes.h"

#include <mutex>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Easing.h"
#include "engine/assets/AssetLoaders.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TransitionEffect.h"

namespace engine {

void RegisterEngineTypes() {
  static std::once_flag once;
  // Threads that arrive during the first call wait until it finishes, so none returns with the
  // types half registered. If a registration throws, the flag stays unset and the next call runs
  // the whole list again.
  std::call_once(once, [] {
    RegisterAnimationStateTypes();
    RegisterAnimatorTypes();
    RegisterEasingTypes();
    RegisterSpriteAssetTypes();
    RegisterTemplateAssetTypes();
    RegisterAudioSourceTypes();
    RegisterBoxCollider2DTypes();
    RegisterCameraTypes();
    RegisterButtonTypes();
    RegisterCanvasGroupTypes();
    RegisterDrawOrderTypes();
    RegisterGraphicTypes();
    RegisterImageTypes();
    RegisterSelectableTypes();
    RegisterSliderTypes();
    RegisterTextTypes();
    RegisterToggleTypes();
    RegisterTransitionEffectTypes();
  });
}

}  // namespace engine
