#include "game/scene_events/ItemEventDetector.h"

#include "engine/scene/Registration.h"

namespace game {

void RegisterItemEventDetectorTypes() {
  engine::RegisterComponent<ItemEventDetector>("ItemEventDetector", [](auto& t) { t.template Base<EventDetector>(); });
}

}  // namespace game
