// The nine game tables: their columns, the starter content, and their
// queries.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "game/data/ChapterCsv.h"
#include "game/data/CharacterTextCsv.h"
#include "game/data/DataError.h"
#include "game/data/EventCsv.h"
#include "game/data/EventDataCsv.h"
#include "game/data/HintCsv.h"
#include "game/data/ItemCsv.h"
#include "game/data/ItemDataCsv.h"
#include "game/data/SettingsCsv.h"
#include "game/data/TextDataCsv.h"
#include "game/data/TableTestFixture.h"

namespace game_test {
namespace {

using game::DataError;
using ::testing::ElementsAre;

// The tables have different types, so each one's save is held as a function and a single loop can
// run over them all.
struct GameTable {
  const char* name;
  std::function<void()> save;
  const char* header;  // the columns in declaration order
};

template <class Table>
GameTable Describe(const char* name, const char* header) {
  // The lambda calls GetCsv only when save is run, so building the list loads no table.
  return {name, [] { Table::GetCsv().Save(); }, header};
}

const std::vector<GameTable>& AllGameTables() {
  static const std::vector<GameTable> tables = {
      Describe<game::ChapterCsv>("Chapter", "Id,Number,Title,Open,Clear"),
      Describe<game::CharacterTextCsv>("CharacterText", "Id,Group,Text"),
      Describe<game::EventCsv>("Event", "Id,IsDone,IsOpenHint,IsOpenHint2"),
      Describe<game::EventDataCsv>("EventData",
                                   "Id,EventId,Trigger,Result,Effect,EventNames,Conditions,Param1,Param2,Param3,"
                                   "DeleteItems,DeleteConditions,Sound,SoundKey"),
      Describe<game::HintCsv>("Hint", "Id,Hint1,Hint2,Hint1Image,Hint2Image"),
      Describe<game::ItemCsv>("Item", "Id,Name,State"),
      Describe<game::ItemDataCsv>("ItemData", "Id,Name,Text,TextGroupId"),
      Describe<game::SettingsCsv>("Settings", "Id,SoundEffect,MusicVolume,Ads,TextSpeed"),
      Describe<game::TextDataCsv>("TextData", "Id,Group,Action,Params"),
  };
  return tables;
}

class GameTables : public TableTest {};

// Every column of the starter content names a property, every value is in
// its written form, and saving gives back the resource text.
TEST_F(GameTables, StarterContentLoadsCleanlyAndSavesBackToItsOwnText) {
  UseGameContent();
  for (const GameTable& table : AllGameTables()) {
    SCOPED_TRACE(table.name);
    std::string resource = engine::ResourceStore::Instance().ReadText(std::string("Data/") + table.name);
    // The first line must equal the declared columns in name and order; a column added, dropped or
    // moved on one side fails here.
    EXPECT_EQ(resource.substr(0, resource.find('\n')), table.header);
    table.save();
    // Saved text has no final newline, so one is added before comparing. The resource must
    // therefore end in exactly one newline and hold values as Save writes them: 0.50 would come
    // back as 0.5 and fail.
    EXPECT_EQ(ReadSaved(table.name) + "\n", resource);
  }
  // Unknown columns and skipped lines are logged as warnings, so an empty log shows that there
  // were none.
  EXPECT_TRUE(log_.Messages().empty());
}

// The row has 14 fields for 14 columns, counting the empty one after the last comma; if that were
// dropped, the field count would not match. Lists such as "Drawer DrawerLock" and numbers such as
// Param3 stay plain text, while Sound turns "1" into true.
TEST_F(GameTables, IllustrativeRuleRowFillsItsColumns) {
  WriteResource("EventData",
                "Id,EventId,Trigger,Result,Effect,EventNames,Conditions,Param1,Param2,Param3,DeleteItems,"
                "DeleteConditions,Sound,SoundKey\n"
                "r0001,e1001,UseItem,GetItem,Wait,Drawer DrawerLock,!e1000,key02,key01,0.5,key01,,1,\n");
  const auto& rule = *game::EventDataCsv::GetCsv().All().at(0);
  EXPECT_EQ(rule.EventId, "e1001");
  EXPECT_EQ(rule.Trigger, "UseItem");
  EXPECT_EQ(rule.Result, "GetItem");
  EXPECT_EQ(rule.Effect, "Wait");
  EXPECT_EQ(rule.EventNames, "Drawer DrawerLock");
  EXPECT_EQ(rule.Conditions, "!e1000");
  EXPECT_EQ(rule.Param1, "key02");
  EXPECT_EQ(rule.Param2, "key01");
  EXPECT_EQ(rule.Param3, "0.5");
  EXPECT_EQ(rule.DeleteItems, "key01");
  EXPECT_EQ(rule.DeleteConditions, "");
  EXPECT_TRUE(rule.Sound);
  EXPECT_EQ(rule.SoundKey, "");
}

TEST_F(GameTables, NextChapterComparesNumbersAsIntegersWhereverTheyStand) {
  // The rows stand out of order and one number is written "04". After 3 comes c4, since 04 is read
  // as 4, although its row stands before c3. After the highest number the result is null, not an
  // error.
  WriteResource("Chapter", "Id,Number,Title,Open,Clear\nc1,1,A,True,False\nc4,04,D,,\nc3,3,C,,\nc2,2,B,,\n");
  const auto& chapters = game::ChapterCsv::GetCsv();
  EXPECT_EQ(chapters.GetNextChapter(*chapters.GetById("c3"))->Id(), "c4");
  EXPECT_EQ(chapters.GetNextChapter(*chapters.GetById("c1"))->Id(), "c2");
  EXPECT_EQ(chapters.GetNextChapter(*chapters.GetById("c4")), nullptr);

  // This chapter is not in the table; its own number is parsed first of all things needed for the
  // comparison, and "three" cannot be.
  game::Chapter notANumber;
  notANumber.Number = "three";
  EXPECT_THROW(chapters.GetNextChapter(notANumber), DataError);
}

// Number is kept as text, so "two" does not stop the load. It fails once the search from c1 meets
// that row, which stands before the c2 it would have found.
TEST_F(GameTables, NextChapterFailsOnANumberItHasToCompare) {
  WriteResource("Chapter", "Id,Number,Title,Open,Clear\nc1,1,A,True,False\nbad,two,B,,\nc2,2,C,,\n");
  const auto& chapters = game::ChapterCsv::GetCsv();
  EXPECT_THROW(chapters.GetNextChapter(*chapters.GetById("c1")), DataError);
}

class EventTable : public TableTest {
 protected:
  // Puts the resource in place before the test body runs; the table is first loaded when a test
  // calls events().
  EventTable() {
    WriteResource("Event", "Id,IsDone,IsOpenHint,IsOpenHint2\ne1001,True,True,False\ne1002,False,False,True\n");
  }
  game::EventCsv& events() { return game::EventCsv::GetCsv(); }
};

TEST_F(EventTable, DoneSavesAtOnceAndUnknownIdsAreNeitherDoneNorMarked) {
  EXPECT_TRUE(events().IsDone("e1001"));
  EXPECT_FALSE(events().IsDone("e1002"));
  EXPECT_FALSE(events().IsDone("e0000"));
  // Ids are compared with case, so "E1001" is as unknown as "e0000". Asking about an unknown id
  // gives false.
  EXPECT_FALSE(events().IsDone("E1001"));

  // Marking an unknown id throws, and nothing has been written by then.
  EXPECT_THROW(events().Done("e0000"), DataError);
  EXPECT_FALSE(SavedExists("Event"));

  // No Save call follows: Done writes the file itself. Only IsDone of e1002 changes, and the hint
  // columns stay as they were.
  events().Done("e1002");
  EXPECT_TRUE(events().IsDone("e1002"));
  EXPECT_EQ(ReadSaved("Event"), "Id,IsDone,IsOpenHint,IsOpenHint2\ne1001,True,True,False\ne1002,True,False,True");
}

TEST_F(EventTable, ResetClearsProgressButKeepsHintsAndDoesNotSave) {
  EXPECT_TRUE(events().IsHasData());
  // The first event in table order that is not done: e1002 while e1001 is done, and e1001 again
  // after the reset.
  EXPECT_EQ(events().GetNotYetEvent()->Id(), "e1002");

  events().ResetData();
  EXPECT_FALSE(events().IsHasData());
  EXPECT_EQ(events().GetNotYetEvent()->Id(), "e1001");
  EXPECT_TRUE(events().GetEvent("e1001")->IsOpenHint);
  EXPECT_TRUE(events().GetEvent("e1002")->IsOpenHint2);
  // The reset lives in memory until something saves the table.
  EXPECT_FALSE(SavedExists("Event"));
}

// With e1002 done as well, both events are done, and the query throws instead of returning null.
TEST_F(EventTable, NoEventLeftToSolveIsAnError) {
  events().Done("e1002");
  EXPECT_THROW(events().GetNotYetEvent(), DataError);
}

TEST_F(GameTables, ItemMasterMakesANewInventoryRecordEachTime) {
  WriteResource("ItemData", "Id,Name,Text,TextGroupId\nkey01,小さな鍵,鍵だ。,\n");
  WriteResource("Item", "Id,Name,State\n");
  const auto& master = game::ItemDataCsv::GetCsv();
  // Two calls with one id must give two objects. A shared one would put the same record into the
  // inventory twice, and a change of State would show in both rows.
  auto first = master.GetItemById("key01");
  auto second = master.GetItemById("key01");
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Id(), "key01");
  EXPECT_EQ(first->Name, "小さな鍵");
  EXPECT_EQ(first->State, 0);

  auto& inventory = game::ItemCsv::GetCsv();
  // Add does not merge records with equal ids, so two keys are saved as two rows.
  inventory.Add(first);
  inventory.Add(second);
  inventory.Save();
  EXPECT_EQ(ReadSaved("Item"), "Id,Name,State\nkey01,小さな鍵,0\nkey01,小さな鍵,0");

  // Unlike GetById, which answers null, both of these lookups throw for an unknown id.
  EXPECT_THROW(master.GetItemById("key99"), DataError);
  EXPECT_THROW(master.GetItemDataById("key99"), DataError);
}

TEST_F(GameTables, SettingsIsTheFirstRecordAndAnEmptyTableIsAnError) {
  WriteResource("Settings", "Id,SoundEffect,MusicVolume\ns1,True,0.8\ns2,False,0\n");
  EXPECT_EQ(game::SettingsCsv::GetCsv().Settings()->Id(), "s1");
  EXPECT_FLOAT_EQ(game::SettingsCsv::GetCsv().Settings()->MusicVolume, 0.8f);

  WriteResource("Settings", "Id,SoundEffect,MusicVolume\n");
  // The two-row table is cached, so the new text is read only after a reset. A table with just a
  // header loads; asking it for the settings is what throws.
  game::CsvCache::ResetForTesting();
  EXPECT_THROW(game::SettingsCsv::GetCsv().Settings(), DataError);
}

TEST_F(GameTables, GroupsKeepTheTableOrderOfTheirRows) {
  // The row of tg2 stands between the two of tg1, so a group need not be contiguous. An unknown
  // group, or one written in another case, gives an empty list and no error.
  WriteResource("TextData", "Id,Group,Action,Params\nt1,tg1,Text,a\nt2,tg2,Text,b\nt3,tg1,Text,c\n");
  WriteResource("CharacterText", "Id,Group,Text\nc1,g1,x\nc2,g2,y\nc3,g1,z\n");
  std::vector<std::string> steps;
  for (const auto& step : game::TextDataCsv::GetCsv().GetByGroupId("tg1")) steps.push_back(step->Id());
  EXPECT_THAT(steps, ElementsAre("t1", "t3"));
  EXPECT_TRUE(game::TextDataCsv::GetCsv().GetByGroupId("TG1").empty());
  EXPECT_EQ(game::CharacterTextCsv::GetCsv().GetByGroupId("g1").size(), 2u);
  EXPECT_THAT(game::CharacterTextCsv::GetCsv().GetTextByGroupId("g1"), ElementsAre("x", "z"));
  EXPECT_TRUE(game::CharacterTextCsv::GetCsv().GetTextByGroupId("g3").empty());
}

}  // namespace
}  // namespace game_test
