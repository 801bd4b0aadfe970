#pragma once
// One full-screen layer with a transition effect: covers the screen (fade
// out: effect factor 0 to 1) or uncovers it (fade in: 1 to 0) over a
// duration. Completions are timed by the timing utility's delayed calls,
// `duration` seconds after the start, not by the effect itself.

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class TransitionEffect;
}

namespace game {

class EffectView : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // The transition effect on this layer's object, looked up on first use.
  engine::TransitionEffect& TransitionEffect();

  void FadeOut(float duration, Callback onFinish);
  void FadeIn(float duration, Callback onFinish);
  // Covers, calls onFadeOut, waits `interval` seconds, uncovers, calls onFadeIn.
  void FadeOutAndFadeIn(Callback onFadeOut, Callback onFadeIn, float interval, float duration);

 private:
  void Play(bool cover, float duration, Callback onFinish);

  engine::Ref<engine::TransitionEffect> effect_;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEffectViewTypes();

}  // namespace game
