/*
 * Walks the text one character at a time and stops at the first fault, so at most one offset is
 * set.
 */
#include "game/data/Utf8.h"

#include "engine/core/Utf8.h"

namespace game {

Utf8Check CheckUtf8(std::string_view text) {
  Utf8Check check;
  for (size_t i = 0; i < text.size();) {
    // NUL is well-formed UTF-8, so it needs its own test.
    if (text[i] == '\0') {
      check.nulAt = i;
      return check;
    }
    const engine::Utf8Step step = engine::DecodeUtf8(text, i);
    if (step.fault == engine::Utf8Fault::Malformed) {
      check.invalidAt = i;
      return check;
    }
    if (step.fault == engine::Utf8Fault::CutOff) {
      check.cutAt = i;
      return check;
    }
    i += step.length;
  }
  return check;
}

}  // namespace game
