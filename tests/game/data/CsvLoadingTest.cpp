// Reading table text: normalisation, line and field splitting, the header,
// and the lines and columns that are skipped or rejected.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/ResourceStore.h"
#include "game/data/DataError.h"
#include "game/data/KeyTable.h"
#include "game/data/TableTestFixture.h"

namespace game_test {
namespace {

using engine::log::Level;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class CsvLoading : public TableTest {};

// The text opens with a byte order mark, an ideographic space and a blank line, so "Id,Name"
// becomes the header only if all of that is trimmed first. The carriage return inside "Ke\ry" goes
// too, giving "Key": they are dropped everywhere, not just at line ends.
TEST_F(CsvLoading, TrimsTheTextDropsCarriageReturnsAndIgnoresTrailingBlankLines) {
  WriteResource("Key", "\xEF\xBB\xBF\u3000 \nId,Name\r\nkey01,Ke\ry\r\n\r\n \u3000");
  const auto& table = KeyCsv::GetCsv();
  EXPECT_THAT(table.HeaderElements(), ElementsAre("Id", "Name"));
  ASSERT_EQ(table.All().size(), 1u);
  EXPECT_EQ(table.All()[0]->Id(), "key01");
  EXPECT_EQ(table.All()[0]->Name, "Key");
  EXPECT_TRUE(log_.Messages(Level::Warning).empty());
}

TEST_F(CsvLoading, SkipsOneFieldLinesSilentlyAndWarnsAboutOtherFieldCounts) {
  // Two columns are expected. key02 and the blank line have one field each and pass unreported;
  // key03 and key04 have three, so each gets a warning and the closing summary counts 2. The key04
  // warning reads "Four" because carriage returns are gone before lines are split.
  WriteResource("Key", "Id,Name\nkey02\nkey03,Key,extra\nkey04,Fo\rur,x\n\nkey05,Five");
  const auto& table = KeyCsv::GetCsv();
  ASSERT_EQ(table.All().size(), 1u);
  EXPECT_EQ(table.All()[0]->Id(), "key05");
  EXPECT_THAT(log_.Messages(Level::Warning),
              ElementsAre("can't load: key03,Key,extra", "can't load: key04,Four,x",
                          HasSubstr("resource Data/Key: 2 line(s) skipped")));
}

// With one column every line has one field, so the rule that skips such lines wins even though the
// count matches the header.
TEST_F(CsvLoading, SingleColumnHeaderLoadsNoRecords) {
  WriteResource("Key", "Id\nkey01\nkey02\n");
  EXPECT_TRUE(KeyCsv::GetCsv().All().empty());
  EXPECT_TRUE(log_.Messages().empty());
}

TEST_F(CsvLoading, FieldsAndColumnNamesAreTakenAsWritten) {
  // " Name" with its space is a different column from "Name", so it is no repeat. It is reported
  // once per record, here twice, and once more in the summary.
  WriteResource("Key", "Id, Name,Name\nkey01,x, Key\nkey02,y,Two\n");
  const auto& table = KeyCsv::GetCsv();
  ASSERT_EQ(table.All().size(), 2u);
  EXPECT_EQ(table.All()[0]->Name, " Key");
  EXPECT_THAT(log_.Messages(Level::Warning),
              ElementsAre(" Name\tが定義されていません", " Name\tが定義されていません",
                          HasSubstr("resource Data/Key: the column \" Name\" names no property")));
}

TEST_F(CsvLoading, ColumnsMayStandInAnyOrder) {
  WriteResource("Key", "Count,Name,Id\n3,Three,key03\n");
  const auto& key = *KeyCsv::GetCsv().All().at(0);
  EXPECT_EQ(key.Id(), "key03");
  EXPECT_EQ(key.Name, "Three");
  EXPECT_EQ(key.Count, 3);
}

struct RejectedText {
  const char* what;
  const char* text;
  const char* messagePart;
};

void PrintTo(const RejectedText& r, std::ostream* out) { *out << r.what; }

class CsvRejected : public CsvLoading, public ::testing::WithParamInterface<RejectedText> {};

// The load fails as a whole, naming the table's source and line; the table is
// not cached, so the next request tries again.
TEST_P(CsvRejected, FailsTheWholeLoadAndIsTriedAgainNextTime) {
  WriteResource("Key", GetParam().text);
  try {
    KeyCsv::GetCsv();
    FAIL() << "loaded";
  } catch (const game::DataError& error) {
    EXPECT_THAT(error.what(), HasSubstr("resource Data/Key, line 3: "));
    EXPECT_THAT(error.what(), HasSubstr(GetParam().messagePart));
  }
  WriteResource("Key", "Id,Count\nkey01,1\n");
  EXPECT_EQ(KeyCsv::GetCsv().All().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    BadTables, CsvRejected,
    ::testing::Values(RejectedText{"NumberThatDoesNotParse", "Id,Count\nkey01,1\nkey02,abc\n", "column Count: 'abc'"},
                      RejectedText{"RepeatedColumn", "Id,Name,Name\nkey01\nkey02,a,b\n", "names the column Name twice"}),
    [](const auto& info) { return std::string(info.param.what); });

// The repeated name is noticed only when a line with the full number of fields is read. Here the
// single line has one field and is skipped, so the table loads empty.
TEST_F(CsvLoading, RepeatedColumnWithoutFullLinesLoads) {
  WriteResource("Key", "Id,Name,Name\nkey01\n");
  EXPECT_TRUE(KeyCsv::GetCsv().All().empty());
}

TEST_F(CsvLoading, MissingResourceIsAnError) { EXPECT_THROW(KeyCsv::GetCsv(), engine::ResourceError); }

}  // namespace
}  // namespace game_test
