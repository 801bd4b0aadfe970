/*
 * Checks that reading a whole file gives its exact bytes, and that a missing file or a folder
 * gives no value, which differs from the empty string of an empty file.
 */
#include "engine/core/FileText.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

TEST(FileText, WholeFilesReadAndUnreadableOnesAreNothingNotAShorterText) {
  testing_support::TempFolder folder(false);
  const auto write = [&](const char* name, const std::string& bytes) {
    std::ofstream(folder.Path() / name, std::ios::binary) << bytes;
    return folder.Path() / name;
  };
  const std::string large(200000, 'x');  // longer than one read chunk
  EXPECT_EQ(engine::ReadWholeFile(write("empty", "")), "");
  // The length is given because the text contains a zero byte, where a plain literal would end.
  const std::string bytes("a\0b\n", 4);
  EXPECT_EQ(engine::ReadWholeFile(write("bytes", bytes)), bytes);
  EXPECT_EQ(engine::ReadWholeFile(write("large", large)), large);
  EXPECT_EQ(engine::ReadWholeFile(folder.Path() / "missing"), std::nullopt);
  std::filesystem::create_directory(folder.Path() / "folder");
  EXPECT_EQ(engine::ReadWholeFile(folder.Path() / "folder"), std::nullopt);
}

}  // namespace
