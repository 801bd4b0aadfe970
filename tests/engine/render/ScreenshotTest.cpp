#include <gtest/gtest.h>

#include "ImageCompare.h"
#include "RenderFixture.h"
#include "engine/scene/SceneData.h"

namespace {

// A room with SVG pictures (one turned and scaled, one fitted), a dialogue
// panel with wrapped Japanese text and a dissolve half-way over the top,
// drawn at half the canvas size.
class ScreenshotTest : public render_testing::RenderTest {
 protected:
  ScreenshotTest() : RenderTest(540, 960) {}
};

TEST_F(ScreenshotTest, RoomWithTextPicturesAndDissolveMatchesTheReference) {
  const auto file = std::filesystem::path(TEST_FIXTURE_DIR) / "render" / "screenshot_scene.json";
  auto scene = engine::SceneData::ParseScene(engine::SceneData::ReadFile(file, "screenshot_scene"), "screenshot_scene");
  for (auto& root : scene.roots) world.Adopt(std::move(root));
  StepUntilSpritesLoaded();
  auto shot = render->Capture();
  ASSERT_TRUE(shot);
  EXPECT_EQ(render_testing::CompareWithReference(*shot, std::filesystem::path(TEST_FIXTURE_DIR) / "render" / "room_scene.png"),
            "");
}

}  // namespace
