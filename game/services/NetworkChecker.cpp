/*
 * Turns the platform's current reachability into an alert title and shows it, with an empty
 * message, through whichever popup is live at that moment.
 */
#include "game/services/NetworkChecker.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Registration.h"
#include "game/services/Alerts.h"

namespace game {
namespace {

using engine::platform::Reachability;

// A null title means there is nothing to tell: for Unknown, Check returns before it asks for the
// popup.
const char* TitleOf(Reachability reachability) {
  switch (reachability) {
    case Reachability::NotReachable: return "ネットワークには到達不可";
    case Reachability::ReachableViaCarrierDataNetwork: return "キャリアデータネットワーク経由で到達可能";
    case Reachability::ReachableViaLocalAreaNetwork: return "Wifiまたはケーブル経由で到達可能";
    case Reachability::Unknown: return nullptr;
  }
  return nullptr;
}

}  // namespace

void NetworkChecker::Check() {
  const char* title = TitleOf(engine::platform::Platform::Current().InternetReachability());
  if (!title) return;
  if (Alerts* alerts = Alerts::Live("NetworkChecker")) alerts->ShowAlert(title, "");
}

void RegisterNetworkCheckerTypes() {
  // Scene data finds the method by this string, so it must stay in step with the scenes.
  engine::RegisterComponent<NetworkChecker>("NetworkChecker", [](auto& t) { t.Method("Check", &NetworkChecker::Check); });
}

}  // namespace game
