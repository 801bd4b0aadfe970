/*
 * Splits a table's text into a header and records. The constructor works on a normalised copy,
 * takes its first line as the header and notes a repeated column; ForEachRecord then walks the
 * remaining lines, hands those with the right field count to the callback and adds the source and
 * line number to its DataErrors. KeepTrailingWhiteSpace serves the writing side, guarding the end
 * of a text against the trim done at the next load.
 */
#include "game/data/CsvText.h"

#include <array>
#include <set>

#include "engine/core/Log.h"
#include "game/data/DataError.h"
#include "game/data/TextSplit.h"

namespace game {
namespace {

// UTF-8 forms of the Unicode white space characters beyond ASCII.
constexpr std::array<std::string_view, 19> kWideWhiteSpace = {
    "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
    "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
};
constexpr std::string_view kAsciiWhiteSpace = "\t\n\v\f\r ";

// The byte length of the white space character at the start or the end of
// `text`; 0 when there is none.
size_t WhiteSpaceAt(std::string_view text, bool atEnd) {
  if (text.empty()) return 0;
  if (kAsciiWhiteSpace.find(atEnd ? text.back() : text.front()) != std::string_view::npos) return 1;
  // These characters take two or three bytes each, so the matched length tells the caller how much
  // to remove.
  for (std::string_view space : kWideWhiteSpace)
    if (atEnd ? text.ends_with(space) : text.starts_with(space)) return space.size();
  return 0;
}

// Drops each '\r', so "a,b\r\n1,2\r\n" becomes "a,b\n1,2\n". The '\n' put back after the trim lets
// the constructor find the end of the header even in an empty text.
std::string Normalise(std::string_view text) {
  std::string_view trimmed = TrimWhiteSpace(text);
  std::string normalised;
  normalised.reserve(trimmed.size() + 1);
  ForEachPiece(trimmed, '\r', [&](std::string_view piece) {
    normalised += piece;
    return true;
  });
  normalised += '\n';
  return normalised;
}

std::string FirstRepeated(const std::vector<std::string>& names) {
  std::set<std::string_view> seen;
  for (const std::string& name : names)
    if (!seen.insert(name).second) return name;
  return {};
}

}  // namespace

std::string_view TrimWhiteSpace(std::string_view text) {
  while (size_t n = WhiteSpaceAt(text, false)) text.remove_prefix(n);
  while (size_t n = WhiteSpaceAt(text, true)) text.remove_suffix(n);
  return text;
}

std::string KeepTrailingWhiteSpace(std::string text) {
  // Without the marker, white space ending the last field would be lost on reload. "#end" has no
  // comma, so ForEachRecord passes over it as a one-field line.
  if (WhiteSpaceAt(text, true) > 0) text += "\n#end";
  return text;
}

CsvText::CsvText(std::string_view text, std::string source)
    : text_(Normalise(text)), source_(std::move(source)) {
  std::string_view all = text_;
  size_t headerEnd = all.find('\n');
  header_ = SplitToStrings(all.substr(0, headerEnd), ',');
  body_ = all.substr(headerEnd + 1);
  // Only noted here; ForEachRecord throws at the first line whose field count fits, so a table
  // without such lines still loads.
  repeatedColumn_ = FirstRepeated(header_);
}

void CsvText::ForEachRecord(const std::function<void(const std::vector<std::string_view>& fields)>& onRecord) const {
  std::vector<std::string_view> fields;
  int lineNumber = 1;
  int skipped = 0;
  ForEachPiece(body_, '\n', [&](std::string_view line) {
    ++lineNumber;
    SplitInto(line, ',', fields);
    // Passed over without a warning and not counted as skipped, unlike a line with a wrong number
    // of fields.
    if (fields.size() == 1) return true;
    if (fields.size() != header_.size()) {
      engine::log::Warning("can't load: " + std::string(line));
      ++skipped;
      return true;
    }
    auto where = [&] { return source_ + ", line " + std::to_string(lineNumber) + ": "; };
    if (!repeatedColumn_.empty()) throw DataError(where() + "the header names the column " + repeatedColumn_ + " twice");
    try {
      onRecord(fields);
    } catch (const DataError& error) {
      throw DataError(where() + error.what());
    }
    return true;
  });
  if (skipped > 0)
    engine::log::Warning(source_ + ": " + std::to_string(skipped) + " line(s) skipped, their field count differs from the header's " +
                         std::to_string(header_.size()));
}

}  // namespace game
