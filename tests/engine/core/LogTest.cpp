/*
 * Checks two effects of the engine log: opening the log file again moves the last run's text aside
 * into a second file, and logging an error raises a running count.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LogFile, EachStartKeepsThePreviousRunsLogBesideTheNewOne) {
  testing_support::TempFolder folder(false);
  const std::string dir = folder.Path().string();
  // Three runs are the fewest that show the limit: the third start drops the first run's text and
  // keeps the second's.
  for (const char* run : {"first run", "second run", "third run"}) {
    engine::log::OpenFile(dir);
    engine::log::Info(run);
    engine::log::CloseFile();
  }
  const std::string current = Contents(folder.Path() / "game.log");
  const std::string previous = Contents(folder.Path() / "game.previous.log");
  EXPECT_NE(current.find("third run"), std::string::npos) << current;
  EXPECT_EQ(current.find("second run"), std::string::npos) << current;
  EXPECT_NE(previous.find("second run"), std::string::npos) << previous;
  EXPECT_EQ(previous.find("first run"), std::string::npos) << "only one previous log is kept";
}

TEST(LogFile, ErrorsAreCounted) {
  // Comparing with a starting value keeps the test independent of errors logged earlier in the
  // process.
  const std::size_t before = engine::log::ErrorCount();
  engine::log::Warning("not an error");
  engine::log::Error("an error");
  EXPECT_EQ(engine::log::ErrorCount(), before + 1);
}

}  // namespace
