#pragma once
// What a table's saved copy must hold for the game to use it. A copy that
// falls short is broken: it is set aside and the built-in table is used.

#include <string>
#include <vector>

#include "game/data/CsvText.h"

namespace game {

enum class SavedTable {
  // A header with an Id column; no records is valid (an empty inventory).
  MayBeEmpty,
  // Progress the game reads records of (events, chapters, settings): it needs
  // at least one, and gets the built-in rows whose ids it lacks, so content
  // added by an update reaches a returning player.
  Progress,
};

// Throws DataError naming the source when the saved text is empty, its
// header has no Id column, or a progress table loaded no record.
void CheckSavedTable(const CsvText& csv, size_t recordCount, SavedTable kind);

// Logs the ids of the built-in rows added to a saved progress table.
void LogAddedBuiltInRows(const std::string& source, const std::vector<std::string>& ids);

}  // namespace game
