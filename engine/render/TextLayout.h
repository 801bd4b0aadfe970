#pragma once
// Line breaking for UTF-8 text: "\n" always breaks; a line wider than the
// limit breaks at its last opportunity: after a space (Latin words), or
// between two characters where one is Japanese or Chinese (not before
// closing punctuation and quotes, small kana, iteration marks or wave
// dashes, not after opening brackets and quotes). A word wider than the
// whole line is broken between characters. A wrapped paragraph does not end
// on a line of a single kana when an earlier break in the line before leaves
// both lines fitting.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Utf8.h"

namespace engine {

struct TextLine {
  size_t begin = 0;  // byte range in the text, trailing spaces left out
  size_t end = 0;
  int width = 0;     // sum of the characters' advances
  bool operator==(const TextLine&) const = default;
};

// Characters are stepped with NextCodepoint (engine/core/Utf8.h).
std::vector<TextLine> BreakLines(std::string_view text, int maxWidth, const std::function<int(char32_t)>& advance);

}  // namespace engine
