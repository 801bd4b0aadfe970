#pragma once
// The journal of a change of several saved tables: their whole new texts,
// written before any of the tables, so that a start after a kill in the
// middle can finish the change.
//
// Text: the line "progress-journal 1", then for each table a line with its
// name, a space and the byte count of its text, then the text itself and a
// line break.

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The journal's file in the persistent data folder.
inline constexpr std::string_view kProgressJournal = "Progress.journal";

struct JournalEntry {
  std::string table;
  std::string text;
};

std::string JournalText(const std::vector<JournalEntry>& entries);

// Throws DataError naming `source` when `text` is not a whole journal.
std::vector<JournalEntry> ParseJournal(std::string_view text, const std::string& source);

}  // namespace game
