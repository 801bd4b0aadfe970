/*
 * Checks how a 1080 x 1920 canvas is scaled and centred in windows of other shapes, and how points
 * map both ways, including points in the bars and a window of no size.
 */
#include <gtest/gtest.h>

#include "engine/input/Screen.h"

namespace {

using engine::CanvasViewport;
using engine::Vec2;

struct FitCase {
  Vec2 window;
  float scale;
  Vec2 offset;
};

TEST(CanvasViewport, FitsTheCanvasIntoTheWindowCentredWithBars) {
  // The scale is the smaller of width/1080 and height/1920, and the offset is half the space left.
  // For 540 x 480 that is 480/1920 = 0.25, a canvas 270 wide and an offset of 135.
  const FitCase cases[] = {
      {{540, 960}, 0.5f, {0, 0}},           // the default window: exact fit
      {{1080, 1920}, 1.f, {0, 0}},
      {{1080, 1080}, 0.5625f, {236.25f, 0}},  // too wide: bars left and right
      {{2000, 1920}, 1.f, {460, 0}},
      {{1080, 3000}, 1.f, {0, 540}},         // too tall: bars top and bottom
      {{540, 480}, 0.25f, {135, 0}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.x << " x " << c.window.y);
    CanvasViewport v = CanvasViewport::Fit(c.window);
    EXPECT_FLOAT_EQ(v.scale, c.scale);
    EXPECT_FLOAT_EQ(v.offset.x, c.offset.x);
    EXPECT_FLOAT_EQ(v.offset.y, c.offset.y);
    // The canvas's corners land on the fitted rectangle and map back.
    Vec2 bottomRight = v.CanvasToScreen({1080, 1920});
    EXPECT_FLOAT_EQ(bottomRight.x, c.offset.x + 1080 * c.scale);
    EXPECT_FLOAT_EQ(bottomRight.y, c.offset.y + 1920 * c.scale);
    Vec2 back = v.ScreenToCanvas(v.CanvasToScreen({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 456, 1e-3);
  }
}

TEST(CanvasViewport, ScreenPointsInTheBarsLieOutsideTheCanvas) {
  CanvasViewport v = CanvasViewport::Fit({2000, 1920});
  // The bars are 460 wide at scale 1, so x 100 maps to -360 and x 1900 to 1440.
  EXPECT_LT(v.ScreenToCanvas({100, 960}).x, 0);
  EXPECT_GT(v.ScreenToCanvas({1900, 960}).x, 1080);
}

TEST(CanvasViewport, AnEmptyWindowMapsEverythingToTheOrigin) {
  CanvasViewport v = CanvasViewport::Fit({0, 0});
  EXPECT_EQ(v.scale, 0);
  // With a scale of 0, mapping back cannot divide by it; the origin is the agreed result.
  EXPECT_EQ(v.ScreenToCanvas({10, 10}), (Vec2{0, 0}));
}

}  // namespace
