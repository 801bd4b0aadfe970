#pragma once
// The settings panel of the main scene, opened from the menu over the room:
// sound effects on or off (a pair of toggles whose objects are named "on"
// and "off"), the music volume (a slider, heard at once while it moves),
// ads allowed or not (a second on/off pair), the text speed (one toggle per
// speed, named as the speed is saved: "Slow", "Normal", "Fast", "Instant"),
// a close button and a button
// back to the title. The values come from the Settings table when the panel
// first starts and are saved to it.
//
// Changes while player input is blocked move the widgets but apply
// nothing. A toggle list without a toggle named "on" keeps the saved value,
// with an error naming the panel and the list.

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace game {

class SettingsView : public engine::Component {
 public:
  // Sound effects: the toggles named "on" and "off".
  std::vector<engine::Ref<engine::Toggle>> Toggles;
  // The music volume; its range is set in scene data.
  engine::Ref<engine::Slider> Slider;
  // Ads: the toggles named "on" and "off"; may be left empty.
  std::vector<engine::Ref<engine::Toggle>> AdsToggles;
  // The text speed: one toggle per speed; may be left empty.
  std::vector<engine::Ref<engine::Toggle>> TextSpeedToggles;

  // Called by the menu: shows the panel over the current view.
  void Open();
  // Bound to the panel's buttons and widgets in scene data (both toggle
  // pairs and the speed toggles call onToggleSwitch).
  void onClickTitle();
  void onClickClose();
  void onToggleSwitch();
  void onSliderValueChange();

 protected:
  void Start() override;

 private:
  void SaveSettings();
  // Takes the sound, ads and text speed toggles into the settings record.
  void ReadToggles();
  void Save();
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterSettingsViewTypes();

}  // namespace game
