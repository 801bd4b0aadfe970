#pragma once
// A test with its own tables: a fresh persistent data folder, a fresh
// resource folder with an empty "Data/" (or the game's content, see
// UseGameContent), an empty table cache and a log capture. Everything is put
// back to the default test content afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/ResourceStore.h"
#include "engine/platform/Storage.h"
#include "game/data/CsvCache.h"
#include "support/TempFolder.h"

namespace game_test {

class TableTest : public ::testing::Test {
 protected:
  TableTest() {
    engine::log::SetConsoleEnabled(false);
    std::filesystem::create_directories(resources_.Path() / "Data");
    UseTestResources();
    game::CsvCache::ResetForTesting();
  }

  ~TableTest() override {
    game::CsvCache::ResetForTesting();
    engine::ResourceStore::SetRoot(TEST_CONTENT_DIR "/Resources");
  }

  static void UseGameContent() { engine::ResourceStore::SetRoot(TEST_CONTENT_DIR "/Resources"); }
  void UseTestResources() const { engine::ResourceStore::SetRoot(resources_.Path()); }

  // The built-in table resource "Data/<name>".
  void WriteResource(const std::string& name, std::string_view text) const {
    std::ofstream(resources_.Path() / "Data" / (name + ".csv"), std::ios::binary) << text;
  }

  // A file in the persistent data folder.
  void WriteSaved(const std::string& name, std::string_view text) const {
    std::ofstream(saved_.Path() / name, std::ios::binary) << text;
  }

  std::string ReadSaved(const std::string& name) const {
    std::ifstream in(saved_.Path() / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  bool SavedExists(const std::string& name) const { return std::filesystem::exists(saved_.Path() / name); }

  // The names of the files in the persistent data folder that start with `prefix`.
  std::vector<std::string> SavedFilesStartingWith(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(saved_.Path())) {
      std::string name = entry.path().filename().string();
      if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
  }

  testing_support::TempFolder saved_;
  testing_support::TempFolder resources_{false};
  engine::log::Capture log_;
};

}  // namespace game_test
