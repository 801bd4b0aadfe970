#pragma once
// The title, chapter-clear and ending scenes as shipped, played through the
// headless driver over saved progress tables that each test writes first
// (the saved copies win over the built-in tables; built-in rows they lack
// are appended after theirs).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/testing/Driver.h"
#include "game/data/CsvCache.h"
#include "game/scenes/GameManager.h"
#include "game/services/AddressableAssetLoader.h"
#include "support/FakePlatform.h"
#include "support/StepUntil.h"
#include "support/TempFolder.h"

namespace game_test {

// Chapters 1 to 5 and 9, the first two open and chapter 1 cleared.
inline constexpr const char* kChapters =
    "Id,Number,Title,Open,Clear\n"
    "c01,1,はじまりの部屋,True,True\n"
    "c02,2,灯台の書斎,True,False\n"
    "c03,3,夜の路地裏,False,False\n"
    "c04,4,第四の部屋,False,False\n"
    "c05,5,第五の部屋,False,False\n"
    "c09,9,灯りの部屋,False,False\n";

class FlowScene : public ::testing::Test {
 protected:
  FlowScene() {
    engine::log::SetConsoleEnabled(false);
    game::CsvCache::ResetForTesting();
    game::AddressableAssetLoader::Instance().Handles.clear();
  }
  ~FlowScene() override { game::CsvCache::ResetForTesting(); }

  // A saved table in the data folder, before anything has read it.
  void WriteSaved(const std::string& name, const std::string& text) const {
    std::ofstream(data.Path() / name, std::ios::binary) << text;
  }
  std::string ReadSaved(const std::string& name) const {
    std::ifstream in(data.Path() / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool SavedHasLine(const std::string& name, const std::string& line) const {
    return ("\n" + ReadSaved(name) + "\n").find("\n" + line + "\n") != std::string::npos;
  }

  game::GameManager& Manager() { return *game::GameManager::Instance(); }
  const std::string& ActiveScene() { return driver.engine().scenes().ActiveSceneName(); }
  const std::vector<engine::RecordedSound>& Sounds() { return driver.audio().Recorder()->Sounds(); }
  bool Visible(const std::string& path) { return driver.Find(path) && driver.IsVisible(path); }

  // Frames until `done`; fails the test after `limit` frames.
  int Until(const std::function<bool()>& done, int limit = 1200) {
    std::optional<int> frames = testing_support::StepUntil(driver.engine(), done, limit);
    EXPECT_TRUE(frames) << "condition not reached in " << limit << " frames";
    return frames.value_or(limit);
  }
  bool Logged(const std::string& part) const { return log.Mentions(part); }

  testing_support::FakePlatform platform;
  testing_support::TempFolder data;
  engine::log::Capture log;
  engine::testing::Driver driver{TEST_CONTENT_DIR};
};

}  // namespace game_test
