#include "engine/render/TextLayout.h"

#include <string>

namespace engine {
namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

bool Contains(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

// Characters that must not begin a line (closing punctuation and quotes,
// small kana, iteration marks, wave dashes), and those that must not end one.
bool NoBreakBefore(char32_t c) {
  return Contains(U"、。，．・：；？！ー）」』】〕〉》〙〗”’〞〟ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ々ゝゞヽヾ〜～…‥,.!?;:)]}", c);
}
bool NoBreakAfter(char32_t c) { return Contains(U"（「『【〔〈《〘〖“‘〝([{", c); }

bool IsKana(char32_t c) { return c >= 0x3041 && c <= 0x30FF; }

bool IsBreakOpportunity(char32_t before, char32_t after) {
  return after != ' ' && (before == ' ' || ((IsWide(after) || IsWide(before)) && !NoBreakBefore(after) && !NoBreakAfter(before)));
}

int Measure(std::string_view text, size_t begin, size_t end, const std::function<int(char32_t)>& advance) {
  int width = 0;
  for (size_t pos = begin; pos < end;) width += advance(NextCodepoint(text, pos));
  return width;
}

// A wrapped paragraph must not end on a line of one kana (and the
// punctuation after it): the break before it moves back to the nearest
// earlier opportunity within the line before, when the line then still fits.
void KeepLastKanaWithItsWord(std::string_view text, std::vector<TextLine>& lines, size_t paragraphFirst, int maxWidth,
                             const std::function<int(char32_t)>& advance) {
  if (lines.size() < paragraphFirst + 2) return;
  TextLine& last = lines.back();
  TextLine& before = lines[lines.size() - 2];
  int letters = 0;
  bool kana = false;
  for (size_t pos = last.begin; pos < last.end;) {
    const char32_t c = NextCodepoint(text, pos);
    if (NoBreakBefore(c)) continue;
    ++letters;
    kana = IsKana(c);
  }
  if (letters != 1 || !kana) return;
  // The code point starts of the line before, to step back through.
  std::vector<size_t> starts;
  for (size_t pos = before.begin; pos < before.end; NextCodepoint(text, pos)) starts.push_back(pos);
  for (size_t k = starts.size() - 1; k > 0; --k) {
    size_t p = starts[k - 1];
    const char32_t prev = NextCodepoint(text, p);
    size_t q = starts[k];
    const char32_t next = NextCodepoint(text, q);
    if (!IsBreakOpportunity(prev, next)) continue;
    const int width = Measure(text, starts[k], last.end, advance);
    if (width > maxWidth) return;
    before.end = starts[k];
    while (before.end > before.begin && text[before.end - 1] == ' ') --before.end;
    before.width = Measure(text, before.begin, before.end, advance);
    last.begin = starts[k];
    last.width = width;
    return;
  }
}

}  // namespace

std::vector<TextLine> BreakLines(std::string_view text, int maxWidth, const std::function<int(char32_t)>& advance) {
  std::vector<TextLine> lines;
  size_t start = 0;
  size_t paragraphFirst = 0;  // the first line of the paragraph being broken
  size_t breakAt = kNone;  // where the next line would start
  size_t breakEnd = 0;     // where this line would end, spaces left out
  int width = 0;
  char32_t prev = 0;
  auto emit = [&](size_t end) {
    while (end > start && text[end - 1] == ' ') --end;
    lines.push_back({start, end, Measure(text, start, end, advance)});
  };
  for (size_t pos = 0; pos < text.size();) {
    const size_t at = pos;
    const char32_t c = NextCodepoint(text, pos);
    if (c == '\n') {
      emit(at);
      KeepLastKanaWithItsWord(text, lines, paragraphFirst, maxWidth, advance);
      paragraphFirst = lines.size();
      start = pos;
      width = 0;
      breakAt = kNone;
      prev = 0;
      continue;
    }
    if (at > start && IsBreakOpportunity(prev, c)) {
      breakAt = at;
      breakEnd = at;
    }
    const int a = advance(c);
    if (width + a > maxWidth && at > start && c != ' ') {
      if (breakAt != kNone && breakAt > start) {
        emit(breakEnd);
        start = breakAt;
        width = Measure(text, start, at, advance);
      } else {
        emit(at);
        start = at;
        width = 0;
      }
      breakAt = kNone;
    }
    width += a;
    prev = c;
  }
  emit(text.size());
  KeepLastKanaWithItsWord(text, lines, paragraphFirst, maxWidth, advance);
  return lines;
}

}  // namespace engine
