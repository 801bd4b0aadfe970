// Saved progress tables as the game finds them at start: broken copies set
// aside for the built-in table, cut-off copies recovered, built-in rows added
// to older copies, and values that end in white space saved so that they
// read back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/Storage.h"
#include "game/data/ChapterCsv.h"
#include "game/data/EventCsv.h"
#include "game/data/ItemCsv.h"
#include "game/data/KeyTable.h"
#include "game/data/SettingsCsv.h"
#include "game/data/TableTestFixture.h"
#include "game/data/Utf8.h"

namespace game_test {
namespace {

using engine::log::Level;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The first call after a cache reset loads the table, so it also sets off the recovery or
// completion of a saved copy. The ids come back in table order, which the tests rely on to see
// where added rows went.
template <class Table>
std::vector<std::string> IdsOf() {
  std::vector<std::string> ids;
  for (const auto& record : Table::GetCsv().All()) ids.push_back(record->Id());
  return ids;
}

// A saved table kind: its loaded ids and what the game does with it.
struct SavedKind {
  // Called first by the broken-copy test, so this is where the load happens.
  std::function<std::vector<std::string>()> ids;
  // Runs an operation that needs the table to be usable, such as a known event, a first chapter or
  // a settings row; it throws if the loaded table cannot serve it.
  std::function<void()> use;
};

// Only the four tables listed here can be used in a BrokenCopy; another name makes at() throw
// std::out_of_range.
const SavedKind& KindOf(const std::string& table) {
  static const std::map<std::string, SavedKind> kinds = {
      {"Event", {IdsOf<game::EventCsv>, [] { game::EventCsv::GetCsv().Done("e1"); }}},
      {"Chapter", {IdsOf<game::ChapterCsv>,
                   [] { game::ChapterCsv::GetCsv().GetNextChapter(*game::ChapterCsv::GetCsv().All().at(0)); }}},
      {"Settings", {IdsOf<game::SettingsCsv>, [] { game::SettingsCsv::GetCsv().Settings(); }}},
      {"Item", {IdsOf<game::ItemCsv>, [] { game::ItemCsv::GetCsv().Save(); }}},
  };
  return kinds.at(table);
}

// Supplies a small built-in version of each table. Tests then write a saved copy before the first
// GetCsv() call, since the copy is looked at when the table is loaded.
class SavedTables : public TableTest {
 protected:
  SavedTables() {
    WriteResource("Event", "Id,IsDone,IsOpenHint,IsOpenHint2\ne1,False,False,False\ne2,False,False,False\n"
                           "e3,False,False,False\n");
    WriteResource("Chapter", "Id,Number,Title,Open,Clear\nc1,1,はじまり,True,False\nc2,2,書斎,False,False\n");
    WriteResource("Settings", "Id,SoundEffect,MusicVolume\ns1,True,0.8\n");
    WriteResource("Item", "Id,Name,State\nkey01,鍵,0\n");
  }

  // Has to match the rows written by the constructor, in the same order.
  static const std::map<std::string, std::vector<std::string>>& BuiltInIds() {
    static const std::map<std::string, std::vector<std::string>> ids = {
        {"Event", {"e1", "e2", "e3"}}, {"Chapter", {"c1", "c2"}}, {"Settings", {"s1"}}, {"Item", {"key01"}}};
    return ids;
  }
};

// text is a std::string because some copies contain NUL bytes, which would end a plain C string
// early. reason is the part of the error message that follows the file path.
struct BrokenCopy {
  const char* what;
  const char* table;
  std::string text;
  const char* reason;
};

// GoogleTest finds this function by its name and argument type, and prints the short case name
// instead of the raw bytes of the struct.
void PrintTo(const BrokenCopy& b, std::ostream* out) { *out << b.what; }

class BrokenSavedGameTable : public SavedTables, public ::testing::WithParamInterface<BrokenCopy> {};

// The copy would fail the game at every use: it is kept under another name,
// the built-in table is loaded, one error says why, and the game goes on.
TEST_P(BrokenSavedGameTable, IsSetAsideForTheBuiltInTable) {
  const BrokenCopy& copy = GetParam();
  WriteSaved(copy.table, copy.text);
  const SavedKind& kind = KindOf(copy.table);

  // Loading has to come before the checks below, because it renames the broken copy and writes the
  // error.
  EXPECT_EQ(kind.ids(), BuiltInIds().at(copy.table));
  EXPECT_NO_THROW(kind.use());

  // The rest of the kept name is not fixed, so the file is searched for by prefix. Exactly one
  // must exist, also after the table has been used.
  auto kept = SavedFilesStartingWith(std::string(copy.table) + ".broken-");
  ASSERT_EQ(kept.size(), 1u);
  // The player's data must survive byte for byte, including NUL and invalid bytes.
  EXPECT_EQ(ReadSaved(kept[0]), copy.text);
  auto errors = log_.Messages(Level::Error);
  // Both the load and the use above have run by now, so a second error from the use would fail
  // here.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr(engine::Storage::Instance().PathOf(copy.table).string() + ": " + copy.reason));
  EXPECT_THAT(errors[0], HasSubstr("kept as " + kept[0]));
}

// Ends with a line break, so that rows can be appended directly; the header takes 33 bytes.
const std::string kEventHeader = "Id,IsDone,IsOpenHint,IsOpenHint2\n";

// Byte positions count from zero over the whole file. In NulByteEvent the header's 33 bytes and
// the 8 of "e1,True," put the NUL at 41; in InvalidUtf8Item 14 and 6 bytes lead to 20. Explicit
// lengths keep the text behind a NUL. In NoRecordLeftEvent the only row has two of four fields and
// is not loaded. A column named id does not count as Id. CutInsideTheHeader ends within a
// character, and dropping that last line leaves nothing.
INSTANTIATE_TEST_SUITE_P(
    Copies, BrokenSavedGameTable,
    ::testing::Values(
        BrokenCopy{"ZeroByteSettings", "Settings", "", "the file is empty"},
        BrokenCopy{"ZeroByteEvent", "Event", "", "the file is empty"},
        BrokenCopy{"ZeroByteItem", "Item", "", "the file is empty"},
        BrokenCopy{"OnlyWhiteSpaceChapter", "Chapter", "\r\n \u3000\n", "the file is empty"},
        BrokenCopy{"OnlyTheHeaderEvent", "Event", kEventHeader, "the table holds no record"},
        BrokenCopy{"OnlyTheHeaderSettings", "Settings", "Id,SoundEffect,MusicVolume", "the table holds no record"},
        BrokenCopy{"OnlyTheHeaderChapter", "Chapter", "Id,Number,Title,Open,Clear\n", "the table holds no record"},
        BrokenCopy{"NoIdColumnItem", "Item", "Name,State\n鍵,0\n", "the header has no Id column"},
        BrokenCopy{"NoIdColumnEvent", "Event", "id,IsDone\ne1,True\n", "the header has no Id column"},
        BrokenCopy{"NoRecordLeftEvent", "Event", kEventHeader + "e1,True\n", "the table holds no record"},
        BrokenCopy{"NulByteEvent", "Event", kEventHeader + std::string("e1,True,\0,False\n", 17),
                   "not a text file (a NUL byte at byte 41)"},
        BrokenCopy{"InvalidUtf8Item", "Item", "Id,Name,State\nkey01,\x8C\xAE,0\n", "not a text file (invalid UTF-8 at byte 20)"},
        BrokenCopy{"PictureSettings", "Settings", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
                   "not a text file (invalid UTF-8 at byte 0)"},
        BrokenCopy{"CutInsideTheHeader", "Item", "Id,Na\xE5\x90", "the file is empty"}),
    [](const auto& info) { return std::string(info.param.what); });

// A player may hold no items, so a header without rows is a valid inventory, while the same state
// counts as broken for Event, Settings and Chapter. The built-in key01 must not appear, nor may
// the copy be set aside.
TEST_F(SavedTables, EmptyInventoryWithItsHeaderIsValidAndNotCompleted) {
  WriteSaved("Item", "Id,Name,State");
  EXPECT_TRUE(game::ItemCsv::GetCsv().All().empty());
  game::ItemCsv::GetCsv().Save();
  EXPECT_EQ(ReadSaved("Item"), "Id,Name,State");
  EXPECT_TRUE(SavedFilesStartingWith("Item.broken-").empty());
  EXPECT_TRUE(log_.Messages().empty());
}

// A returning player's copy from before a content update lacks the new
// events; without them the game would stop at the first one.
TEST_F(SavedTables, ProgressCopyGetsTheBuiltInRowsItLacksAndKeepsItsValues) {
  // The copy has its columns in another order, lacks IsOpenHint2, and holds an event that the
  // built-in table does not know.
  WriteSaved("Event", "Id,IsOpenHint,IsDone\ne2,True,True\nold,False,True");
  auto& events = game::EventCsv::GetCsv();
  // Saved rows keep their places, even the unknown one, and the missing rows follow in built-in
  // order.
  EXPECT_THAT(IdsOf<game::EventCsv>(), ElementsAre("e2", "old", "e1", "e3"));
  EXPECT_TRUE(events.IsDone("e2"));
  EXPECT_TRUE(events.GetEvent("e2")->IsOpenHint);
  EXPECT_THAT(log_.Messages(Level::Info),
              ElementsAre(HasSubstr("2 row(s) of the built-in table added, whose ids it lacked: e1 e3")));
  EXPECT_TRUE(log_.Messages(Level::Error).empty());

  events.Done("e3");
  // Saving keeps the column set and order of the player's copy. The added rows are written in that
  // form too, so IsOpenHint2 is absent and the last value of e3 is its IsDone.
  EXPECT_EQ(ReadSaved("Event"), "Id,IsOpenHint,IsDone\ne2,True,True\nold,False,True\ne1,False,False\ne3,False,True");

  // Settings() returns the first record, so the built-in s1 must be added behind the player's row;
  // in front of it, the volume would jump back to 0.8.
  WriteSaved("Settings", "Id,MusicVolume\nmine,0.25\n");
  EXPECT_EQ(game::SettingsCsv::GetCsv().Settings()->MusicVolume, 0.25f);
  EXPECT_THAT(IdsOf<game::SettingsCsv>(), ElementsAre("mine", "s1"));
  WriteSaved("Chapter", "Id,Number,Title,Open,Clear\nc1,1,はじまり,True,True\n");
  EXPECT_THAT(IdsOf<game::ChapterCsv>(), ElementsAre("c1", "c2"));
  // c1 exists in both tables, and the saved value True wins over the built-in False.
  EXPECT_TRUE(game::ChapterCsv::GetCsv().All()[0]->Clear);
}

// key01 is built in but not in this copy. For an inventory a missing row means that the item is
// not held, so adding it would hand the player an item.
TEST_F(SavedTables, InventoryIsNotCompletedFromTheBuiltInTable) {
  WriteSaved("Item", "Id,Name,State\nmemo01,メモ,0\n");
  EXPECT_THAT(IdsOf<game::ItemCsv>(), ElementsAre("memo01"));
  EXPECT_TRUE(log_.Messages().empty());
}

// A copy cut off while written loses only its last record; a progress
// table gets that row back from the built-in table.
TEST_F(SavedTables, CutOffCopyLosesOnlyItsLastLine) {
  // "e2,Tr" has two of the four fields and cannot be loaded. Its id then counts as missing, so e2
  // returns with its built-in values, while the intact row e1 keeps its progress.
  WriteSaved("Event", kEventHeader + "e1,True,False,False\ne2,Tr");
  EXPECT_THAT(IdsOf<game::EventCsv>(), ElementsAre("e1", "e2", "e3"));
  EXPECT_TRUE(game::EventCsv::GetCsv().IsDone("e1"));
  EXPECT_THAT(log_.Messages(Level::Warning), ::testing::Contains("can't load: e2,Tr"));
  EXPECT_THAT(log_.Messages(Level::Info), ElementsAre(HasSubstr("added, whose ids it lacked: e2 e3")));

  // The text ends after two bytes of a three-byte character. The whole last line is dropped, and
  // since an inventory is not completed, only key01 remains.
  WriteSaved("Item", "Id,Name,State\nkey01,鍵,0\nmemo01,\xE3\x83");
  EXPECT_THAT(IdsOf<game::ItemCsv>(), ElementsAre("key01"));
  // Looks at the newest warning, because the Event copy above has already logged one.
  EXPECT_THAT(log_.Messages(Level::Warning).back(), HasSubstr("cut off; its last line \"memo01,\" is dropped"));
  EXPECT_TRUE(log_.Messages(Level::Error).empty());
  EXPECT_TRUE(SavedFilesStartingWith("Item.broken-").empty());
}

// The changed record is the last row, so its white space is also the end of the saved file, where
// trimming the file text would cut it off. The names include the ideographic space U+3000, tabs
// and values that are nothing but white space.
TEST_F(SavedTables, ValuesEndingInWhiteSpaceReadBackUnchanged) {
  const std::vector<std::string> names = {"末尾に全角\u3000", "spaces  ", " ", "\u3000\u3000", "tab\t", "plain"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    WriteResource("Key", "Id,Name\nfirst,a \nlast,x\n");
    // Makes this round load the fresh resource instead of the table cached by the round before.
    game::CsvCache::ResetForTesting();
    auto& table = KeyCsv::GetCsv();
    table.GetById("last")->Name = name;
    table.Save();
    // Forces the next GetCsv() to read the saved file; otherwise the checks would only see the
    // value still in memory.
    game::CsvCache::ResetForTesting();
    // Guards a space in front of an inner line break, which a per-line trim would lose.
    EXPECT_EQ(KeyCsv::GetCsv().GetById("first")->Name, "a ");
    EXPECT_EQ(KeyCsv::GetCsv().GetById("last")->Name, name);
    EXPECT_EQ(KeyCsv::GetCsv().All().size(), 2u);
    // A saved file takes precedence over the resource, so one left here would feed the next round.
    std::remove((engine::Storage::Instance().PathOf("Key")).c_str());
  }
  EXPECT_TRUE(log_.Messages().empty());
}

TEST(Utf8, FindsTheFirstFault) {
  // Each position is a zero-based byte offset, or npos where that fault is not found.
  struct Case {
    std::string text;
    size_t nulAt, invalidAt, cutAt;
  };
  constexpr size_t none = std::string_view::npos;
  // An invalid or cut character is reported at its first byte: "a\xE3\x81z" gives 1, not the
  // position of z, and the cut emoji after "ab" gives 2. The first fault ends the check, so in the
  // last case the NUL at 1 is found and the invalid byte at 2 is not reported. A character that
  // merely lacks its end counts as cut, not invalid.
  const std::vector<Case> cases = {
      {"Id,名前,\u3000\U0001F600\n", none, none, none},
      {"a\xC0\x80", none, 1, none},          // overlong
      {"a\xED\xA0\x80", none, 1, none},      // surrogate
      {"a\xF4\x90\x80\x80", none, 1, none},  // beyond U+10FFFF
      {"a\xE3\x81z", none, 1, none},         // a character left unfinished
      {"ab\x80", none, 2, none},             // a stray continuation byte
      {"ab\xF0\x9F\x98", none, none, 2},     // the end cuts the character
      {std::string("a\0\xFF", 3), 1, none, none},
  };
  for (const Case& c : cases) {
    game::Utf8Check check = game::CheckUtf8(c.text);
    EXPECT_EQ(check.nulAt, c.nulAt) << c.text;
    EXPECT_EQ(check.invalidAt, c.invalidAt) << c.text;
    EXPECT_EQ(check.cutAt, c.cutAt) << c.text;
  }
}

}  // namespace
}  // namespace game_test
