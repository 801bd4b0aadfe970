/*
 * Keeps the one popup reachable and turns alert requests into calls on it. Registration gives
 * Alerts a lookup that yields the manager when its Popup is set, so services need not know this
 * class. Update polls for a failed save and reports it through the same popup, without taking that
 * popup from an alert already on screen.
 */
#include "game/ui/AlertManager.h"

#include "engine/core/Log.h"
#include "engine/scene/FieldTraits.h"
#include "game/data/Progress.h"
#include "game/scenes/PlayerInput.h"
#include "game/services/PersistentSingleton.h"

namespace game {
AlertManager* AlertManager::Instance() { return PersistentSingleton<AlertManager>::Get(); }

Popup* AlertManager::LivePopup(const std::string& user) {
  return Alerts::Live(user) ? Instance()->Popup.get() : nullptr;
}

void AlertManager::CloseOpenPopup() {
  AlertManager* manager = Instance();
  if (!manager || !manager->Popup || !manager->Popup->gameObject().activeSelf()) return;
  engine::log::Info("AlertManager: the open popup is closed as the scene is left");
  manager->Popup->Close();
}

void AlertManager::ShowAlert(const std::string& title, const std::string& message, std::vector<AlertButton> buttons) {
  if (!Popup) return;
  if (buttons.empty()) return Popup->ShowAlert(title, message);
  std::vector<PopupButtonParams> params;
  for (AlertButton& button : buttons) params.push_back({std::move(button.title), std::move(button.onClick)});
  Popup->ShowAlert(title, message, std::move(params));
}

void AlertManager::CloseAlert() {
  if (Popup) Popup->Close();
}

void AlertManager::Awake() { PersistentSingleton<AlertManager>::Claim(*this); }

void AlertManager::Update() {
  // These checks come before TakeSaveFailureNotice, because taking the notice uses it up. In a
  // frame with another alert open or input blocked it stays untaken and is tried again next frame.
  if (!Popup || Popup->gameObject().activeSelf() || !PlayerInputEnabled()) return;
  if (Progress::TakeSaveFailureNotice()) Popup->ShowAlert(kSaveFailedTitle, kSaveFailedMessage);
}

void RegisterAlertManagerTypes() {
  Alerts::Provide([]() -> Alerts* {
    AlertManager* manager = AlertManager::Instance();
    return manager && manager->Popup ? manager : nullptr;
  });
  engine::RegisterComponent<AlertManager>("AlertManager", [](auto& t) { t.Field("Popup", &AlertManager::Popup); });
}

}  // namespace game
