#pragma once
// Full-screen covers for scene changes, blackouts and transitions, the
// loading text and the busy indicator. A persistent singleton.
//
// EffectViews are the effect layers, indexed by ScreenTransitionType (layer 0
// serves the plain fades). A layer is active from the start of a fade until
// the fade-in that ends it; after FadeOut the screen stays covered, through
// scene loads too, until FadeIn. FadeIn hides the layers before its
// callback; StartTransition calls back first and then hides them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/views/EffectView.h"
#include "game/views/ScreenTransitionType.h"

namespace engine {
class Text;
}

namespace game {

class ScreenManager : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static ScreenManager* Instance();

  // The loading text, hidden unless a scene load shows it.
  engine::Ref<engine::Text> ScreenText;
  std::vector<engine::Ref<EffectView>> EffectViews;
  // Shown over everything while waiting for an advertisement.
  engine::Ref<engine::GameObject> IndicatorView;

  // Covers the screen with layer 0 over `duration` seconds.
  void FadeOut(float duration, Callback onFinish);
  // Uncovers it with layer 0, hides every layer, then calls onFinish.
  void FadeIn(float duration, Callback onFinish);
  // Covers with the layer of `type`, calls onFadeOut, waits `interval`,
  // uncovers, calls onFadeIn, then hides every layer.
  void StartTransition(ScreenTransitionType type, Callback onFadeOut, Callback onFadeIn, float interval, float duration);

  // The indicator's mark at the screen's centre over a dimmed screen.
  void ShowIndicator();
  // The mark centred on `canvasPoint`, the screen not dimmed: for a scene
  // whose art must stay in view while it waits.
  void ShowIndicatorAt(engine::Vec2 canvasPoint);
  void HideIndicator();

  // The loading text's object shown or hidden, and its text.
  void ShowScreenText(bool show);
  void SetScreenText(const std::string& text);

 protected:
  void Awake() override;

 private:
  // Activates exactly the layer at `index`; -1 deactivates all. False (and
  // logged) when there is no layer at `index`.
  bool SetupEffectView(int index);
  void HideAllEffectView();
  EffectView& Layer(int index) const;
  // Puts the indicator's mark at `offset` from where scene data has it, the
  // backdrop as scene data has it or clear.
  void LayOutIndicator(engine::Vec2 offset, bool dimmed);

  // The mark's place and the backdrop's colour from scene data, taken at the
  // first show.
  struct IndicatorLayout {
    engine::Vec2 markPosition;
    engine::Color backdrop;
  };
  std::optional<IndicatorLayout> indicatorLayout_;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterScreenManagerTypes();

}  // namespace game
