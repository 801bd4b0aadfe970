/*
 * Runs a full-screen fade by setting the transition effect's starting factor and duration and then
 * showing or hiding it. Completions are separate delayed calls on ActiveUtility, so they depend on
 * that service and not on the effect reporting its end.
 */
#include "game/views/EffectView.h"

#include <stdexcept>

#include "engine/scene/Registration.h"
#include "engine/ui/TransitionEffect.h"
#include "game/services/ActiveUtility.h"

namespace game {
namespace {

ActiveUtility& Utility() {
  ActiveUtility* utility = ActiveUtility::Instance();
  if (!utility) throw std::logic_error("EffectView: no ActiveUtility to time the fade");
  return *utility;
}

}  // namespace

engine::TransitionEffect& EffectView::TransitionEffect() {
  if (!effect_) effect_ = GetComponent<engine::TransitionEffect>();
  if (!effect_) throw std::logic_error("EffectView on " + gameObject().Path() + ": no TransitionEffect");
  return *effect_;
}

void EffectView::FadeOut(float duration, Callback onFinish) { Play(true, duration, std::move(onFinish)); }

void EffectView::FadeIn(float duration, Callback onFinish) { Play(false, duration, std::move(onFinish)); }

void EffectView::Play(bool cover, float duration, Callback onFinish) {
  engine::TransitionEffect& effect = TransitionEffect();
  // Starting from the exact end value makes a fade that interrupts another one begin fully clear
  // or fully covered, not halfway.
  effect.effectFactor = cover ? 0.f : 1.f;
  effect.duration = duration;
  if (cover)
    effect.Show();
  else
    effect.Hide();
  // Without a completion no ActiveUtility is needed; with one, its absence throws after the effect
  // has already started.
  if (onFinish) Utility().DelayAction(effect.duration, std::move(onFinish));
}

void EffectView::FadeOutAndFadeIn(Callback onFadeOut, Callback onFadeIn, float interval, float duration) {
  // The reference is tested again after the wait: if the layer is gone by then, neither the fade
  // in nor onFadeIn happens. With duration 0.5 and interval 0.2, onFadeOut runs at 0.5 s,
  // uncovering starts at 0.7 s and onFadeIn runs at 1.2 s.
  engine::Ref<EffectView> self = this;
  FadeOut(duration, [self, onFadeOut, onFadeIn, interval, duration] {
    if (onFadeOut) onFadeOut();
    Utility().DelayAction(interval, [self, onFadeIn, duration] {
      if (self) self->FadeIn(duration, onFadeIn);
    });
  });
}

void RegisterEffectViewTypes() {
  engine::RegisterComponent<EffectView>("EffectView", [](auto&) {});
}

}  // namespace game
