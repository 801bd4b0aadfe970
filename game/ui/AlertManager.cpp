#include "game/ui/AlertManager.h"

#include "engine/core/Log.h"
#include "engine/scene/FieldTraits.h"
#include "game/data/Progress.h"
#include "game/scenes/PlayerInput.h"
#include "game/services/PersistentSingleton.h"

namespace game {
AlertManager* AlertManager::Instance() { return PersistentSingleton<AlertManager>::Get(); }

Popup* AlertManager::LivePopup(const std::string& user) {
  AlertManager* manager = Instance();
  if (!manager || !manager->Popup) {
    engine::log::Error(user + ": no popup to show (the AlertManager is missing)");
    return nullptr;
  }
  return manager->Popup.get();
}

void AlertManager::CloseOpenPopup() {
  AlertManager* manager = Instance();
  if (!manager || !manager->Popup || !manager->Popup->gameObject().activeSelf()) return;
  engine::log::Info("AlertManager: the open popup is closed as the scene is left");
  manager->Popup->Close();
}

void AlertManager::Awake() { PersistentSingleton<AlertManager>::Claim(*this); }

void AlertManager::Update() {
  if (!Popup || Popup->gameObject().activeSelf() || !PlayerInputEnabled()) return;
  if (Progress::TakeSaveFailureNotice()) Popup->ShowAlert(kSaveFailedTitle, kSaveFailedMessage);
}

void RegisterAlertManagerTypes() {
  engine::RegisterComponent<AlertManager>("AlertManager", [](auto& t) { t.Field("Popup", &AlertManager::Popup); });
}

}  // namespace game
