#pragma once
// Owner of the game's one popup; every user reaches it through
// AlertManager::Instance()->Popup, services through Alerts. A persistent
// singleton. It also tells the player, once per session, that progress could
// not be saved: at the first frame in which no other alert is shown and the
// player may act.

#include <string>

#include "engine/core/Component.h"
#include "game/services/Alerts.h"
#include "game/ui/Popup.h"

namespace game {

class AlertManager : public engine::Component, public Alerts {
 public:
  static AlertManager* Instance();

  engine::Ref<game::Popup> Popup;

  // The live popup, or nullptr with an error logged that names `user`.
  static game::Popup* LivePopup(const std::string& user);

  // Closes the popup if it is open (raising its onClose). Called when a
  // scene is left: an alert belongs to the scene it was opened in, and one
  // carried into the next scene would block it with a stale question.
  static void CloseOpenPopup();

  void ShowAlert(const std::string& title, const std::string& message, std::vector<AlertButton> buttons = {}) override;
  void CloseAlert() override;

  static constexpr const char* kSaveFailedTitle = "保存失敗";
  static constexpr const char* kSaveFailedMessage = "データを保存できませんでした。\\n空き容量を確認してください。";

 protected:
  void Awake() override;
  void Update() override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterAlertManagerTypes();

}  // namespace game
