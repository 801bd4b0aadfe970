#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "game/services/ActiveUtility.h"
#include "game/services/Collider2DResizer.h"
#include "game/services/Device.h"
#include "game/services/GameWorldFixture.h"
#include "game/services/RotateAnimation.h"

namespace {

class DeviceUtilities : public game_test::GameWorld {};

TEST_F(DeviceUtilities, RotateAnimationTurnsItsAngleEveryFrameInItsDirection) {
  auto* clockwise = Make<game::RotateAnimation>("Clockwise");
  auto* other = Make<game::RotateAnimation>("Other");
  other->rot = false;
  other->angle = 5;
  Step(3);
  EXPECT_FLOAT_EQ(clockwise->gameObject().rect.rotation, 6);
  EXPECT_FLOAT_EQ(other->gameObject().rect.rotation, -15);
  Step(177);
  EXPECT_NEAR(clockwise->gameObject().rect.rotation, 0, 1e-3) << "180 frames of 2 degrees are a full turn";
}

TEST_F(DeviceUtilities, Collider2DResizerCentresTheBoxWhenItStarts) {
  auto* object = engine.world().CreateObject("Touch");
  auto* box = object->AddComponent<engine::BoxCollider2D>();
  box->offset = {12, -30};
  box->size = {200, 100};
  object->AddComponent<game::Collider2DResizer>();
  Step();
  EXPECT_EQ(box->offset, engine::Vec2(0, 0));
  EXPECT_EQ(box->size, engine::Vec2(200, 100));
}

TEST(Device, OnlyHttpAndHttpsLinksAreHandedToTheBrowser) {
  engine::log::SetConsoleEnabled(false);
  engine::log::Capture log;
  std::vector<std::string> opened;
  game::Device::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  for (const char* url : {"https://example.com/app", "http://example.com", "", "https://", "file:///etc/passwd",
                          "javascript:alert(1)", "market://details?id=x"})
    game::Device::OpenURL(url);
  game::Device::SetUrlOpener({});
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/app", "http://example.com"}));
  EXPECT_EQ(log.Messages(engine::log::Level::Error).size(), 5u);
}

}  // namespace
