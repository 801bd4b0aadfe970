#pragma once
// The simulated full-screen ad (Prefabs/AdOverlay): "広告" with a countdown
// and a close button, in front of everything; its full-screen shade takes
// every pointer event until it is closed. When the countdown ends a rewarded
// ad has earned its reward; until then it says how long that takes and that
// closing it before gives none. Closed by its button, by the ad being destroyed,
// or with its scene: `onClosed` comes once in each case.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

class SimulatedAdOverlay : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // Scene data.
  engine::Ref<engine::Text> CountdownText;
  // A rewarded ad's warning while it counts down; may be left empty.
  engine::Ref<engine::Text> NoticeText;
  float Seconds = 3;

  // Set by the provider when it shows the overlay.
  bool rewarded = false;
  Callback onCountdownEnd;
  Callback onClosed;

  // Bound to the close button.
  void Close();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowRemaining();
  void NotifyClosed();

  float remaining_ = 0;
  bool countdownEnded_ = false;
  bool closed_ = false;
};

void RegisterSimulatedAdOverlayTypes();

}  // namespace game
