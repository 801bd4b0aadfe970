/*
 * Loads sprites by address through a running engine and checks both outcomes: a good picture ends
 * up on the screen, and a file that is not a usable picture gives an error text. The fixture
 * starts an engine on the fixture assets and adds an offscreen renderer, then the asset system.
 * Loading is asynchronous, so a result arrives while the engine is stepped, and so does the
 * drawing that follows it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/assets/AddressableAssets.h"
#include "engine/render/SpriteCache.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/uirender/RenderSystem.h"
#include "support/StepUntil.h"
#include "support/TempFolder.h"

namespace {

using engine::AssetResult;
using engine::SpriteRef;

class SpriteAssetTest : public ::testing::Test {
 protected:
  static engine::platform::DisplayOptions Offscreen() {
    engine::platform::DisplayOptions o;
    o.offscreen = true;
    o.width = 270;
    o.height = 480;
    return o;
  }
  // Turns the asynchronous load into a plain call: the callback fills a local and frames are
  // stepped until it has a value. If StepUntil gives up, the test is marked failed and the
  // optional comes back empty, so callers check it before they look inside.
  std::optional<AssetResult<SpriteRef>> Load(const std::string& address) {
    std::optional<AssetResult<SpriteRef>> result;
    assets->LoadAsync<SpriteRef>(address, [&](const AssetResult<SpriteRef>& r) { result = r; });
    EXPECT_TRUE(testing_support::StepUntil(engine, [&] { return result.has_value(); }));
    return result;
  }
  testing_support::TempFolder data;
  engine::Engine engine{std::string(TEST_FIXTURE_DIR) + "/assets"};
  engine::RenderSystem* render = engine.AddSystem<engine::RenderSystem>(Offscreen());
  engine::AddressableAssets* assets = engine.AddSystem<engine::AddressableAssets>(engine);
};

TEST_F(SpriteAssetTest, AddressableSpriteIsDrawnByAnImage) {
  auto result = Load("Hint");
  ASSERT_TRUE(result && result->Succeeded()) << (result ? result->error : "");
  EXPECT_EQ(result->asset->path, "Pictures/hint.svg");

  auto* object = engine.world().CreateObject("Hint");
  // Anchors at opposite corners with no extra size stretch the rect over its whole parent, so the
  // centre pixel read below, 135 of 270 and 240 of 480, lies on the picture.
  object->rect.anchorMin = {0, 0};
  object->rect.anchorMax = {1, 1};
  object->rect.sizeDelta = {0, 0};
  object->AddComponent<engine::Image>()->sprite = *result->asset;
  engine.Step(1 / 60.f);
  ASSERT_TRUE(testing_support::StepUntil(engine, [&] { return render->sprites().PendingCount() == 0; }));
  // One more frame draws the picture that has just become ready; the pixel is read after that.
  engine.Step(1 / 60.f);
  engine::Color c = render->ReadPixel(135, 240);
  EXPECT_NEAR(c.r * 255, 0x33, 3);
  EXPECT_NEAR(c.g * 255, 0xaa, 3);
  EXPECT_NEAR(c.b * 255, 0x66, 3);
}

TEST_F(SpriteAssetTest, FileThatIsNoPictureOfItsKindFails) {
  for (auto [address, message] : {std::pair{"FakePicture", "asset \"FakePicture\": Pictures/fake.png: not a PNG picture"},
                                  std::pair{"Box", "asset \"Box\": Templates/Box.json is not a sprite (.svg, .png)"}}) {
    auto result = Load(address);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->Succeeded());
    EXPECT_EQ(result->error, message);
  }
}

}  // namespace
