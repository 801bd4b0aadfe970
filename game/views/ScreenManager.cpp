/*
 * Switches full-screen effect layers on and off around fades and positions the busy indicator.
 * Each fade first makes its layer the sole active one, then hands it the timing and the callbacks;
 * the callbacks wrapped here turn the layers off again once the screen is uncovered. FadeOut adds
 * no such step, so its layer stays up until a FadeIn or another layer change.
 */
#include "game/views/ScreenManager.h"

#include <stdexcept>

#include "engine/canvas/CanvasGeometry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldTraits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/PersistentSingleton.h"

namespace game {
ScreenManager* ScreenManager::Instance() { return PersistentSingleton<ScreenManager>::Get(); }

void ScreenManager::Awake() {
  // An object that loses the claim leaves its text and layers as scene data has them.
  if (!PersistentSingleton<ScreenManager>::Claim(*this)) return;
  ShowScreenText(false);
  SetupEffectView(-1);
}

// Does no range check: callers pass an index that SetupEffectView has accepted.
EffectView& ScreenManager::Layer(int index) const {
  const auto& layer = EffectViews[static_cast<size_t>(index)];
  // An empty slot passes SetupEffectView, which skips it, so it is caught here, after the other
  // layers were turned off.
  if (!layer) throw std::logic_error("ScreenManager: effect layer " + std::to_string(index) + " is missing");
  return *layer;
}

bool ScreenManager::SetupEffectView(int index) {
  // With two layers, -1, 0 and 1 are accepted and 2 is refused before any layer changes.
  if (index < -1 || index >= static_cast<int>(EffectViews.size())) {
    engine::log::Error("ScreenManager on " + gameObject().Path() + ": no effect layer " + std::to_string(index) +
                       " in EffectViews (" + std::to_string(EffectViews.size()) + " layers)");
    return false;
  }
  for (size_t i = 0; i < EffectViews.size(); ++i)
    if (EffectViews[i]) EffectViews[i]->gameObject().SetActive(static_cast<int>(i) == index);
  return true;
}

void ScreenManager::HideAllEffectView() { SetupEffectView(-1); }

void ScreenManager::FadeOut(float duration, Callback onFinish) {
  // Without a layer 0 nothing fades and onFinish is not called.
  if (!SetupEffectView(0)) return;
  Layer(0).FadeOut(duration, std::move(onFinish));
}

void ScreenManager::FadeIn(float duration, Callback onFinish) {
  if (!SetupEffectView(0)) return;
  engine::Ref<ScreenManager> self = this;
  Layer(0).FadeIn(duration, [self, onFinish] {
    if (self) self->HideAllEffectView();
    if (onFinish) onFinish();
  });
}

void ScreenManager::StartTransition(ScreenTransitionType type, Callback onFadeOut, Callback onFadeIn, float interval,
                                    float duration) {
  const int index = static_cast<int>(type);
  if (!SetupEffectView(index)) return;
  engine::Ref<ScreenManager> self = this;
  Layer(index).FadeOutAndFadeIn(std::move(onFadeOut),
                                [self, onFadeIn] {
                                  // Runs while the layer is still active, so a fade started in
                                  // here would lose its layer to the hide that follows.
                                  if (onFadeIn) onFadeIn();
                                  if (self) self->HideAllEffectView();
                                },
                                interval, duration);
}

void ScreenManager::ShowIndicator() {
  LayOutIndicator({0, 0}, true);
  if (IndicatorView) IndicatorView->SetActive(true);
}

void ScreenManager::ShowIndicatorAt(engine::Vec2 canvasPoint) {
  // Turns a canvas point into an offset from the centre: half of kCanvasSize gives (0, 0), the
  // offset ShowIndicator uses.
  LayOutIndicator(canvasPoint - engine::kCanvasSize * 0.5f, false);
  if (IndicatorView) IndicatorView->SetActive(true);
}

void ScreenManager::LayOutIndicator(engine::Vec2 offset, bool dimmed) {
  if (!IndicatorView) return;
  engine::GameObject* mark = IndicatorView->children().empty() ? nullptr : IndicatorView->children().front().get();
  engine::Image* backdrop = IndicatorView->GetComponent<engine::Image>();
  // Taken once, before anything is moved. Reading it again on a later show would stack offsets: a
  // mark at 0 shown twice with offset 100 would end at 200.
  if (!indicatorLayout_)
    indicatorLayout_ = IndicatorLayout{mark ? mark->rect.anchoredPosition : engine::Vec2{},
                                       backdrop ? backdrop->color : engine::Color{}};
  if (mark) mark->rect.anchoredPosition = indicatorLayout_->markPosition + offset;
  if (backdrop) {
    // Restored first, so the alpha cleared by an earlier undimmed show comes back when a dimmed
    // one follows.
    backdrop->color = indicatorLayout_->backdrop;
    if (!dimmed) backdrop->color.a = 0;
  }
}

void ScreenManager::HideIndicator() {
  if (IndicatorView) IndicatorView->SetActive(false);
}

void ScreenManager::ShowScreenText(bool show) {
  if (ScreenText) ScreenText->gameObject().SetActive(show);
}

void ScreenManager::SetScreenText(const std::string& text) {
  if (ScreenText) ScreenText->text = text;
}

void RegisterScreenManagerTypes() {
  engine::RegisterEnum<ScreenTransitionType>(
      "ScreenTransitionType", {{"Default", ScreenTransitionType::Default}, {"Pattern1", ScreenTransitionType::Pattern1}});
  engine::RegisterComponent<ScreenManager>("ScreenManager", [](auto& t) {
    t.Field("ScreenText", &ScreenManager::ScreenText);
    t.Field("EffectViews", &ScreenManager::EffectViews);
    t.Field("IndicatorView", &ScreenManager::IndicatorView);
    t.Method("ShowIndicator", &ScreenManager::ShowIndicator);
    t.Method("HideIndicator", &ScreenManager::HideIndicator);
  });
}

}  // namespace game
