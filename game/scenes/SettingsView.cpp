/*
 * Moves the settings between the panel's widgets and the shared Settings record. Start fills the
 * widgets from the record without calling their listeners. A toggle change is written to the
 * record and saved at once, while a slider change only reaches the sound manager and is recorded
 * when the player closes the panel or leaves for the title. Every save ends in Save, which reports
 * the change to Progress and reapplies the ads preference.
 */
#include "game/scenes/SettingsView.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/data/Progress.h"
#include "game/data/SettingsCsv.h"
#include "game/scenes/AdsPreference.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/PlayerInput.h"
#include "game/services/SoundManager.h"
#include "game/text/TextSpeed.h"
#include "game/views/BaseView.h"
#include "game/views/ViewController.h"

namespace game {
namespace {

using Toggles = std::vector<engine::Ref<engine::Toggle>>;

// Null without a view controller as well as without a current view; callers then skip the move.
BaseView* CurrentView() {
  ViewController* views = ViewController::Instance();
  return views ? views->CurrentView.get() : nullptr;
}

void PlaySelect() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundType::Select);
}

// Sets the "on" toggle to `on` and the "off" toggle to the opposite,
// without calling their listeners.
void ShowPair(const Toggles& toggles, bool on) {
  // Toggles are told apart by object name alone, so their order in the list does not matter. With
  // listeners called, showing the saved state would itself set off a save.
  for (const auto& toggle : toggles) {
    if (!toggle) continue;
    const std::string& name = toggle->gameObject().name;
    if (name == "on") toggle->SetIsOnWithoutNotify(on);
    else if (name == "off") toggle->SetIsOnWithoutNotify(!on);
  }
}

// The state of the first toggle named "on"; nothing when there is none.
std::optional<bool> OnState(const Toggles& toggles) {
  // Only the "on" toggle is read. An empty result means it was not found, which differs from
  // false, meaning it is switched off.
  for (const auto& toggle : toggles)
    if (toggle && toggle->gameObject().name == "on") return toggle->isOn;
  return std::nullopt;
}

// The speed toggle of the saved speed is on, the others off.
void ShowSpeed(const Toggles& toggles, const std::string& speed) {
  // A saved speed that matches no toggle leaves them all off; ChosenSpeed then finds nothing and
  // the saved value is kept.
  for (const auto& toggle : toggles)
    if (toggle) toggle->SetIsOnWithoutNotify(toggle->gameObject().name == speed);
}

// The name of the speed toggle that is on, when it names a speed.
std::optional<std::string> ChosenSpeed(const Toggles& toggles) {
  // The first match in list order wins. A toggle that is on but not named after a speed is passed
  // over.
  for (const auto& toggle : toggles) {
    if (!toggle || !toggle->isOn) continue;
    for (std::string_view name : kTextSpeedNames)
      if (toggle->gameObject().name == name) return std::string(name);
  }
  return std::nullopt;
}

}  // namespace

void SettingsView::Start() {
  const auto settings = SettingsCsv::GetCsv().Settings();
  if (Slider) Slider->SetValueWithoutNotify(settings->MusicVolume);
  else engine::log::Error("SettingsView " + gameObject().Path() + ": no Slider in scene data");
  ShowPair(Toggles, settings->SoundEffect);
  ShowPair(AdsToggles, settings->Ads);
  ShowSpeed(TextSpeedToggles, settings->TextSpeed);
}

void SettingsView::Open() {
  gameObject().SetActive(true);
  // Paired with the Forward in onClickClose: the view steps back while the panel lies over it.
  if (BaseView* view = CurrentView()) view->Backward();
}

void SettingsView::onClickClose() {
  if (!PlayerInputEnabled()) return;
  PlaySelect();
  // Hiding the panel does not disturb the save that follows, which reads the widgets' own values.
  gameObject().SetActive(false);
  SaveSettings();
  if (BaseView* view = CurrentView()) view->Forward();
}

void SettingsView::onClickTitle() {
  if (!PlayerInputEnabled()) return;
  PlaySelect();
  // Saved first, so that a load that fails loses no setting.
  SaveSettings();
  if (GameManager* manager = GameManager::Instance()) manager->LoadScene("TitleScene", 2, 2);
  else engine::log::Error("SettingsView " + gameObject().Path() + ": no GameManager; the title is not loaded");
}

void SettingsView::onToggleSwitch() {
  if (!PlayerInputEnabled()) return;
  // The slider is not read here, so a toggle change saves the record with the volume it had
  // before.
  ReadToggles();
  Save();
}

void SettingsView::onSliderValueChange() {
  if (!PlayerInputEnabled() || !Slider) return;
  // Only the sound that is playing changes here. Writing the record is left to SaveSettings, so
  // dragging the slider does not save at every step.
  if (SoundManager* sound = SoundManager::Instance()) sound->SetMusicVolume(Slider->value);
}

void SettingsView::SaveSettings() {
  // Without a slider the recorded volume stays as it was, and the toggles are still saved.
  if (Slider) SettingsCsv::GetCsv().Settings()->MusicVolume = Slider->value;
  ReadToggles();
  Save();
}

void SettingsView::ReadToggles() {
  const auto settings = SettingsCsv::GetCsv().Settings();
  // The condition tests whether a toggle was found, not its state: a toggle that is off gives a
  // present false, and false is stored.
  if (const auto on = OnState(Toggles)) settings->SoundEffect = *on;
  else engine::log::Error("SettingsView " + gameObject().Path() + ": Toggles has no toggle named \"on\"; the sound effect setting is kept");
  if (const auto speed = ChosenSpeed(TextSpeedToggles)) settings->TextSpeed = *speed;
  // An empty ads list is allowed and is no error. This return must stay after the sound and speed
  // reads, or they would be skipped too.
  if (AdsToggles.empty()) return;
  if (const auto on = OnState(AdsToggles)) settings->Ads = *on;
  else engine::log::Error("SettingsView " + gameObject().Path() + ": AdsToggles has no toggle named \"on\"; the ads setting is kept");
}

void SettingsView::Save() {
  Progress::Instance().SettingsChanged();
  // Runs on every save, even when only the sound or the speed changed.
  ReapplyAdsPreference();
}

void RegisterSettingsViewTypes() {
  // Widgets in scene data are bound to the handlers by these strings, so they must match the data
  // exactly.
  engine::RegisterComponent<SettingsView>("SettingsView", [](auto& t) {
    t.Field("Toggles", &SettingsView::Toggles);
    t.Field("Slider", &SettingsView::Slider);
    t.Field("AdsToggles", &SettingsView::AdsToggles);
    t.Field("TextSpeedToggles", &SettingsView::TextSpeedToggles);
    t.Method("Open", &SettingsView::Open);
    t.Method("onClickTitle", &SettingsView::onClickTitle);
    t.Method("onClickClose", &SettingsView::onClickClose);
    t.Method("onToggleSwitch", &SettingsView::onToggleSwitch);
    t.Method("onSliderValueChange", &SettingsView::onSliderValueChange);
  });
}

}  // namespace game
