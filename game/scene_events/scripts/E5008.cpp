/*
 * Supplies the texts, the answer and the digit panel of a lock whose sequence PanelLock runs.
 */
#include "game/scene_events/scripts/E5008.h"

#include "engine/scene/Registration.h"
#include "game/ui/input/InputNumbers.h"

namespace game {

E5008::E5008() : PanelLock("E5008", "3桁の数字を合わせるようだ", "tg0002", "472", "tg0003", "tg0004") {}

void E5008::Ask(InputBase::AnswerCallback answer) {
  // The count 3 fits the default answer "472"; CorrectValue can be changed in scene data, this
  // count cannot.
  if (InputNumbers* panel = OpenPanel(&InputView::InputNumbers, Title, std::move(answer))) panel->SetInputCount(3);
}

void RegisterE5008Types() {
  engine::RegisterComponent<E5008>("E5008", [](auto& t) {
    t.template Base<EventOriginal>();
    AddPanelLockFields(t);
  });
}

}  // namespace game
