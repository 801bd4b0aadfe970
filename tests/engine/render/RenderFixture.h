#pragma once
// A running engine with an offscreen render system, and helpers to place
// UI objects on the canvas by their top-left corner and size.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteCache.h"
#include "engine/runtime/Engine.h"
#include "engine/uirender/RenderSystem.h"
#include "support/StepUntil.h"
#include "support/TempFolder.h"

namespace render_testing {

inline engine::platform::DisplayOptions Offscreen(int width, int height) {
  engine::platform::DisplayOptions o;
  o.offscreen = true;
  o.width = width;
  o.height = height;
  return o;
}

// Canvas units -> pixels is 1/4 at the default 270 x 480 output.
class RenderTest : public ::testing::Test {
 protected:
  explicit RenderTest(int width = 270, int height = 480)
      : render(engine.AddSystem<engine::RenderSystem>(Offscreen(width, height))) {}

  // An object whose rectangle is (x, y, w, h) in its parent's rectangle.
  engine::GameObject* Place(const char* name, float x, float y, float w, float h, engine::GameObject* parent = nullptr) {
    engine::GameObject* o = world.CreateObject(name, parent);
    o->rect.anchorMin = o->rect.anchorMax = o->rect.pivot = {0, 0};
    o->rect.anchoredPosition = {x, y};
    o->rect.sizeDelta = {w, h};
    return o;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(1 / 60.f);
  }

  // Steps frames until every sprite load has finished (at most ~10 s).
  void StepUntilSpritesLoaded() {
    Step();  // drawing asks for the sprites
    testing_support::StepUntil(engine, [this] { return render->sprites().PendingCount() == 0; });
    ASSERT_EQ(render->sprites().PendingCount(), 0u) << "sprite loads did not finish";
    Step();
  }

  // The pixel at canvas point (x, y) of the current frame.
  engine::Color CanvasPixel(float x, float y) {
    engine::Vec2 p = render->viewport().CanvasToPixel({x, y});
    return render->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  testing_support::TempFolder data;
  engine::Engine engine{TEST_CONTENT_DIR};
  engine::World& world = engine.world();
  engine::RenderSystem* render;
};

// Colours compared in steps of 1/255 with a tolerance of a few steps.
MATCHER_P2(NearColor, expected, tolerance, "") {
  auto off = [&](float a, float b) { return std::abs(a - b) * 255 > tolerance; };
  if (off(arg.r, expected.r) || off(arg.g, expected.g) || off(arg.b, expected.b) || off(arg.a, expected.a)) {
    *result_listener << "got (" << arg.r * 255 << ", " << arg.g * 255 << ", " << arg.b * 255 << ", " << arg.a * 255 << ")";
    return false;
  }
  return true;
}

}  // namespace render_testing
