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

// Characters that must not begin a line, and those that must not end one.
bool NoBreakBefore(char32_t c) {
  return Contains(U"、。，．・：；？！ー）」』】〕〉》〙〗ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ…‥,.!?;:)]}", c);
}
bool NoBreakAfter(char32_t c) { return Contains(U"（「『【〔〈《〘〖([{", c); }

int Measure(std::string_view text, size_t begin, size_t end, const std::function<int(char32_t)>& advance) {
  int width = 0;
  for (size_t pos = begin; pos < end;) width += advance(NextCodepoint(text, pos));
  return width;
}

}  // namespace

std::vector<TextLine> BreakLines(std::string_view text, int maxWidth, const std::function<int(char32_t)>& advance) {
  std::vector<TextLine> lines;
  size_t start = 0;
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
      start = pos;
      width = 0;
      breakAt = kNone;
      prev = 0;
      continue;
    }
    if (at > start && c != ' ' &&
        (prev == ' ' || ((IsWide(c) || IsWide(prev)) && !NoBreakBefore(c) && !NoBreakAfter(prev)))) {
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
  return lines;
}

}  // namespace engine
