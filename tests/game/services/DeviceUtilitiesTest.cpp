/*
 * Checks small device-facing helpers. The two components are made on a running engine and take
 * effect as it steps, while the Device functions are called directly and observed through a fake
 * platform that records links and clipboard texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "game/services/ActiveUtility.h"
#include "game/services/Collider2DResizer.h"
#include "game/services/Device.h"
#include "game/services/GameWorldFixture.h"
#include "game/services/RotateAnimation.h"
#include "support/FakePlatform.h"

namespace {

class DeviceUtilities : public game_test::GameWorld {};

TEST_F(DeviceUtilities, RotateAnimationTurnsItsAngleEveryFrameInItsDirection) {
  auto* clockwise = Make<game::RotateAnimation>("Clockwise");
  auto* other = Make<game::RotateAnimation>("Other");
  // This flag reverses the direction: 3 frames of 5 degrees give -15, while the untouched
  // component turns by its default of 2 degrees to +6.
  other->rot = false;
  other->angle = 5;
  Step(3);
  EXPECT_FLOAT_EQ(clockwise->gameObject().rect.rotation, 6);
  EXPECT_FLOAT_EQ(other->gameObject().rect.rotation, -15);
  // Together with the first 3 frames this makes 180, or 360 degrees. The expected 0 means that the
  // angle wraps instead of growing on.
  Step(177);
  EXPECT_NEAR(clockwise->gameObject().rect.rotation, 0, 1e-3) << "180 frames of 2 degrees are a full turn";
}

TEST_F(DeviceUtilities, Collider2DResizerCentresTheBoxWhenItStarts) {
  auto* object = engine.world().CreateObject("Touch");
  auto* box = object->AddComponent<engine::BoxCollider2D>();
  // Set before the resizer is added, as it acts when it starts, in the step below. The size has to
  // come through unchanged.
  box->offset = {12, -30};
  box->size = {200, 100};
  object->AddComponent<game::Collider2DResizer>();
  Step();
  EXPECT_EQ(box->offset, engine::Vec2(0, 0));
  EXPECT_EQ(box->size, engine::Vec2(200, 100));
}

TEST(Device, OnlyHttpAndHttpsLinksInAnyCaseAreHandedToTheSystem) {
  engine::log::SetConsoleEnabled(false);
  engine::log::Capture log;
  // Device is never handed this object, so it has to exist before the first call that should reach
  // it.
  testing_support::FakePlatform platform;
  const std::vector<std::string> webLinks{"https://example.com/app", "http://example.com", "HTTPS://EXAMPLE.COM",
                                          "Http://example.com/x"};
  for (const std::string& url : webLinks) game::Device::OpenURL(url);
  // The seven refusals cover an empty link, a bare scheme with nothing after it, and other
  // schemes. "httpx" shows that starting with "http" is not enough. Each one logs an error.
  for (const char* url : {"", "https://", "HTTP://", "file:///etc/passwd", "javascript:alert(1)",
                          "market://details?id=x", "httpx://example.com"})
    game::Device::OpenURL(url);
  // Accepted links arrive in order and in their own spelling; the case is ignored only for the
  // check.
  EXPECT_EQ(platform.openedLinks, webLinks);
  EXPECT_EQ(log.Messages(engine::log::Level::Error).size(), 7u);
}

TEST(Device, PlatformKindAndClipboardComeFromThePlatform) {
  engine::log::SetConsoleEnabled(false);
  testing_support::FakePlatform platform;
  using engine::platform::PlatformKind;
  using game::RuntimePlatform;
  const std::pair<PlatformKind, RuntimePlatform> kinds[] = {{PlatformKind::Android, RuntimePlatform::Android},
                                                            {PlatformKind::IOS, RuntimePlatform::IPhonePlayer},
                                                            {PlatformKind::Other, RuntimePlatform::Other}};
  for (auto [kind, expected] : kinds) {
    platform.kind = kind;
    EXPECT_EQ(game::Device::Platform(), expected);
  }
  EXPECT_TRUE(game::Device::CopyToClipboard("鍵"));
  // Without a clipboard the copy reports false, and the list below shows that the second text was
  // not recorded.
  platform.hasClipboard = false;
  EXPECT_FALSE(game::Device::CopyToClipboard("扉"));
  EXPECT_EQ(platform.clipboard, std::vector<std::string>{"鍵"});
}

}  // namespace
