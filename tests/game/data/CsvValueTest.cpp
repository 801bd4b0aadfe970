// Converting field text to property values and back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/data/CsvValue.h"
#include "game/data/DataError.h"
#include "game/data/KeyTable.h"

namespace game_test {
namespace {

// One field text for the property named by column. The written form may differ from it, as with
// "007", which is saved as "7".
struct Conversion {
  std::string column;
  const char* text;
  const char* written;  // the value as Save writes it
};

void PrintTo(const Conversion& c, std::ostream* out) { *out << c.column << " \"" << c.text << "\""; }

class CsvConversion : public ::testing::TestWithParam<Conversion> {};

TEST_P(CsvConversion, SetsThePropertyByItsKind) {
  Key key;
  LoadColumns(key, {{GetParam().column, GetParam().text}});
  // Reads the value back through the property list, so setting and writing are checked together.
  EXPECT_EQ(Key::Properties().Find(GetParam().column)->Get(key), GetParam().written);
}

// Numbers may have spaces around them and an empty field counts as 0, while text keeps its spaces.
// A flag is true for exactly 1, True, true and TRUE; " True" with a space and "tRuE" are false
// without an error.
INSTANTIATE_TEST_SUITE_P(Kinds, CsvConversion,
                         ::testing::Values(Conversion{"Count", "", "0"}, Conversion{"Count", " -42 ", "-42"},
                                           Conversion{"Count", "+7", "7"}, Conversion{"Count", "007", "7"},
                                           Conversion{"Name", "", ""}, Conversion{"Name", " Key ", " Key "},
                                           Conversion{"Flag", "1", "True"}, Conversion{"Flag", "True", "True"},
                                           Conversion{"Flag", "true", "True"}, Conversion{"Flag", "TRUE", "True"},
                                           Conversion{"Flag", "", "False"}, Conversion{"Flag", "0", "False"},
                                           Conversion{"Flag", "yes", "False"}, Conversion{"Flag", "tRuE", "False"},
                                           Conversion{"Flag", " True", "False"}, Conversion{"Weight", "", "0"},
                                           Conversion{"Weight", "0.5", "0.5"}, Conversion{"Weight", "1", "1"},
                                           Conversion{"Weight", "-2.25", "-2.25"}, Conversion{"Weight", "1e3", "1000"},
                                           Conversion{"Ratio", "", "0"}, Conversion{"Ratio", "0.1", "0.1"},
                                           Conversion{"Tags", "", ""}, Conversion{"Tags", "a//b/", "a//b/"}),
                         [](const auto& info) { return info.param.column + std::to_string(info.index); });

TEST(CsvConversion, TextListSplitsAtEverySlashKeepingEmptyPieces) {
  Key key;
  LoadColumns(key, {{"Tags", "a//b/"}});
  // The two slashes in a row and the one at the end each yield an empty piece, four pieces in all.
  EXPECT_THAT(key.Tags, ::testing::ElementsAre("a", "", "b", ""));
  // Replaces the four pieces rather than adding to them, and empty text gives an empty list, not a
  // list with one empty piece.
  LoadColumns(key, {{"Tags", ""}});
  EXPECT_TRUE(key.Tags.empty());
}

TEST(CsvConversion, NumbersThatDoNotParseThrowNamingTheColumn) {
  // A single space fails although an empty field is 0, and a sign may not be doubled. A comma is
  // no decimal point, and a number too large for the property is refused rather than cut short.
  const std::vector<std::pair<const char*, const char*>> bad = {
      {"Count", "abc"}, {"Count", "12abc"}, {"Count", "1.5"},   {"Count", " "},     {"Count", "+-1"},
      {"Count", "-"},   {"Count", "99999999999"}, {"Weight", "1,5"}, {"Weight", "abc"}, {"Ratio", "0.1.2"},
  };
  for (const auto& [column, text] : bad) {
    Key key;
    try {
      LoadColumns(key, {{column, text}});
      ADD_FAILURE() << column << " accepted '" << text << "'";
    } catch (const game::DataError& error) {
      // The quoted text is the field as written, with its spaces.
      EXPECT_THAT(error.what(), ::testing::HasSubstr(std::string("column ") + column + ": '" + text + "'"));
    }
  }
}

TEST(CsvConversion, KindWithoutConversionIsLoggedAndLeftUnset) {
  engine::log::Capture log;
  Key key;
  // A starting value other than 0 tells a property left alone from one that was reset.
  key.Unsupported = 5;
  // The second column shows that the load goes on after the kind it can't convert.
  LoadColumns(key, {{"Unsupported", "9"}, {"Name", "still set"}});
  EXPECT_EQ(key.Unsupported, 5);
  EXPECT_EQ(key.Name, "still set");
  EXPECT_TRUE(log.Contains("Undefine:long"));
  // Loading merely logs such a kind, but writing it throws.
  EXPECT_THROW(Key::Properties().Find("Unsupported")->Get(key), game::DataError);
}

TEST(CsvConversion, FloatsAreWrittenWithAtMostSevenSignificantDigits) {
  // 1234.5678 is rounded to seven digits as 1234.568, and trailing zeros are dropped. The limit
  // also hides the binary error of 0.8, which would show with more digits.
  const std::vector<std::pair<float, const char*>> cases = {
      {0.5f, "0.5"}, {1.0f, "1"}, {0.0f, "0"}, {0.8f, "0.8"}, {1.0f / 3.0f, "0.3333333"}, {1234.5678f, "1234.568"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(game::csv_value::Format(value), text);
}

}  // namespace
}  // namespace game_test
