#include <gtest/gtest.h>

#include "engine/canvas/Viewport.h"

namespace {

TEST(FitCanvas, ScalesToFitAndCentresWithBars) {
  struct Case {
    int w, h;
    float scale, x, y;
  };
  const Case cases[] = {
      {540, 960, 0.5f, 0, 0},             // the canvas's own aspect
      {540, 1170, 0.5f, 0, 105},          // a tall phone (9:19.5): bars above and below
      {1080, 1080, 0.5625f, 236.25f, 0},  // a square window: bars at the sides
      {1080, 1920, 1, 0, 0},
  };
  for (const Case& c : cases) {
    engine::Viewport v = engine::FitCanvas(c.w, c.h);
    EXPECT_FLOAT_EQ(v.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(v.x, c.x) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(v.y, c.y) << c.w << "x" << c.h;
    engine::Vec2 back = v.PixelToCanvas(v.CanvasToPixel({540, 960}));
    EXPECT_FLOAT_EQ(back.x, 540);
    EXPECT_FLOAT_EQ(back.y, 960);
  }
}

}  // namespace
