// Table queries, saving and reloading, the fallback for a broken saved file,
// and the cache that keeps one table per type.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/ResourceStore.h"
#include "engine/platform/Storage.h"
#include "game/data/DataError.h"
#include "game/data/KeyTable.h"
#include "game/data/TableTestFixture.h"

namespace game_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class CsvTable : public TableTest {
 protected:
  // Flattens the table into "id:name" strings in table order, so one comparison shows the order of
  // the rows and which of several records with the same id is left.
  static std::vector<std::string> IdsAndNames(const KeyCsv& table) {
    std::vector<std::string> rows;
    for (const auto& key : table.All()) rows.push_back(key->Id() + ":" + key->Name);
    return rows;
  }
};

TEST_F(CsvTable, GetByIdFindsTheFirstDeleteByIdRemovesTheLastDeleteAllRemovesEvery) {
  WriteResource("Key", "Id,Name\na,first\nb,other\na,second\n");
  auto& table = KeyCsv::GetCsv();
  EXPECT_EQ(table.GetById("a")->Name, "first");
  EXPECT_EQ(table.GetById("A"), nullptr);

  // Of the two "a" rows the later one, "second", goes. An unknown id, as below, changes nothing
  // and is no error.
  table.DeleteById("a");
  EXPECT_THAT(IdsAndNames(table), ElementsAre("a:first", "b:other"));
  table.DeleteById("missing");
  EXPECT_EQ(table.All().size(), 2u);

  // The table now holds a:first, b:other and a nameless "a". DeleteAll with an id takes both "a"
  // records and returns the table itself, so calls can be chained; without an id it empties the
  // table.
  table.Add(std::make_shared<Key>("a"));
  EXPECT_EQ(&table.DeleteAll("a"), &table);
  EXPECT_THAT(IdsAndNames(table), ElementsAre("b:other"));
  EXPECT_TRUE(table.DeleteAll().All().empty());
}

// GetById answers from an index: after every change of the record list it
// still gives the first record of the id in table order.
TEST_F(CsvTable, GetByIdStaysTheFirstRecordThroughEveryChange) {
  WriteResource("Key", "Id,Name\na,first\nb,b1\na,second\nb,b2\n");
  auto& table = KeyCsv::GetCsv();
  // Turns a null result into "none", so a missing record can be compared like a name.
  auto nameOf = [&](std::string_view id) { return table.GetById(id) ? table.GetById(id)->Name : "none"; };
  EXPECT_EQ(nameOf("b"), "b1");

  // A new id has to become findable, while a further record for "a" must not displace the first
  // one.
  auto added = std::make_shared<Key>("c");
  added->Name = "c1";
  table.Add(added);
  table.Add(std::make_shared<Key>("a"));
  EXPECT_EQ(nameOf("c"), "c1");
  EXPECT_EQ(nameOf("a"), "first");

  // Before this call the rows are a, b1, a, b2, c1, a; after it they are b1, b2, c1. b1 moves from
  // position 1 to 0 and c1 from 4 to 2, so positions remembered from before would point at the
  // wrong records.
  table.DeleteAll("a");  // the records after the first "a" move up
  EXPECT_EQ(nameOf("b"), "b1");
  EXPECT_EQ(nameOf("c"), "c1");
  EXPECT_EQ(nameOf("a"), "none");

  // Removing b2 must leave b1 as the answer. Removing b1 as well must forget the id and still find
  // c1, which has moved to the front.
  table.DeleteById("b");  // the last "b"
  EXPECT_EQ(nameOf("b"), "b1");
  table.DeleteById("b");
  EXPECT_EQ(nameOf("b"), "none");
  EXPECT_EQ(nameOf("c"), "c1");

  // Position 0 is filled again after the clearing, so a leftover entry for an old id would show up
  // as a wrong record instead of null.
  table.DeleteAll();
  table.Add(std::make_shared<Key>("b"));
  EXPECT_EQ(table.GetById("b"), table.All().at(0));
  EXPECT_EQ(nameOf("c"), "none");
}

TEST_F(CsvTable, SavedTableIsReadBackWithItsHeaderOrderInPlaceOfTheResource) {
  WriteResource("Key", "Name,Id,Flag,Weight,Count\r\nOne,k1,1,0.50,3\r\nTwo,k2,,,\r\n");
  auto& table = KeyCsv::GetCsv();
  table.GetById("k2")->Flag = true;
  table.GetById("k2")->Weight = 1.0f / 3.0f;
  table.Save();
  // Saving writes values in one fixed form, whatever the source used: 1 becomes True, 0.50 becomes
  // 0.5, the empty Count becomes 0. Lines end in a bare newline and the last one has none.
  EXPECT_EQ(ReadSaved("Key"), "Name,Id,Flag,Weight,Count\nOne,k1,True,0.5,3\nTwo,k2,True,0.3333333,0");

  // The resource now differs in header and rows, so what is read next can only come from the saved
  // file.
  WriteResource("Key", "Id,Name\nresource,not read\n");
  game::CsvCache::ResetForTesting();  // as at the next start of the game
  const auto& reloaded = KeyCsv::GetCsv();
  EXPECT_THAT(reloaded.HeaderElements(), ElementsAre("Name", "Id", "Flag", "Weight", "Count"));
  ASSERT_EQ(reloaded.All().size(), 2u);
  EXPECT_TRUE(reloaded.All()[0]->Flag);
  EXPECT_TRUE(reloaded.All()[1]->Flag);
  // Seven digits do not restore 1/3 exactly, so the value is compared with the number that was
  // written.
  EXPECT_FLOAT_EQ(reloaded.All()[1]->Weight, 0.3333333f);
}

// False is saved as a word, so the reader must look at the text and not take every non-empty field
// for true.
TEST_F(CsvTable, SaveOfAFalseBooleanReadsBackFalse) {
  WriteResource("Key", "Id,Flag\nk1,TRUE\n");
  auto& table = KeyCsv::GetCsv();
  table.All()[0]->Flag = false;
  table.Save();
  game::CsvCache::ResetForTesting();
  EXPECT_EQ(ReadSaved("Key"), "Id,Flag\nk1,False");
  EXPECT_FALSE(KeyCsv::GetCsv().All()[0]->Flag);
}

TEST_F(CsvTable, FailedSaveLeavesTheSavedFileAsItWas) {
  WriteResource("Key", "Id,Name\nk1,One\n");
  auto& table = KeyCsv::GetCsv();
  table.Save();
  table.All()[0]->Name = "changed";

  // The fault throws during the write. The old file must survive it, and the record keeps its
  // changed name in memory, so a later save can still write it.
  engine::Storage::SetWriteFaultForTesting([] { throw std::runtime_error("disk full"); });
  EXPECT_THROW(table.Save(), std::runtime_error);
  engine::Storage::SetWriteFaultForTesting(nullptr);
  EXPECT_EQ(ReadSaved("Key"), "Id,Name\nk1,One");
  EXPECT_EQ(table.All()[0]->Name, "changed");
}

// A misspelt column does not stop the load, but Save has no property to fill it from and throws.
TEST_F(CsvTable, SaveRefusesAColumnThatNamesNoPropertyBeforeWriting) {
  WriteResource("Key", "Id,Nmae\nk1,One\n");
  auto& table = KeyCsv::GetCsv();
  // Written after the table is loaded; earlier, it would have been read in place of the resource.
  WriteSaved("Key", "previous");
  try {
    table.Save();
    FAIL() << "saved";
  } catch (const game::DataError& error) {
    EXPECT_THAT(error.what(), HasSubstr("can't save Key: the column \"Nmae\" names no property"));
  }
  EXPECT_EQ(ReadSaved("Key"), "previous");
}

struct BrokenSave {
  const char* what;
  const char* text;
  const char* reason;
};

void PrintTo(const BrokenSave& b, std::ostream* out) { *out << b.what; }

class BrokenSavedTable : public CsvTable, public ::testing::WithParamInterface<BrokenSave> {};

// A saved file that can't be loaded would stop the game at every start: it is
// kept under another name, and the built-in table takes its place.
TEST_P(BrokenSavedTable, IsSetAsideAndTheResourceIsLoaded) {
  WriteResource("Key", "Id,Count\nfrom-resource,1\n");
  WriteSaved("Key", GetParam().text);

  auto& table = KeyCsv::GetCsv();
  ASSERT_EQ(table.All().size(), 1u);
  EXPECT_EQ(table.All()[0]->Id(), "from-resource");

  // The broken file is moved, not copied: nothing is left under "Key", and the kept file holds the
  // same text.
  EXPECT_FALSE(SavedExists("Key"));
  auto kept = SavedFilesStartingWith("Key.broken-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadSaved(kept[0]), GetParam().text);

  auto errors = log_.Messages(engine::log::Level::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("saved table " + engine::Storage::Instance().PathOf("Key").string()));
  EXPECT_THAT(errors[0], HasSubstr(GetParam().reason));
  EXPECT_THAT(errors[0], HasSubstr("kept as " + kept[0]));

  // The table that came from the resource saves under the usual name and leaves the kept file
  // alone.
  table.Save();
  EXPECT_EQ(ReadSaved("Key"), "Id,Count\nfrom-resource,1");
  EXPECT_EQ(ReadSaved(kept[0]), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenSavedTable,
    ::testing::Values(BrokenSave{"NumberThatDoesNotParse", "Id,Count\nk1,1\nk2,x\n", "line 3: column Count: 'x'"},
                      BrokenSave{"RepeatedColumn", "Id,Count,Count\nk1,1,2\n", "names the column Count twice"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(CsvTable, SecondBrokenSavedFileGetsItsOwnName) {
  WriteResource("Key", "Id,Count\nk,1\n");
  for (int i = 0; i < 2; ++i) {
    WriteSaved("Key", "Id,Count\nk,broken" + std::to_string(i) + "\n");
    // Without the reset the second pass would get the cached table and never read the second
    // broken file. Both files must remain, so the second may not overwrite the first.
    game::CsvCache::ResetForTesting();
    KeyCsv::GetCsv();
  }
  EXPECT_EQ(SavedFilesStartingWith("Key.broken-").size(), 2u);
}

TEST_F(CsvTable, BrokenResourceIsStillAnError) {
  WriteResource("Key", "Id,Count\nk1,x\n");
  EXPECT_THROW(KeyCsv::GetCsv(), game::DataError);
  // The first failure was not cached, so this request loads again. It sets the saved file aside,
  // falls back to the resource and fails there, which is why one kept file exists although the
  // call throws.
  WriteSaved("Key", "Id,Count\nk1,y\n");
  EXPECT_THROW(KeyCsv::GetCsv(), game::DataError);
  EXPECT_EQ(SavedFilesStartingWith("Key.broken-").size(), 1u);
}

// The error is that of the absent resource, not the DataError of the saved file, because the
// fallback is what fails last.
TEST_F(CsvTable, MissingResourceWithABrokenSavedFileIsAnError) {
  WriteSaved("Key", "Id,Count\nk1,y\n");
  EXPECT_THROW(KeyCsv::GetCsv(), engine::ResourceError);
}

// Callers share the table and its records: a change made through one reference is seen through the
// other without saving.
TEST_F(CsvTable, CacheHandsOutOneTableWithLiveRecords) {
  WriteResource("Key", "Id,Name\nk1,One\n");
  auto& first = KeyCsv::GetCsv();
  auto record = first.GetById("k1");
  record->Name = "changed";
  auto& second = KeyCsv::GetCsv();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.GetById("k1"), record);
  EXPECT_EQ(second.All()[0]->Name, "changed");

  WriteResource("Key", "Id,Name\nk1,Other\n");
  EXPECT_EQ(KeyCsv::GetCsv().All()[0]->Name, "changed");  // never reloaded
}

}  // namespace
}  // namespace game_test
