/*
 * Runs each lamp as its own chain of timed actions: Start delays the first StartBlink, which loops
 * the flashes, and the end of that loop delays a restart that calls StartBlink again. All the
 * chains share one LampsBlinkState through a shared_ptr. OnDestroy sets its destroyed flag, which
 * the actions test before they touch a lamp.
 */
#include "game/scene_events/props/Lamps.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/events/EventController.h"
#include "game/scene_events/ComponentDescription.h"
#include "game/services/ActiveUtility.h"

namespace game {

// Holds its own copies of the image references and colours, so the timed actions need no pointer
// to the component.
struct LampsBlinkState {
  struct Lamp {
    engine::Ref<engine::Image> image;
    engine::Color color;
    bool lit = false;
  };
  std::vector<Lamp> lamps;  // by lamp index
  engine::Color defaultColor;
  bool destroyed = false;  // set when the component is destroyed
};

namespace {

using State = std::shared_ptr<LampsBlinkState>;

struct LampProgramme {
  float firstStart;  // seconds after the component's start
  int flashes;       // per cycle
};
constexpr std::array<LampProgramme, 4> kProgramme{{{0.5f, 3}, {0.75f, 8}, {1.25f, 5}, {1.75f, 2}}};
constexpr float kFlashHalf = 0.25f;  // lit, then unlit, for this long
constexpr float kCyclePause = 2.0f;  // after a cycle
constexpr const char* kEndEvent = "e9016";

void SetColor(LampsBlinkState::Lamp& lamp, engine::Color color) {
  if (lamp.image) lamp.image->color = color;
}

// One cycle of the lamp, then a pause and the next; or, once the end event
// is done, the lamp hidden for good.
void StartBlink(const State& state, size_t index, int count, float delay) {
  if (state->destroyed) return;
  LampsBlinkState::Lamp& lamp = state->lamps[index];
  // Returning without scheduling anything ends this lamp's chain; the other lamps go on until
  // their own next check.
  if (EventController::IsDone(kEndEvent)) {
    if (lamp.image) lamp.image->gameObject().SetActive(false);
    return;
  }
  ActiveUtility* utility = ActiveUtility::Instance();
  if (!utility) return;
  // Each step flips the lamp. With count 3 the six steps run lit, unlit, lit, unlit, lit, unlit.
  auto flash = [state, index] {
    if (state->destroyed) return;
    LampsBlinkState::Lamp& l = state->lamps[index];
    l.lit = !l.lit;
    SetColor(l, l.lit ? l.color : state->defaultColor);
  };
  auto restart = [state, index, count, delay] {
    if (state->destroyed) return;
    LampsBlinkState::Lamp& l = state->lamps[index];
    // Puts the lamp back to unlit before the next cycle, so that its first flip always lights it.
    SetColor(l, state->defaultColor);
    l.lit = false;
    StartBlink(state, index, count, delay);
  };
  // 2 x count steps 0.25 s apart, starting unlit: count flashes, ending unlit.
  utility->LoopAction(2 * count - 1, kFlashHalf, flash, [delay, restart] {
    // The utility is looked up again because the one that ran the loop may be gone by now; without
    // one the chain ends here.
    if (ActiveUtility* later = ActiveUtility::Instance()) later->DelayAction(delay, restart);
  });
}

}  // namespace

void Lamps::Start() {
  ActiveUtility* utility = ActiveUtility::Instance();
  if (!utility) {
    engine::log::Error(DescribeComponent(*this) + ": no ActiveUtility to time the lamps; they do not blink");
    return;
  }
  auto state = std::make_shared<LampsBlinkState>();
  state->defaultColor = DefaultColor;
  // Sized for the whole programme up front, so an index stays valid even when an earlier lamp is
  // skipped, and references into the vector hold because it is not resized again.
  state->lamps.resize(kProgramme.size());
  blink_.value = state;
  for (size_t i = 0; i < kProgramme.size(); ++i) {
    // With three images and four colours, lamp 3 is logged and gets no chain, while lamps 0 to 2
    // blink.
    if (i >= Images.size() || i >= Colors.size() || !Images[i]) {
      engine::log::Error(DescribeComponent(*this) + ": lamp " + std::to_string(i) +
                         " has no image or no colour in Images / Colors; it is skipped");
      continue;
    }
    state->lamps[i] = {Images[i], Colors[i]};
    const LampProgramme p = kProgramme[i];
    utility->DelayAction(p.firstStart, [state, i, p] { StartBlink(state, i, p.flashes, kCyclePause); });
  }
}

void Lamps::OnDestroy() {
  // The state is null when Start did not run or found no ActiveUtility.
  if (blink_.value) blink_.value->destroyed = true;
}

void RegisterLampsTypes() {
  engine::RegisterComponent<Lamps>("Lamps", [](auto& t) {
    t.Field("Colors", &Lamps::Colors);
    t.Field("Images", &Lamps::Images);
    t.Field("DefaultColor", &Lamps::DefaultColor);
  });
}

}  // namespace game
