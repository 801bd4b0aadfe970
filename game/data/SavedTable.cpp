/*
 * Decides by throwing or returning whether a saved table can be used, and reports which built-in
 * rows were added to one.
 */
#include "game/data/SavedTable.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/DataError.h"

namespace game {

void CheckSavedTable(const CsvText& csv, size_t recordCount, SavedTable kind) {
  const std::vector<std::string>& header = csv.Header();
  // Tested before the Id column, which an empty file lacks too, so that the message names the real
  // cause.
  if (header.size() == 1 && header[0].empty()) throw DataError(csv.Source() + ": the file is empty");
  if (std::find(header.begin(), header.end(), "Id") == header.end())
    throw DataError(csv.Source() + ": the header has no Id column");
  if (kind == SavedTable::Progress && recordCount == 0) throw DataError(csv.Source() + ": the table holds no record");
}

void LogAddedBuiltInRows(const std::string& source, const std::vector<std::string>& ids) {
  if (ids.empty()) return;
  std::string list;
  // The separator is left out before the first id: "a" and "b" give "a b".
  for (const std::string& id : ids) list += (list.empty() ? "" : " ") + id;
  engine::log::Info(source + ": " + std::to_string(ids.size()) +
                    " row(s) of the built-in table added, whose ids it lacked: " + list);
}

}  // namespace game
