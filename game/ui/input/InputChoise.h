#pragma once
// The choice panel: up to one label per choice, a highlight on the chosen
// one. The answer is the chosen index as decimal text, "-1" for none.

#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/input/InputBase.h"

namespace game {

class InputChoise : public InputBase {
 public:
  // One selection highlight per label.
  std::vector<engine::Ref<engine::GameObject>> SelectImages;
  std::vector<engine::Ref<engine::Text>> ChoisesTexts;
  std::int32_t CurrentChoise = -1;

  // Label i shows choises[i]; labels beyond the list are blanked and hidden
  // and cannot be chosen.
  void SetChoises(const std::vector<std::string>& choises);
  // Chooses label `index`; an index outside the shown labels is ignored.
  void OnTouchValue(int index);

  std::string CurrentValue() const override;
  void InitValues() override;

 private:
  bool IsChoice(int index) const;
  void SyncSelectImages();
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterInputChoiseTypes();

}  // namespace game
