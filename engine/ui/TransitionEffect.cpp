/*
 * Advances an effect factor over time and draws the layer it describes. Play sets the starting
 * state, Update moves the factor by game time and fires the signals at the end, and Draw uses the
 * current factor, whether a play, a setter or scene data put it there.
 */
#include "engine/ui/TransitionEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/DissolveMasks.h"
#include "engine/render/DrawContext.h"

namespace engine {

// During a play the next Update overwrites this factor; call Stop first to keep it.
void TransitionEffect::SetEffectFactor(float factor) { effectFactor = std::clamp(factor, 0.f, 1.f); }

void TransitionEffect::Play(float from, float to) {
  from_ = from;
  to_ = to;
  elapsed_ = 0;
  effectFactor = from;
  playing_ = true;
}

void TransitionEffect::Update() {
  if (!playing_) return;
  elapsed_ += Time::deltaTime();
  // The cap makes a late frame land exactly on the end: 1.2 seconds into a play of 1 second, t is
  // 1. A duration of 0 or less finishes on the first Update.
  const float t = duration > 0 ? std::min(elapsed_ / duration, 1.f) : 1.f;
  effectFactor = from_ + (to_ - from_) * t;
  if (t >= 1) {
    // Cleared before the signals, so that a listener calling Show or Hide starts a new play that
    // is not cancelled here.
    playing_ = false;
    if (to_ > from_) onShown.Invoke();
    else onHidden.Invoke();
    onFinished.Invoke();
  }
}

void TransitionEffect::Draw(DrawContext& context, const CanvasGeometry& geometry, float alpha) {
  const Rect whole{0, 0, geometry.size.x, geometry.size.y};
  Color c = DrawColor(alpha);
  // Clamped again because effectFactor can be assigned directly, without SetEffectFactor.
  const float factor = std::clamp(effectFactor, 0.f, 1.f);
  if (factor <= 0) return;
  // A finished dissolve covers the whole rectangle, so a plain fill replaces the mask. For a fade,
  // a colour alpha of 0.8 at factor 0.5 is drawn at 0.4.
  if (look == TransitionLook::Fade || factor >= 1) {
    if (look == TransitionLook::Fade) c.a *= factor;
    context.Fill(geometry, whole, c);
    return;
  }
  const Vec2 size = context.PixelSize(geometry, geometry.size);
  const platform::IntSize pixels{static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y))};
  // The colour, group opacity included, goes into the mask request, so the texture is drawn in
  // white to avoid tinting it twice.
  if (const Texture* mask = context.masks().Get(this, pixels, factor, softness, ToRgba8(c)))
    context.DrawTexture(*mask, geometry, whole, Color::White());
}

bool TransitionEffect::IsRaycastTarget(Vec2 canvasPoint) const {
  return effectFactor > 0 && Graphic::IsRaycastTarget(canvasPoint);
}

void RegisterTransitionEffectTypes() {
  RegisterEnum<TransitionLook>("TransitionLook", {{"Fade", TransitionLook::Fade}, {"Dissolve", TransitionLook::Dissolve}});
  RegisterComponent<TransitionEffect>("TransitionEffect", [](ComponentType<TransitionEffect>& t) {
    t.Base<Graphic>();
    t.Field("look", &TransitionEffect::look);
    t.Field("effectFactor", &TransitionEffect::effectFactor);
    t.Field("duration", &TransitionEffect::duration);
    t.Field("softness", &TransitionEffect::softness);
    t.Field("onFinished", &TransitionEffect::onFinished);
    t.Field("onShown", &TransitionEffect::onShown);
    t.Field("onHidden", &TransitionEffect::onHidden);
    t.Method("Show", &TransitionEffect::Show);
    t.Method("Hide", &TransitionEffect::Hide);
    t.Method("SetEffectFactor", &TransitionEffect::SetEffectFactor);
  });
}

}  // namespace engine
