/*
 * Supplies the texts, the answer and the letter panel of a lock whose sequence PanelLock runs.
 */
#include "game/scene_events/scripts/E8001.h"

#include "engine/scene/Registration.h"
#include "game/ui/input/InputText.h"

namespace game {

E8001::E8001() : PanelLock("E8001", "ウインドマックスのブランドは？", "tg6081", "WIND", "tg6082", "tg6083") {}

void E8001::Ask(InputBase::AnswerCallback answer) {
  if (InputText* panel = OpenPanel(&InputView::InputText, Title, std::move(answer))) panel->Setup(4, InputText::CharacterType::Alphabet);
}

void RegisterE8001Types() {
  engine::RegisterComponent<E8001>("E8001", [](auto& t) {
    // The registered base is EventOriginal, so the fields declared in PanelLock have to be added
    // separately by AddPanelLockFields.
    t.template Base<EventOriginal>();
    AddPanelLockFields(t);
  });
}

}  // namespace game
