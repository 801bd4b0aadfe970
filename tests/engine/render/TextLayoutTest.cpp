#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextLayout.h"

namespace {

// Every character advances 10 pixels.
std::vector<std::string> Break(const std::string& text, int width) {
  std::vector<std::string> out;
  // begin and end are byte offsets into the text, so substr returns whole characters even where
  // one takes three bytes.
  for (auto& line : engine::BreakLines(text, width, [](char32_t) { return 10; }))
    out.push_back(text.substr(line.begin, line.end - line.begin));
  return out;
}

using Lines = std::vector<std::string>;

TEST(BreakLines, WrapsJapaneseAnywhereAndLatinAtSpaces) {
  struct Case {
    std::string text;
    int width;
    Lines expected;
  };
  const Case cases[] = {
      {"hello world", 60, {"hello", "world"}},
      {"hello big world", 100, {"hello big", "world"}},
      {"こんにちは世界", 30, {"こんに", "ちは世", "界"}},
      {"あいう。えお", 30, {"あい", "う。", "えお"}},         // no line starts with 。 nor is one kana
      {"あ「いう」", 20, {"あ", "「い", "う」"}},             // no line ends with 「 or starts with 」
      {"abcdefgh", 30, {"abc", "def", "gh"}},                 // a word longer than the line
      {"日本語 and more", 60, {"日本語", "and", "more"}},
      {"ab日本", 30, {"ab日", "本"}},
      {"a\nb", 100, {"a", "b"}},
      {"ab\n", 100, {"ab", ""}},
      {"", 100, {""}},
      {"short", 100, {"short"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Break(c.text, c.width), c.expected) << c.text;
}

TEST(BreakLines, KeepsMarksWithTheCharacterBeforeAndNoSingleKanaLastLine) {
  struct Case {
    std::string text;
    int width;
    Lines expected;
  };
  const Case cases[] = {
      {"あいう々え", 30, {"あい", "う々え"}},     // 々 does not start a line
      {"あいうゝえ", 30, {"あい", "うゝえ"}},
      {"あいう〜お", 30, {"あい", "う〜お"}},     // wave dash
      {"あいう～お", 30, {"あい", "う～お"}},
      {"“あい”う", 30, {"“あ", "い”う"}},        // quotes: no line ends with “ or starts with ”
      {"にしよう。", 40, {"にし", "よう。"}},     // not a last line of う。
      {"にしよう", 30, {"にし", "よう"}},
      {"世界大戦争", 40, {"世界大戦", "争"}},     // a kanji may stand alone
      {"あいうえ\nかきくけこ", 40, {"あいうえ", "かきく", "けこ"}},
      {"「あ」う", 30, {"「あ」", "う"}},         // nowhere to move the break: left as it is
  };
  for (const Case& c : cases) EXPECT_EQ(Break(c.text, c.width), c.expected) << c.text;
}

TEST(BreakLines, MeasuresLinesWithoutTrailingSpaces) {
  // "ab " would fill all 30, but the space at the break is not counted, so the first line measures
  // 20.
  auto lines = engine::BreakLines("ab cd", 30, [](char32_t) { return 10; });
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].width, 20);
  EXPECT_EQ(lines[1].width, 20);
}

// Each step is a whole character or the longest start of one that cannot be
// completed, read as one U+FFFD with its fault.
TEST(DecodeUtf8, StepsOverCharactersAndReplacesEachBrokenSequenceOnce) {
  using engine::Utf8Fault;
  constexpr char32_t kBad = engine::kReplacementCharacter;
  const struct {
    const char* text;
    std::vector<std::pair<char32_t, Utf8Fault>> steps;
  } cases[] = {
      {"a\xE3\x81\x82\xF0\x9F\x98\x80",
       {{U'a', Utf8Fault::None}, {U'あ', Utf8Fault::None}, {0x1F600, Utf8Fault::None}}},
      {"\xFF" "a", {{kBad, Utf8Fault::Malformed}, {U'a', Utf8Fault::None}}},
      {"\xE3\x81" "a", {{kBad, Utf8Fault::Malformed}, {U'a', Utf8Fault::None}}},  // a missing continuation
      {"\xC0\xAF", {{kBad, Utf8Fault::Malformed}, {kBad, Utf8Fault::Malformed}}},  // overlong
      {"\xED\xA0\x80", {{kBad, Utf8Fault::Malformed}, {kBad, Utf8Fault::Malformed}, {kBad, Utf8Fault::Malformed}}},
      {"\xF4\x90\x80\x80",
       {{kBad, Utf8Fault::Malformed}, {kBad, Utf8Fault::Malformed}, {kBad, Utf8Fault::Malformed},
        {kBad, Utf8Fault::Malformed}}},  // beyond U+10FFFF
      {"a\xE3\x81", {{U'a', Utf8Fault::None}, {kBad, Utf8Fault::CutOff}}},
      {"\xF0\x9F\x98", {{kBad, Utf8Fault::CutOff}}},
  };
  for (const auto& c : cases) {
    const std::string text = c.text;
    std::vector<std::pair<char32_t, Utf8Fault>> got;
    size_t bytes = 0;
    for (size_t pos = 0; pos < text.size();) {
      const engine::Utf8Step step = engine::DecodeUtf8(text, pos);
      got.emplace_back(step.codepoint, step.fault);
      ASSERT_GE(step.length, 1u);
      pos += step.length;
      bytes = pos;
    }
    EXPECT_EQ(got, c.steps) << c.text;
    EXPECT_EQ(bytes, text.size()) << c.text;
  }
}

TEST(NextCodepoint, DecodesUtf8AndReplacesBrokenBytes) {
  const std::string text = "a\xE3\x81\x82\xF0\x9F\x98\x80\xFF\xE3\x81";
  size_t pos = 0;
  std::vector<char32_t> got;
  while (pos < text.size()) got.push_back(engine::NextCodepoint(text, pos));
  EXPECT_EQ(got, (std::vector<char32_t>{U'a', U'あ', 0x1F600, 0xFFFD, 0xFFFD}));
}

}  // namespace
