/*
 * Checks Storage and ResourceStore against real files in temporary folders. Storage writes through
 * a temporary file, so the tests break off writes by an exception or by ending a child process,
 * then look at both the text and the files left in the folder. The hooks that inject faults are
 * static and stay set until cleared, so each test resets those it sets in its own process. The
 * ResourceStore tests check which paths and links may be read below a root.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/ResourceStore.h"
#include "engine/platform/Storage.h"
#include "support/TempFolder.h"

namespace {

using engine::ResourceError;
using engine::ResourceStore;
using engine::Storage;

TEST(Storage, WriteThenReadRoundTripsUtf8AndDropsByteOrderMark) {
  testing_support::TempFolder folder;
  auto& storage = Storage::Instance();
  EXPECT_FALSE(storage.Exists("Event"));
  // The three escaped bytes are the UTF-8 byte order mark. The text may follow directly because
  // "I" is no hex digit; a letter from A to F would be taken into the last escape.
  storage.WriteText("Event", "\xEF\xBB\xBFId,名前\ne1,鍵");
  EXPECT_TRUE(storage.Exists("Event"));
  EXPECT_EQ(storage.ReadText("Event"), "Id,名前\ne1,鍵");
}

TEST(Storage, FailureInTheMiddleOfAWriteLeavesTheOldFileIntact) {
  testing_support::TempFolder folder;
  auto& storage = Storage::Instance();
  storage.WriteText("Item", "old content");
  // The hook runs inside the write, so throwing from it stands for a disk that fills up part-way.
  Storage::SetWriteFaultForTesting([] { throw std::runtime_error("disk full"); });
  EXPECT_THROW(storage.WriteText("Item", "new content that never lands"), std::runtime_error);
  // Cleared before anything else is written, or later tests would meet the same fault.
  Storage::SetWriteFaultForTesting(nullptr);
  EXPECT_EQ(storage.ReadText("Item"), "old content");
  // No temporary file is left behind.
  int files = 0;
  // Counts whatever lies in the folder, hidden names included; the one entry allowed is the item
  // itself.
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder.Path())) ++files;
  EXPECT_EQ(files, 1);
}

// The comparison adds 0 or 1 per entry. It looks at the prefix only, not at whether digits follow.
int CountTemporaries(const std::filesystem::path& folder) {
  int count = 0;
  for (auto& e : std::filesystem::directory_iterator(folder))
    count += e.path().filename().string().starts_with(".Event.tmp-");
  return count;
}

TEST(Storage, KillsWhileWritingLeaveAtMostOneTemporaryAndTheNextReadRemovesIt) {
  testing_support::TempFolder folder;
  auto& storage = Storage::Instance();
  storage.WriteText("Event", "old");
  for (int kill = 0; kill < 3; ++kill) {
    // The child works on its own copy of memory, so the fault it sets never reaches the parent,
    // while the files it leaves are shared.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // _exit runs no destructors or exit handlers. The temporary file stays as after a kill, and
      // the child does not destroy its copy of the folder object.
      Storage::SetWriteFaultForTesting([] { _exit(0); });  // dies half-way through the write
      storage.WriteText("Event", "new content");
      // Reached only if the write returns without having run the hook; the nonzero status then
      // fails the parent's assertion.
      _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(CountTemporaries(folder.Path()), 1) << "each write first removes what the last kill left";
  }
  // The read has to come before the count, since it is the read that removes the last leftover.
  // The text is still the old one after three broken writes.
  EXPECT_EQ(storage.ReadText("Event"), "old");
  EXPECT_EQ(CountTemporaries(folder.Path()), 0);
}

// What an interrupted write leaves behind: ".<name>.tmp-<digits>".
TEST(Storage, AReadOrWriteRemovesTheStaleTemporariesOfItsFileOnly) {
  testing_support::TempFolder folder;
  auto& storage = Storage::Instance();
  auto plant = [&](const std::string& name) { std::ofstream(folder.Path() / name) << "half"; };
  // Each name misses the pattern for "Event" in one way: a longer name, a letter among the digits,
  // no digits, no leading dot, another file's temporary, and a different suffix.
  const std::vector<std::string> others{".EventData.tmp-123", ".Event.tmp-12a", ".Event.tmp-", "Event.tmp-1",
                                        ".Item.tmp-55",       "Event.broken-1"};
  // Written before the planting, because a write would itself remove the stale files and leave the
  // read nothing to prove.
  storage.WriteText("Event", "e1");
  for (const std::string& name : others) plant(name);
  for (const char* stale : {".Event.tmp-1", ".Event.tmp-654321"}) plant(stale);

  EXPECT_EQ(storage.ReadText("Event"), "e1");
  std::vector<std::string> left;
  for (auto& e : std::filesystem::directory_iterator(folder.Path())) left.push_back(e.path().filename().string());
  // Directory iteration has no fixed order, so both lists are sorted before they are compared.
  std::sort(left.begin(), left.end());
  std::vector<std::string> expected = others;
  expected.push_back("Event");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);

  // The leftover of "Item" survived the read of "Event" above and goes only now, with a write to
  // its own file.
  storage.WriteText("Item", "i1");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / ".Item.tmp-55")) << "a write cleans up as well";
  EXPECT_EQ(storage.ReadText("Item"), "i1");
}

TEST(Storage, AFailedFolderFlushAfterAWriteIsLoggedAndTheWriteStands) {
  testing_support::TempFolder folder;
  engine::log::Capture log;
  // This hook reports failure by returning the error text instead of throwing, and the write is
  // expected to return normally.
  Storage::SetFolderSyncFaultForTesting([] { return std::string("Input/output error"); });
  Storage::Instance().WriteText("Settings", "s1");
  Storage::SetFolderSyncFaultForTesting(nullptr);
  EXPECT_EQ(Storage::Instance().ReadText("Settings"), "s1");
  auto warnings = log.Messages(engine::log::Level::Warning);
  // The single warning must name both the file and the cause, so that the log alone tells what
  // happened.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find((folder.Path() / "Settings").string()), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("Input/output error"), std::string::npos) << warnings[0];

  // The capture keeps earlier messages, so a count still at 1 means that this second write added
  // none.
  Storage::Instance().WriteText("Settings", "s2");
  EXPECT_EQ(log.Messages(engine::log::Level::Warning).size(), 1u) << "a real flush of a real folder succeeds";
}

TEST(Storage, MissingFileIsAnError) {
  testing_support::TempFolder folder;
  EXPECT_THROW(Storage::Instance().ReadText("Nope"), engine::StorageError);
}

// A name that opens but fails when read (here a folder: reading gives
// EISDIR, as a failing disk gives EIO) must not read as an empty or cut text.
TEST(Storage, AFailingReadIsAnErrorNotATruncatedText) {
  testing_support::TempFolder folder;
  // The folder is created at the exact path where Storage looks for the file, so the name exists
  // and only the reading can fail.
  std::filesystem::create_directory(Storage::Instance().PathOf("Event"));
  EXPECT_THROW(Storage::Instance().ReadText("Event"), engine::StorageError);
}

TEST(ResourceStore, FindsByPathWithoutExtensionAndRefusesPathsOutsideTheRoot) {
  testing_support::TempFolder folder(false);
  std::filesystem::create_directories(folder.Path() / "Data");
  { std::ofstream(folder.Path() / "Data" / "Chapter.csv") << "Id\n"; }
  ResourceStore store(folder.Path());
  EXPECT_EQ(store.ReadText("Data/Chapter"), "Id\n");
  EXPECT_THROW(store.ReadText("Data/Missing"), ResourceError);
  // Three ways out of the root: climbing directly, climbing after a step down, and an absolute
  // path. In "Data/../../secret" the first ".." only returns to the root and the second leaves it.
  EXPECT_THROW(store.ReadText("../secret"), ResourceError);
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
  // One link is the file itself and the other a folder on the way to it, so checking just the last
  // part of a path would miss the second.
  std::filesystem::create_symlink(outside.Path() / "secret.txt", folder.Path() / "Data" / "file-link.txt");
  std::filesystem::create_directory_symlink(outside.Path() / "Folder", folder.Path() / "Data" / "dir-link");
  std::filesystem::create_symlink(folder.Path() / "Data" / "real.txt", folder.Path() / "Data" / "inner-link.txt");
  ResourceStore store(folder.Path());
  for (const char* path : {"Data/file-link", "Data/dir-link/deep"}) {
    // Caught by hand rather than with EXPECT_THROW because the message is compared too.
    // ADD_FAILURE does not throw, so the loop goes on to the next path.
    try {
      store.ReadText(path);
      ADD_FAILURE() << path << " was read";
    } catch (const ResourceError& e) {
      // The message ends with the path as requested, not with the place the link leads to.
      EXPECT_EQ(std::string(e.what()), std::string("resource path refused (a link leads outside the resource folder): ") + path);
    }
  }
  EXPECT_EQ(store.ReadText("Data/inner-link"), "real");
}

}  // namespace
