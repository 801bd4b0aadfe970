/*
 * Checks the timing, events, pointer blocking and drawing of a transition layer that covers the
 * canvas. Layer builds the effect and ties its three events to the fixture's counters. The timing
 * test then drives it with Show, Hide and StepSeconds, while the pointer and drawing tests set the
 * factor directly. For drawing, a Step has to come between a new look or factor and Measure,
 * because Measure reads the pixels of the frame last rendered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../render/RenderFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/TransitionEffect.h"
#include "engine/uirender/RenderSystem.h"

namespace {

using engine::Color;
using engine::TransitionEffect;
using engine::TransitionLook;

class TransitionEffectTest : public render_testing::RenderTest {
 protected:
  // Gives the effect a duration of 1, so after Show the factor equals the seconds that have
  // passed. The listeners capture the fixture and count into its fields.
  TransitionEffect* Layer(TransitionLook look) {
    auto* effect = Place("effect", 0, 0, 1080, 1920)->AddComponent<TransitionEffect>();
    effect->look = look;
    effect->color = Color::Black();
    effect->duration = 1;
    effect->onFinished.AddListener([this] { ++finished; });
    effect->onShown.AddListener([this] { ++shown; });
    effect->onHidden.AddListener([this] { ++hidden; });
    return effect;
  }
  void StepSeconds(float seconds) {
    // Quarter-second frames add up exactly in binary, so the factors come out without drift.
    // Adding 0.5 rounds the count to the nearest step: 0.5 s gives 2.5, cut to 2 frames.
    for (int i = 0; i < static_cast<int>(seconds * 4 + 0.5f); ++i) engine.Step(0.25f);
  }
  int finished = 0, shown = 0, hidden = 0;
};

TEST_F(TransitionEffectTest, ShowAndHidePlayTheFactorOverTheDurationAndRestart) {
  TransitionEffect* effect = Layer(TransitionLook::Fade);
  effect->Show();
  EXPECT_FLOAT_EQ(effect->effectFactor, 0);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(effect->effectFactor, 0.5f);
  EXPECT_EQ(finished, 0);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(effect->effectFactor, 1);
  EXPECT_EQ(finished, 1);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(effect->effectFactor, 1) << "stays covered";
  EXPECT_EQ(finished, 1) << "finished once";

  effect->duration = 2;
  effect->Hide();
  // Hide runs from 1 down to 0. With duration 2 a frame takes off 0.125, so two frames leave 0.75.
  EXPECT_FLOAT_EQ(effect->effectFactor, 1);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(effect->effectFactor, 0.75f);
  effect->Hide();  // restarts from the beginning
  // Counted from the restart, 1.5 of 2 seconds leave 0.25. Without the restart the layer would
  // already be at 0 here.
  StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(effect->effectFactor, 0.25f);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(effect->effectFactor, 0);
  // One for the Show and one for the Hide that ran to its end; the interrupted Hide adds nothing.
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, 1);
}

TEST_F(TransitionEffectTest, ClearLayerLetsThePointerThrough) {
  TransitionEffect* effect = Layer(TransitionLook::Fade);
  EXPECT_FALSE(effect->IsRaycastTarget({540, 960}));
  effect->SetEffectFactor(0.1f);
  EXPECT_TRUE(effect->IsRaycastTarget({540, 960}));
}

// Counts the pixels of a white canvas that the black layer darkens more
// than half, and checks how dark the darkest and lightest are.
struct Coverage {
  double covered = 0;
  float darkest = 1, lightest = 0;
};

Coverage Measure(engine::RenderSystem& render) {
  auto shot = render.Capture();
  Coverage c;
  int count = 0, covered = 0;
  // Samples one pixel in four, and the red channel alone, which is enough for black over white.
  for (int y = 0; y < shot->height; y += 2)
    for (int x = 0; x < shot->width; x += 2) {
      float v = shot->At(x, y).r;
      covered += v < 0.5f;
      ++count;
      c.darkest = std::min(c.darkest, v);
      c.lightest = std::max(c.lightest, v);
    }
  // The cast comes before the division, as two ints would give 0 for a partly covered canvas.
  c.covered = static_cast<double>(covered) / count;
  return c;
}

TEST_F(TransitionEffectTest, FadeDarkensEvenlyAndDissolveCoversAboutTheFactorsShare) {
  Place("white", 0, 0, 1080, 1920)->AddComponent<engine::Image>();
  TransitionEffect* effect = Layer(TransitionLook::Fade);
  effect->SetEffectFactor(0.5f);
  Step();
  Coverage fade = Measure(*render);
  EXPECT_NEAR(fade.darkest, 0.5f, 0.01f);
  EXPECT_NEAR(fade.lightest, 0.5f, 0.01f);

  effect->look = TransitionLook::Dissolve;
  for (float factor : {0.25f, 0.5f, 0.75f}) {
    effect->SetEffectFactor(factor);
    Step();
    Coverage dissolve = Measure(*render);
    // A tolerance of 0.08 allows a covered share of 0.17 to 0.33 at factor 0.25.
    EXPECT_NEAR(dissolve.covered, factor, 0.08) << "factor " << factor;
    EXPECT_LT(dissolve.darkest, 0.05f) << "some pixels fully covered";
    EXPECT_GT(dissolve.lightest, 0.95f) << "some pixels still clear";
  }
  effect->SetEffectFactor(1);
  Step();
  EXPECT_LT(Measure(*render).lightest, 0.01f) << "factor 1 covers everything";
  effect->SetEffectFactor(0);
  Step();
  EXPECT_GT(Measure(*render).darkest, 0.99f) << "factor 0 covers nothing";
}

}  // namespace
