#pragma once
// Whether bytes are UTF-8 text.

#include <string_view>

namespace game {

// Byte offsets of what is wrong, npos when it is not there.
struct Utf8Check {
  size_t nulAt = std::string_view::npos;      // the first NUL byte
  size_t invalidAt = std::string_view::npos;  // the first byte that is not well-formed UTF-8
  size_t cutAt = std::string_view::npos;      // the start of a character that the end cuts short
};

// Checks `text` up to its first fault (overlong forms, surrogates and code
// points beyond U+10FFFF are invalid).
Utf8Check CheckUtf8(std::string_view text);

}  // namespace game
