#include "game/services/NetworkChecker.h"

#include "engine/scene/Registration.h"
#include "game/services/NetworkReachability.h"
#include "game/ui/AlertManager.h"

namespace game {
namespace {

const char* TitleOf(NetworkReachability reachability) {
  switch (reachability) {
    case NetworkReachability::NotReachable: return "ネットワークには到達不可";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "キャリアデータネットワーク経由で到達可能";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "Wifiまたはケーブル経由で到達可能";
  }
  return nullptr;
}

}  // namespace

void NetworkChecker::Check() {
  const char* title = TitleOf(InternetReachability());
  if (!title) return;
  if (Popup* popup = AlertManager::LivePopup("NetworkChecker")) popup->ShowAlert(title, "");
}

void RegisterNetworkCheckerTypes() {
  engine::RegisterComponent<NetworkChecker>("NetworkChecker", [](auto& t) { t.Method("Check", &NetworkChecker::Check); });
}

}  // namespace game
