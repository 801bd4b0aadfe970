#pragma once
// The one UTF-8 decoder of the engine and the game. A step takes one whole
// character, or the longest start of a character that cannot be completed
// (the bytes up to the first one that does not fit, at least one byte), which
// reads as U+FFFD and says why: malformed (a byte that starts no character,
// an overlong form, a surrogate, a code point beyond U+10FFFF, a missing
// continuation byte) or cut off by the end of the text.

#include <cstddef>
#include <string_view>

namespace engine {

enum class Utf8Fault { None, Malformed, CutOff };

struct Utf8Step {
  char32_t codepoint = 0;  // U+FFFD when there is a fault
  size_t length = 1;       // bytes taken, at least one
  Utf8Fault fault = Utf8Fault::None;
};

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The step at byte `at` (< text.size()).
Utf8Step DecodeUtf8(std::string_view text, size_t at);

// The code point at `pos`, which moves past it.
inline char32_t NextCodepoint(std::string_view text, size_t& pos) {
  const Utf8Step step = DecodeUtf8(text, pos);
  pos += step.length;
  return step.codepoint;
}

}  // namespace engine
