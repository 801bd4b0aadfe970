/*
 * Runs the countdown frame by frame and reports its end and the close through two callbacks. Close
 * and OnDestroy meet in NotifyClosed, where closed_ lets only the first one through.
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
  if (onCountdownEnd) onCountdownEnd();
}

void SimulatedAdOverlay::ShowRemaining() {
  // Rounded up: 2.4 s left reads as 3, and 0.2 s as 1.
  if (CountdownText) CountdownText->text = "あと" + std::to_string(static_cast<int>(std::ceil(remaining_))) + "秒";
}

void SimulatedAdOverlay::Close() {
  if (closed_) return;
  // Reports before destroying; the OnDestroy that follows finds closed_ set.
  NotifyClosed();
  engine::Destroy(&gameObject());
}

void SimulatedAdOverlay::OnDestroy() { NotifyClosed(); }

void SimulatedAdOverlay::NotifyClosed() {
  if (closed_) return;
  // Set before the callback, which may itself lead back here.
  closed_ = true;
  if (onClosed) onClosed();
}

void RegisterSimulatedAdOverlayTypes() {
  engine::RegisterComponent<SimulatedAdOverlay>("SimulatedAdOverlay", [](auto& t) {
    t.Field("CountdownText", &SimulatedAdOverlay::CountdownText);
    t.Field("Seconds", &SimulatedAdOverlay::Seconds);
    t.Method("Close", &SimulatedAdOverlay::Close);
  });
}

}  // namespace game
