/*
 * Runs the countdown of a simulated full-screen ad and reports its end and its closing. Awake
 * fills the time, Update takes each frame's share off and fires onCountdownEnd once at zero. Close
 * and OnDestroy both go through NotifyClosed, where closed_ lets only the first report.
 */
#include "game/services/ads/SimulatedAdOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Text.h"

namespace game {

void SimulatedAdOverlay::Awake() {
  remaining_ = Seconds;
  ShowRemaining();
}

void SimulatedAdOverlay::Update() {
  if (countdownEnded_) return;
  remaining_ -= engine::Time::deltaTime();
  if (remaining_ > 0) {
    ShowRemaining();
    return;
  }
  countdownEnded_ = true;
  if (CountdownText) CountdownText->text = rewarded ? "報酬を獲得しました" : "広告は閉じられます";
  if (NoticeText) NoticeText->text = "";
  if (onCountdownEnd) onCountdownEnd();
}

void SimulatedAdOverlay::ShowRemaining() {
  // Rounded up, so 2.1 seconds left reads as 3 and the countdown never shows 0.
  const std::string seconds = "あと" + std::to_string(static_cast<int>(std::ceil(remaining_))) + "秒";
  if (CountdownText) CountdownText->text = rewarded ? seconds + "で報酬を獲得" : seconds;
  if (NoticeText) NoticeText->text = rewarded ? "いま閉じると報酬はもらえません" : "";
}

void SimulatedAdOverlay::Close() {
  if (closed_) return;
  NotifyClosed();
  engine::Destroy(&gameObject());
}

void SimulatedAdOverlay::OnDestroy() { NotifyClosed(); }

void SimulatedAdOverlay::NotifyClosed() {
  if (closed_) return;
  // Set before the callback, so neither the OnDestroy that follows Close nor a Close from inside
  // onClosed reports again.
  closed_ = true;
  if (onClosed) onClosed();
}

void RegisterSimulatedAdOverlayTypes() {
  engine::RegisterComponent<SimulatedAdOverlay>("SimulatedAdOverlay", [](auto& t) {
    t.Field("CountdownText", &SimulatedAdOverlay::CountdownText);
    t.Field("NoticeText", &SimulatedAdOverlay::NoticeText);
    t.Field("Seconds", &SimulatedAdOverlay::Seconds);
    t.Method("Close", &SimulatedAdOverlay::Close);
  });
}

}  // namespace game
