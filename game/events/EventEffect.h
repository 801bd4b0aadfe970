#pragma once
// Plays an effect chosen by EventEffectType around an action:
//   None               the action, then onFinish, at once
//   Wait               after 0.75 s, the action, then onFinish
//   DisableInterfaces  after 0.75 s the whole interface is disabled; 1.0 s
//                      later it comes back, then the action, then onFinish
//   FadeOut            after 0.3 s a Pattern1 transition covers the screen,
//                      runs the action while covered, uncovers, then onFinish
// Any other value calls neither callback. An empty callback is skipped.

#include <functional>

#include "game/events/EventEffectType.h"

namespace game {

class EventEffect {
 public:
  using Callback = std::function<void()>;

  static void EffectWithAction(EventEffectType type, Callback eventAction, Callback onFinish);
};

}  // namespace game
