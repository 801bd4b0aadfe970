// Placeholder until its implementation lands.
#include "game/views/ViewTypes.h"

namespace game {
void RegisterViewTypesTypes() {}
}  // namespace game
