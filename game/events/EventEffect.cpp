/*
 * Plays a small effect around a caller's action by combining the timed steps of EffectSteps. The
 * callbacks are moved into the step that will run them, so they live as long as the wait does, and
 * a failing action does not keep the finish from running.
 */
#include "game/events/EventEffect.h"

#include <string>

#include "game/events/EffectSteps.h"

namespace game {
namespace {

constexpr float kWaitSeconds = 0.75f;
constexpr float kDisabledSeconds = 1.0f;
constexpr float kFadeOutDelay = 0.3f;
const std::string kWho = "EventEffect";

// The action, then the finish, each on its own.
EffectCallback ActionThenFinish(EffectCallback eventAction, EffectCallback onFinish) {
  // Two separate guards: if the action throws, that is logged and the finish still runs.
  return [eventAction = std::move(eventAction), onFinish = std::move(onFinish)] {
    RunGuarded(kWho, "the action", eventAction);
    RunGuarded(kWho, "the finish", onFinish);
  };
}

}  // namespace

void EventEffect::EffectWithAction(EventEffectType type, Callback eventAction, Callback onFinish) {
  switch (type) {
    case EventEffectType::None:
      ActionThenFinish(std::move(eventAction), std::move(onFinish))();
      return;
    case EventEffectType::Wait:
      AfterSeconds(kWho, kWaitSeconds, ActionThenFinish(std::move(eventAction), std::move(onFinish)));
      return;
    case EventEffectType::DisableInterfaces:
      // The action comes 1.75 s after the call: 0.75 s of waiting, then 1.0 s with the interface
      // disabled.
      AfterSeconds(kWho, kWaitSeconds, [then = ActionThenFinish(std::move(eventAction), std::move(onFinish))] {
        DisableInterfaceFor(kWho, kDisabledSeconds, then);
      });
      return;
    case EventEffectType::FadeOut:
      // The callbacks stay separate here, because the action belongs to the covered moment and the
      // finish to the time after uncovering.
      AfterSeconds(kWho, kFadeOutDelay, [eventAction = std::move(eventAction), onFinish = std::move(onFinish)] {
        CoverScreen(kWho, eventAction, onFinish);
      });
      return;
  }
}

}  // namespace game
