#include "engine/core/Utf8.h"

namespace engine {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the character a lead byte starts, 0 for a byte that starts none.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The range the second byte must fall in after `lead`; it narrows for the
// leads whose short forms would be overlong, surrogates or too large.
bool SecondByteFits(unsigned char lead, unsigned char second) {
  switch (lead) {
    case 0xE0: return second >= 0xA0 && second <= 0xBF;
    case 0xED: return second >= 0x80 && second <= 0x9F;
    case 0xF0: return second >= 0x90 && second <= 0xBF;
    case 0xF4: return second >= 0x80 && second <= 0x8F;
    default: return IsContinuation(second);
  }
}

}  // namespace

Utf8Step DecodeUtf8(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const size_t length = SequenceLength(lead);
  if (length == 0) return {kReplacementCharacter, 1, Utf8Fault::Malformed};
  if (length == 1) return {lead, 1, Utf8Fault::None};
  char32_t codepoint = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    if (at + k == text.size()) return {kReplacementCharacter, k, Utf8Fault::CutOff};
    const auto byte = static_cast<unsigned char>(text[at + k]);
    if (k == 1 ? !SecondByteFits(lead, byte) : !IsContinuation(byte))
      return {kReplacementCharacter, k, Utf8Fault::Malformed};
    codepoint = (codepoint << 6) | (byte & 0x3F);
  }
  return {codepoint, length, Utf8Fault::None};
}

}  // namespace engine
