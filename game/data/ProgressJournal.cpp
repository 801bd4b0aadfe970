/*
 * Turns table texts into one journal text and reads it back. Each entry carries the byte count of
 * its text, so spaces and line breaks inside a table's text can't be taken for the next entry's
 * line.
 */
#include "game/data/ProgressJournal.h"

#include <charconv>

#include "game/data/DataError.h"

namespace game {
namespace {

constexpr std::string_view kFirstLine = "progress-journal 1\n";

}  // namespace

std::string JournalText(const std::vector<JournalEntry>& entries) {
  std::string text(kFirstLine);
  // The text "Id\n7\n" of table Item is five bytes: the line "Item 5", those bytes, then one more
  // line break.
  for (const JournalEntry& entry : entries)
    text += entry.table + " " + std::to_string(entry.text.size()) + "\n" + entry.text + "\n";
  return text;
}

std::vector<JournalEntry> ParseJournal(std::string_view text, const std::string& source) {
  auto broken = [&source](const std::string& what) { return DataError(source + ": " + what); };
  if (!text.starts_with(kFirstLine)) throw broken("not a progress journal (its first line is not \"progress-journal 1\")");
  std::vector<JournalEntry> entries;
  size_t at = kFirstLine.size();
  while (at < text.size()) {
    const size_t lineEnd = text.find('\n', at);
    const size_t space = text.find(' ', at);
    // Both searches run past the line, so a space beyond the line break belongs to table text and
    // doesn't count.
    if (lineEnd == std::string_view::npos || space == std::string_view::npos || space > lineEnd || space == at)
      throw broken("entry " + std::to_string(entries.size() + 1) + " has no \"<table> <size>\" line");
    size_t size = 0;
    const char* first = text.data() + space + 1;
    const char* last = text.data() + lineEnd;
    auto [stop, error] = std::from_chars(first, last, size);
    // "12x" parses as 12 but stops before the line's end, so it is refused too.
    if (error != std::errc() || stop != last) throw broken("the size of entry " + std::to_string(entries.size() + 1) + " is not a number");
    const size_t start = lineEnd + 1;
    if (text.size() - start < size + 1 || text[start + size] != '\n')
      throw broken("entry " + std::to_string(entries.size() + 1) + " is shorter than its size");
    entries.push_back({std::string(text.substr(at, space - at)), std::string(text.substr(start, size))});
    at = start + size + 1;
  }
  return entries;
}

}  // namespace game
