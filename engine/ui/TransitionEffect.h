#pragma once
// A full-rectangle transition layer: an effect factor from 0 (clear) to 1
// (covering its rectangle in `color`). Show() plays the factor from 0 up to
// 1 and Hide() from 1 down to 0, each over `duration` seconds of game time,
// restarted from its beginning on every call; onFinished is called when a
// play reaches its end, after onShown or onHidden for that direction. The look is a plain fade or a dissolve (a cloudy
// pattern revealed with a soft edge).

#include "engine/scene/PersistentCall.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TransitionLook { Fade, Dissolve };

class TransitionEffect : public Graphic {
 public:
  TransitionLook look = TransitionLook::Fade;
  float effectFactor = 0;
  float duration = 1;      // seconds of each play
  float softness = 0.3f;   // dissolve edge width, 0 (hard) .. 1
  Signal<> onFinished;
  Signal<> onShown;   // after a Show() play, before onFinished
  Signal<> onHidden;  // after a Hide() play, before onFinished

  void Show() { Play(0, 1); }
  void Hide() { Play(1, 0); }
  // Stops a running play where it is.
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  void SetEffectFactor(float factor);

  void Draw(DrawContext& context, const CanvasGeometry& geometry, float alpha) override;
  // A clear layer lets the pointer through.
  bool IsRaycastTarget(Vec2 canvasPoint) const override;

 protected:
  void Update() override;

 private:
  void Play(float from, float to);
  bool playing_ = false;
  float from_ = 0;
  float to_ = 1;
  float elapsed_ = 0;
};

// Registers this file's types for scene data; called once by RegisterEngineTypes().
void RegisterTransitionEffectTypes();

}  // namespace engine
