// The owner of the saved progress: each operation killed at each of its
// storage steps leaves data from which a restart has the operation's state
// before or after, never a part; a save that fails changes nothing the game
// does and is told once; a start clears what killed writes left.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/data/ChapterCsv.h"
#include "game/data/EventCsv.h"
#include "game/data/ItemCsv.h"
#include "game/data/Progress.h"
#include "game/data/SettingsCsv.h"
#include "game/data/TableTestFixture.h"
#include "support/KillAtStorageStep.h"

namespace game_test {
namespace {

using engine::log::Level;
using game::Progress;
using ::testing::HasSubstr;

class ProgressTest : public TableTest {
 protected:
  ProgressTest() {
    WriteResource("Event", "Id,IsDone,IsOpenHint,IsOpenHint2\ne1001,False,False,False\n");
    WriteResource("Item", "Id,Name,State\n");
    WriteResource("Chapter", "Id,Number,Title,Open,Clear\nc1,1,はじまり,True,False\n");
    WriteResource("Settings", "Id,SoundEffect,MusicVolume\ns1,True,0.8\n");
  }

  // A player in chapter 1 holding two keys, one event done.
  void WritePlayersData() const {
    for (const auto& entry : std::filesystem::directory_iterator(saved_.Path())) std::filesystem::remove_all(entry.path());
    WriteSaved("Event", "Id,IsDone,IsOpenHint,IsOpenHint2\ne1001,True,False,False\ne1002,False,False,False\n"
                        "e1003,False,False,False\ne2001,False,True,False\ne2002,False,False,False");
    WriteSaved("Item", "Id,Name,State\nkey01,鍵,0\nkey01,鍵,0");
    WriteSaved("Chapter", "Id,Number,Title,Open,Clear\nc1,1,はじまり,True,False\nc2,2,書斎,False,False");
    WriteSaved("Settings", "Id,SoundEffect,MusicVolume\ns1,True,0.8");
  }

  // The four tables as a new session reads them.
  static std::string Restarted() {
    game::CsvCache::ResetForTesting();
    return game::ItemCsv::GetCsv().SavedText() + "\n|" + game::EventCsv::GetCsv().SavedText() + "\n|" +
           game::ChapterCsv::GetCsv().SavedText() + "\n|" + game::SettingsCsv::GetCsv().SavedText();
  }

  static std::shared_ptr<game::Chapter> Chapter(const char* id) { return game::ChapterCsv::GetCsv().GetById(id); }
};

struct Operation {
  const char* what;
  std::function<void()> run;
};

// As the game makes them (the rule executor, the chapter-clear scene: one
// Batch each).
const Operation kOperations[] = {
    {"an event done", [] { game::EventCsv::GetCsv().Done("e1002"); }},
    {"a rule giving an item, done, using up a key",
     [] {
       Progress::Batch rule;
       auto lens = std::make_shared<game::Item>("lens");
       lens->Name = "レンズ";
       Progress::Instance().ItemGained(lens);
       game::EventCsv::GetCsv().Done("e1002");
       Progress::Instance().ItemUsed("key01");
     }},
    {"a key used up", [] { Progress::Instance().ItemUsed("key01"); }},
    {"a hint unlocked", [] { Progress::Instance().HintUnlocked(*game::EventCsv::GetCsv().GetEvent("e1003"), false); }},
    {"chapter 2 started from the list", [] { Progress::Instance().ChapterStarted(*game::ChapterCsv::GetCsv().GetById("c2")); }},
    {"chapter 1 cleared",
     [] {
       Progress::Batch clear;
       Progress::Instance().ItemsEmptied();
       auto first = game::ChapterCsv::GetCsv().GetById("c1");
       Progress::Instance().ChapterEventsDone(*first);
       Progress::Instance().ChapterCleared(*first, game::ChapterCsv::GetCsv().GetById("c2"));
     }},
    {"the game cleared", [] { Progress::Instance().GameCleared(*game::ChapterCsv::GetCsv().GetById("c2")); }},
    {"the settings changed",
     [] {
       game::SettingsCsv::GetCsv().Settings()->MusicVolume = 0.25f;
       Progress::Instance().SettingsChanged();
     }},
};

// A kill before the first step lands leaves the state before; once it has
// landed (the journal of a change of several tables, or the one table), a
// restart has the whole change. Nothing of the kill is left in the folder.
TEST_F(ProgressTest, AKillAtAnyStepOfAnOperationRestartsBeforeOrAfterIt) {
  for (const Operation& operation : kOperations) {
    SCOPED_TRACE(operation.what);
    WritePlayersData();
    const std::string before = Restarted();
    int steps = 0;
    {
      testing_support::KillAtStorageStep count(saved_.Path(), 1000);
      operation.run();
      steps = count.Steps();
    }
    const std::string after = Restarted();
    ASSERT_NE(before, after);
    ASSERT_GE(steps, 1);
    for (int at = 1; at <= steps; ++at) {
      SCOPED_TRACE("killed at step " + std::to_string(at) + " of " + std::to_string(steps));
      WritePlayersData();
      Restarted();
      {
        testing_support::KillAtStorageStep kill(saved_.Path(), at);
        operation.run();
        kill.Restore();
      }
      EXPECT_EQ(Restarted(), at == 1 ? before : after);
      EXPECT_TRUE(SavedFilesStartingWith(".").empty()) << "temporary files of the killed write are removed";
      EXPECT_FALSE(SavedExists(std::string(game::kProgressJournal)));
    }
  }
}

TEST_F(ProgressTest, ItemsOfOneIdStayApartAndGoOneByOne) {
  WritePlayersData();
  auto key = std::make_shared<game::Item>("key01");
  Progress::Instance().ItemGained(key);
  EXPECT_EQ(game::ItemCsv::GetCsv().All().size(), 3u);
  EXPECT_EQ(game::ItemCsv::GetCsv().All().back(), key) << "the table keeps the record it was given";
  Progress::Instance().ItemUsed("key01");
  Progress::Instance().ItemUsed("key01");
  game::CsvCache::ResetForTesting();
  EXPECT_EQ(game::ItemCsv::GetCsv().SavedText(), "Id,Name,State\nkey01,鍵,0");
}

// A full disk: the changes stay in memory, the player is told once, and the
// first save that works writes every table still unsaved, together.
TEST_F(ProgressTest, AFailedSaveKeepsTheChangeForTheNextSaveAndIsToldOnce) {
  WritePlayersData();
  Restarted();
  EXPECT_FALSE(Progress::TakeSaveFailureNotice());
  engine::Storage::SetWriteFaultForTesting([] { throw engine::StorageError("No space left on device"); });
  game::EventCsv::GetCsv().Done("e1002");
  Progress::Instance().ItemUsed("key01");
  engine::Storage::SetWriteFaultForTesting(nullptr);
  EXPECT_TRUE(game::EventCsv::GetCsv().IsDone("e1002"));
  EXPECT_EQ(game::ItemCsv::GetCsv().All().size(), 1u);
  const auto errors = log_.Messages(Level::Error);
  ASSERT_FALSE(errors.empty());
  EXPECT_THAT(errors[0], HasSubstr("could not save Event: No space left on device"));
  EXPECT_TRUE(Progress::TakeSaveFailureNotice());
  EXPECT_FALSE(Progress::TakeSaveFailureNotice()) << "once per session";

  Progress::Instance().HintUnlocked(*game::EventCsv::GetCsv().GetEvent("e1003"), true);
  EXPECT_THAT(Restarted(), HasSubstr("Id,Name,State\nkey01,鍵,0\n|"));
  EXPECT_TRUE(game::EventCsv::GetCsv().IsDone("e1002"));
  EXPECT_TRUE(game::EventCsv::GetCsv().GetEvent("e1003")->IsOpenHint2);
}

TEST_F(ProgressTest, AStartRemovesWhatKilledWritesOfEverySavedTableLeft) {
  WritePlayersData();
  for (const char* left : {".Event.tmp-12", ".Item.tmp-345678", ".Chapter.tmp-9", ".Settings.tmp-1", ".Progress.journal.tmp-77"})
    WriteSaved(left, "Id,Na");
  WriteSaved(".Event.tmp-notmine", "kept");
  game::CsvCache::ResetForTesting();
  game::SettingsCsv::GetCsv();
  EXPECT_EQ(SavedFilesStartingWith("."), std::vector<std::string>{".Event.tmp-notmine"});
}

// A journal that is not whole is set aside; one whose tables cannot be
// written at start is read in their place, and written by the next save.
TEST_F(ProgressTest, AJournalThatCannotBeFinishedLosesNothing) {
  WritePlayersData();
  WriteSaved(std::string(game::kProgressJournal), "progress-journal 1\nEvent 400\nId,IsDone");
  EXPECT_THAT(Restarted(), HasSubstr("e1002,False"));
  EXPECT_TRUE(SavedExists(std::string(game::kProgressJournal) + ".broken"));
  EXPECT_TRUE(log_.Mentions("entry 1 is shorter than its size"));

  const std::string events = "Id,IsDone,IsOpenHint,IsOpenHint2\ne1001,True,False,False\ne1002,True,False,False\ne1003,False,False,False";
  WriteSaved(std::string(game::kProgressJournal), game::JournalText({{"Item", "Id,Name,State"}, {"Event", events}}));
  std::filesystem::remove(saved_.Path() / "Item");
  std::filesystem::create_directory(saved_.Path() / "Item");  // cannot be replaced
  game::CsvCache::ResetForTesting();
  EXPECT_TRUE(game::ItemCsv::GetCsv().All().empty());
  EXPECT_TRUE(game::EventCsv::GetCsv().IsDone("e1002"));
  EXPECT_TRUE(Progress::TakeSaveFailureNotice());
  std::filesystem::remove(saved_.Path() / "Item");
  game::EventCsv::GetCsv().Done("e1003");
  EXPECT_EQ(ReadSaved("Item"), "Id,Name,State");
  EXPECT_FALSE(SavedExists(std::string(game::kProgressJournal)));
  EXPECT_TRUE(game::EventCsv::GetCsv().IsDone("e1002"));
}

TEST_F(ProgressTest, ASavedMusicVolumeOutOfRangeIsMendedWithAWarning) {
  const std::pair<const char*, float> cases[] = {{"nan", 0.8f}, {"inf", 0.8f}, {"-inf", 0.8f},
                                                 {"1.5", 1.0f}, {"-0.2", 0.0f}, {"0.3", 0.3f}};
  for (const auto& [saved, used] : cases) {
    SCOPED_TRACE(saved);
    const size_t warnings = log_.Messages(Level::Warning).size();
    WriteSaved("Settings", std::string("Id,SoundEffect,MusicVolume\ns1,True,") + saved);
    game::CsvCache::ResetForTesting();
    EXPECT_EQ(game::SettingsCsv::GetCsv().Settings()->MusicVolume, used);
    EXPECT_EQ(log_.Messages(Level::Warning).size(), warnings + (used == 0.3f ? 0 : 1));
    EXPECT_TRUE(SavedFilesStartingWith("Settings.broken-").empty());
  }
  EXPECT_THAT(log_.Messages(Level::Warning).front(), HasSubstr("MusicVolume nan is not a finite number; the built-in 0.8"));
}

}  // namespace
}  // namespace game_test
