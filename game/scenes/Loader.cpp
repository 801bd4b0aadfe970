/*
 * Fills in the persistent singletons that do not exist yet when a scene wakes, one by one from the
 * templates set in scene data, and keeps no pointer to what it makes.
 */
#include "game/scenes/Loader.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/FieldTraits.h"
#include "game/scenes/GameManager.h"
#include "game/services/ActiveUtility.h"
#include "game/services/SoundManager.h"
#include "game/ui/AlertManager.h"
#include "game/views/ScreenManager.h"

namespace game {
namespace {

void CreateIfMissing(bool exists, const engine::Template& original, const char* field, const engine::GameObject& loader) {
  if (exists) return;
  // A missing template is logged and skipped, so the singletons after it are still created; the
  // check also guards the dereference of root below.
  if (!original) {
    engine::log::Error("Loader on " + loader.Path() + ": no template in \"" + field + "\"; nothing created");
    return;
  }
  // The new object registers itself: GameManager, for one, claims its slot in Awake.
  engine::Instantiate(*original.root);
}

}  // namespace

void Loader::Awake() {
  CreateIfMissing(GameManager::Instance(), gameManager, "gameManager", gameObject());
  CreateIfMissing(SoundManager::Instance(), soundManager, "soundManager", gameObject());
  CreateIfMissing(ActiveUtility::Instance(), activeUtility, "activeUtility", gameObject());
  CreateIfMissing(ScreenManager::Instance(), screenManager, "screenManager", gameObject());
  CreateIfMissing(AlertManager::Instance(), alertManager, "alertManager", gameObject());
}

void RegisterLoaderTypes() {
  engine::RegisterComponent<Loader>("Loader", [](auto& t) {
    t.Field("gameManager", &Loader::gameManager);
    t.Field("screenManager", &Loader::screenManager);
    t.Field("soundManager", &Loader::soundManager);
    t.Field("activeUtility", &Loader::activeUtility);
    t.Field("alertManager", &Loader::alertManager);
  });
}

}  // namespace game
