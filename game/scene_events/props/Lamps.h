#pragma once
// Four lamp images that blink by a fixed programme until the event "e9016"
// is done. Lamp i first starts after 0.5, 0.75, 1.25 and 1.75 s, flashes 3,
// 8, 5 and 2 times (0.25 s lit in its colour, 0.25 s unlit in DefaultColor)
// and rests 2 s before its next cycle. At the start of a cycle each lamp
// checks the event on its own: once it is done the lamp's image object is
// hidden for good, so the lamps go dark one by one at their next cycle.
//
// The timing runs on ActiveUtility's delays and loops, which outlive the
// component: the pending actions hold only the shared blink state, and the
// component marks it destroyed when it goes, after which they do nothing.
// A lamp without an image or colour is skipped (logged).

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "game/scene_events/InstanceState.h"

namespace game {

// The blink state shared by the component and its pending actions.
struct LampsBlinkState;

class Lamps : public engine::Component {
 public:
  // The lit colour of each lamp, by lamp index.
  std::vector<engine::Color> Colors;
  // The lamp images, by lamp index.
  std::vector<engine::Ref<engine::Image>> Images;
  // The unlit colour.
  engine::Color DefaultColor = engine::Color::White();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  InstanceState<std::shared_ptr<LampsBlinkState>> blink_;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterLampsTypes();

}  // namespace game
