/*
 * Covers the writable text storage and the resource store that reads from a root folder. The
 * storage tests check the round trip of text, a write that fails midway and a missing file. The
 * resource tests build real folders and links on disk, then check which paths are read and which
 * are refused.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "engine/core/ResourceStore.h"
#include "engine/core/Storage.h"
#include "support/TempFolder.h"

namespace {

using engine::ResourceError;
using engine::ResourceStore;
using engine::Storage;

TEST(Storage, WriteThenReadRoundTripsUtf8AndDropsByteOrderMark) {
  testing_support::TempFolder folder;
  auto& storage = Storage::Instance();
  EXPECT_FALSE(storage.Exists("Event"));
  // The first three bytes are the UTF-8 byte order mark; the text read back starts at "Id".
  storage.WriteText("Event", "\xEF\xBB\xBFId,名前\ne1,鍵");
  EXPECT_TRUE(storage.Exists("Event"));
  EXPECT_EQ(storage.ReadText("Event"), "Id,名前\ne1,鍵");
}

TEST(Storage, FailureInTheMiddleOfAWriteLeavesTheOldFileIntact) {
  testing_support::TempFolder folder;
  auto& storage = Storage::Instance();
  storage.WriteText("Item", "old content");
  // The fault hook is static and outlives this test's objects, so it must be cleared below or
  // later writes would fail as well. EXPECT_THROW, unlike ASSERT_THROW, lets the test reach that
  // line even when the check fails.
  Storage::SetWriteFaultForTesting([] { throw std::runtime_error("disk full"); });
  EXPECT_THROW(storage.WriteText("Item", "new content that never lands"), std::runtime_error);
  Storage::SetWriteFaultForTesting(nullptr);
  EXPECT_EQ(storage.ReadText("Item"), "old content");
  // No temporary file is left behind.
  int files = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder.Path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST(Storage, MissingFileIsAnError) {
  testing_support::TempFolder folder;
  EXPECT_THROW(Storage::Instance().ReadText("Nope"), engine::StorageError);
}

TEST(ResourceStore, FindsByPathWithoutExtensionAndRefusesPathsOutsideTheRoot) {
  testing_support::TempFolder folder(false);
  std::filesystem::create_directories(folder.Path() / "Data");
  { std::ofstream(folder.Path() / "Data" / "Chapter.csv") << "Id\n"; }
  ResourceStore store(folder.Path());
  EXPECT_EQ(store.ReadText("Data/Chapter"), "Id\n");
  EXPECT_THROW(store.ReadText("Data/Missing"), ResourceError);
  EXPECT_THROW(store.ReadText("../secret"), ResourceError);
  // "Data/.." leads back to the root and the second ".." steps above it, so looking only at the
  // start of the path would not be enough.
  EXPECT_THROW(store.ReadText("Data/../../secret"), ResourceError);
  EXPECT_THROW(store.ReadText("/etc/passwd"), ResourceError);
}

TEST(ResourceStore, ALinkLeadingOutsideTheRootIsRefusedOneInsideIsFollowed) {
  testing_support::TempFolder outside(false);
  std::filesystem::create_directories(outside.Path() / "Folder");
  { std::ofstream(outside.Path() / "secret.txt") << "secret"; }
  { std::ofstream(outside.Path() / "Folder" / "deep.txt") << "deep"; }
  testing_support::TempFolder folder(false);
  std::filesystem::create_directories(folder.Path() / "Data");
  { std::ofstream(folder.Path() / "Data" / "real.txt") << "real"; }
  std::filesystem::create_symlink(outside.Path() / "secret.txt", folder.Path() / "Data" / "file-link.txt");
  std::filesystem::create_directory_symlink(outside.Path() / "Folder", folder.Path() / "Data" / "dir-link");
  std::filesystem::create_symlink(folder.Path() / "Data" / "real.txt", folder.Path() / "Data" / "inner-link.txt");
  ResourceStore store(folder.Path());
  // In the first path the link is the file itself. In the second it is a folder on the way to an
  // ordinary file, so checking only the last part would miss it.
  for (const char* path : {"Data/file-link", "Data/dir-link/deep"}) {
    try {
      store.ReadText(path);
      // Reached only when the read did not throw; the loop still goes on to the next path.
      ADD_FAILURE() << path << " was read";
    } catch (const ResourceError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("resource path refused (a link leads outside the resource folder): ") + path);
    }
  }
  EXPECT_EQ(store.ReadText("Data/inner-link"), "real");
}

}  // namespace
