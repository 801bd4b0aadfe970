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
  storage.WriteText("Event", "\xEF\xBB\xBFId,名前\ne1,鍵");
  EXPECT_TRUE(storage.Exists("Event"));
  EXPECT_EQ(storage.ReadText("Event"), "Id,名前\ne1,鍵");
}

TEST(Storage, FailureInTheMiddleOfAWriteLeavesTheOldFileIntact) {
  testing_support::TempFolder folder;
  auto& storage = Storage::Instance();
  storage.WriteText("Item", "old content");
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
  EXPECT_THROW(store.ReadText("Data/../../secret"), ResourceError);
  EXPECT_THROW(store.ReadText("/etc/passwd"), ResourceError);
}

}  // namespace
