// Placeholder until its implementation lands.
#include "game/views/InterfaceViews.h"

namespace game {
void RegisterInterfaceViewsTypes() {}
}  // namespace game
