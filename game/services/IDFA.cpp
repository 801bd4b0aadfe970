/*
 * Schedules an empty static callback through ActiveUtility at start; without a live instance
 * nothing is scheduled.
 */
#include "game/services/IDFA.h"

#include "engine/scene/Registration.h"
#include "game/services/ActiveUtility.h"

namespace game {
void IDFA::Start() {
  if (ActiveUtility* utility = ActiveUtility::Instance()) utility->DelayAction(2, &IDFA::RequestIDFA);
}

void IDFA::RequestIDFA() {}

void RegisterIDFATypes() {
  engine::RegisterComponent<IDFA>("IDFA", [](auto&) {});
}

}  // namespace game
