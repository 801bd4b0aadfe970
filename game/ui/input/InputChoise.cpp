/*
 * Keeps one chosen index in step with the labels and highlights. SetChoises decides which labels
 * are shown, and a label's own active flag then decides whether a tap on it counts. Both paths end
 * in SyncSelectImages, so the highlights follow the index.
 */
#include "game/ui/input/InputChoise.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Text.h"

namespace game {

void InputChoise::SetChoises(const std::vector<std::string>& choises) {
  for (size_t i = 0; i < ChoisesTexts.size(); ++i) {
    engine::Text* label = ChoisesTexts[i].get();
    if (!label) continue;
    const bool shown = i < choises.size();
    label->text = shown ? choises[i] : "";
    label->gameObject().SetActive(shown);
  }
  // Runs after the labels are updated, so a choice whose label has just been hidden is dropped:
  // index 3 with a list of two becomes -1.
  if (!IsChoice(CurrentChoise)) CurrentChoise = -1;
  SyncSelectImages();
}

// False for -1, for an index past the labels, and for a label that is unset or hidden.
bool InputChoise::IsChoice(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= ChoisesTexts.size()) return false;
  const engine::Text* label = ChoisesTexts[index].get();
  return label && label->gameObject().activeSelf();
}

void InputChoise::OnTouchValue(int index) {
  if (!IsChoice(index)) return;
  CurrentChoise = index;
  SyncSelectImages();
  PlaySelectSound();
}

void InputChoise::SyncSelectImages() {
  // An index of -1 matches no image, so all highlights go off.
  for (size_t i = 0; i < SelectImages.size(); ++i)
    if (engine::GameObject* image = SelectImages[i].get()) image->SetActive(static_cast<std::int32_t>(i) == CurrentChoise);
}

std::string InputChoise::CurrentValue() const { return std::to_string(CurrentChoise); }

void InputChoise::InitValues() {
  InputBase::InitValues();
  CurrentChoise = -1;
  // Four empty choices leave the first four labels shown but blank until the caller sets the real
  // ones. The index is cleared first so that the highlights go off too.
  SetChoises(std::vector<std::string>(4));
}

void RegisterInputChoiseTypes() {
  engine::RegisterComponent<InputChoise>("InputChoise", [](auto& t) {
    t.template Base<InputBase>();
    t.Field("SelectImages", &InputChoise::SelectImages);
    t.Field("ChoisesTexts", &InputChoise::ChoisesTexts);
    t.Field("CurrentChoise", &InputChoise::CurrentChoise);
    t.Method("OnTouchValue", &InputChoise::OnTouchValue);
  });
}

}  // namespace game
