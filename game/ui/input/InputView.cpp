/*
 * Binds the panel references by name for scene data, with the includes supplying the full panel
 * types that the header only declares.
 */
#include "game/ui/input/InputView.h"

#include "engine/scene/Registration.h"
#include "game/ui/input/InputChoise.h"
#include "game/ui/input/InputNumbers.h"
#include "game/ui/input/InputText.h"

namespace game {

void RegisterInputViewTypes() {
  engine::RegisterComponent<InputView>("InputView", [](auto& t) {
    t.Field("InputNumbers", &InputView::InputNumbers);
    t.Field("InputChoise", &InputView::InputChoise);
    t.Field("InputText", &InputView::InputText);
  });
}

}  // namespace game
