/*
 * Turns table text into typed values and back. The numeric overloads of Parse settle the empty
 * text themselves and pass anything else to ParseNumber, which accepts a text only when all of it
 * is one number. Text, booleans and lists take any input without an error.
 */
#include "game/data/CsvValue.h"

#include <charconv>
#include <system_error>

#include "engine/core/FloatChars.h"
#include "game/data/DataError.h"
#include "game/data/TextSplit.h"

namespace game::csv_value {
namespace {

// The white space a number may be surrounded by: tab, line breaks, vertical
// tab, form feed and space.
std::string_view TrimNumber(std::string_view text) {
  constexpr std::string_view kSpace = "\t\n\v\f\r ";
  // For " 42\n" first is 1 and the last kept character is at 2, which gives the two characters
  // "42".
  size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Parses the whole of `text` (white space trimmed, an optional "+" allowed)
// with std::from_chars; `kind` names the expected kind in the error.
template <class Number>
Number ParseNumber(std::string_view text, std::string_view kind) {
  std::string_view digits = TrimNumber(text);
  // std::from_chars takes no leading "+", so one is removed: "+5" is read as 5. "+-5" and a lone
  // "+" keep theirs and are rejected below.
  if (digits.starts_with('+') && digits.size() > 1 && digits[1] != '-') digits.remove_prefix(1);
  Number value{};
  auto [end, error] = engine::FromChars(digits.data(), digits.data() + digits.size(), value);
  // Each test catches another input: only white space, no number or one out of range, and a number
  // with something after it, as in "12a".
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
    throw DataError("'" + std::string(text) + "' is not " + std::string(kind));
  return value;
}

std::string FormatNumber(int value) {
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

}  // namespace

int ParseInteger(std::string_view text) { return ParseNumber<int>(text, "a decimal integer"); }

// Only the truly empty text gives 0; a text of spaces reaches ParseInteger and throws.
void Parse(std::string_view text, int& value) { value = text.empty() ? 0 : ParseInteger(text); }

void Parse(std::string_view text, std::string& value) { value = text; }

// Nothing is trimmed and nothing throws, so "1 " and "yes" both give false.
void Parse(std::string_view text, bool& value) {
  value = text == "1" || text == "True" || text == "true" || text == "TRUE";
}

void Parse(std::string_view text, float& value) {
  value = text.empty() ? 0.0f : ParseNumber<float>(text, "a number");
}

void Parse(std::string_view text, double& value) {
  value = text.empty() ? 0.0 : ParseNumber<double>(text, "a number");
}

void Parse(std::string_view text, std::vector<std::string>& value) {
  value = text.empty() ? std::vector<std::string>{} : SplitToStrings(text, '/');
}

std::string Format(int value) { return FormatNumber(value); }

std::string Format(const std::string& value) { return value; }

std::string Format(bool value) { return value ? "True" : "False"; }

// Floats that differ only after the seventh significant digit give the same text, so a value may
// read back slightly changed.
std::string Format(float value) {
  char buffer[64];
  return std::string(buffer, engine::ToCharsGeneral(buffer, buffer + sizeof buffer, value, 7).ptr);
}

std::string Format(double value) {
  char buffer[64];
  return std::string(buffer, engine::ToCharsShortest(buffer, buffer + sizeof buffer, value).ptr);
}

// Items are not escaped: one that contains "/" reads back as several, and a list of one empty item
// reads back as no items.
std::string Format(const std::vector<std::string>& value) {
  std::string text;
  for (size_t i = 0; i < value.size(); ++i) {
    if (i > 0) text += '/';
    text += value[i];
  }
  return text;
}

}  // namespace game::csv_value
