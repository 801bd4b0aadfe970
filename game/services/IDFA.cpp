#include "game/services/IDFA.h"

#include "engine/scene/Registry.h"
#include "game/services/ActiveUtility.h"

namespace game {
namespace {

const bool registered = engine::RegisterComponent<IDFA>("IDFA", [](auto&) {});

}  // namespace

void IDFA::Start() {
  if (ActiveUtility* utility = ActiveUtility::Instance()) utility->DelayAction(2, &IDFA::RequestIDFA);
}

void IDFA::RequestIDFA() {}

}  // namespace game
