#pragma once
// The dialogue window in a small scene of its own (tests/fixtures/text): the
// window with three portrait containers, a text controller on its own object
// ("Texts"), a gating controller, the timing utility and a screen fader,
// over a TextData table of test scripts and the portrait templates "Face"
// (loads) and "Broken" (its file is missing). Played through the headless
// driver, so taps go through the window's pointer handler.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/canvas/Screen.h"
#include "engine/core/Log.h"
#include "engine/platform/ResourceStore.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Text.h"
#include "game/data/CsvCache.h"
#include "game/services/AddressableAssetLoader.h"
#include "game/text/TextController.h"
#include "game/text/TextView.h"
#include "game/views/GameController.h"
#include "support/StepUntil.h"
#include "support/TempFolder.h"

namespace game_test {

class TextScene : public ::testing::Test {
 protected:
  explicit TextScene(engine::Vec2 windowSize = engine::kDefaultWindowSize)
      : driver{TEST_FIXTURE_DIR "/text", {.windowSize = windowSize, .render = false}} {
    engine::log::SetConsoleEnabled(false);
    game::CsvCache::ResetForTesting();
    game::AddressableAssetLoader::Instance().Handles.clear();
    driver.LoadScene("Text");
  }
  ~TextScene() override {
    game::CsvCache::ResetForTesting();
    engine::ResourceStore::SetRoot(TEST_CONTENT_DIR "/Resources");
  }

  game::TextController& Controller() { return *game::TextController::Instance(); }
  game::TextView& View() { return driver.Get<game::TextView>("Canvas/Window"); }
  game::GameController& Gating() { return *game::GameController::Instance(); }
  std::string Shown() { return View().MainText->text; }
  bool Active(const std::string& path) { return driver.Get(path).activeSelf(); }
  bool Open() { return Active("Canvas/Window"); }
  // The window waits for a tap (at a line break or at the end).
  bool Waiting() { return Active("Canvas/Window/Tap"); }
  void Tap() { driver.Tap({540, 900}); }

  // Frames stepped until `done` holds; fails the test after `limit` frames.
  int Until(const std::function<bool()>& done, int limit = 1200) {
    std::optional<int> frames = testing_support::StepUntil(driver.engine(), done, limit);
    EXPECT_TRUE(frames) << "condition not reached in " << limit << " frames";
    return frames.value_or(limit);
  }
  bool Logged(const std::string& part) const { return log.Mentions(part); }
  size_t GatingEntries() {
    return Gating().InactiveInterfaceViewsDictionary.size() + Gating().DisableInterfaceViewsDictionary.size();
  }

  testing_support::TempFolder data;
  engine::log::Capture log;
  engine::testing::Driver driver;
};

}  // namespace game_test
