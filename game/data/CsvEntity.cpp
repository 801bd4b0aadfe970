/*
 * Fills a record from one table line, pairing columns and values by position and stopping at the
 * shorter list.
 */
#include "game/data/CsvEntity.h"

#include "engine/core/Log.h"
#include "game/data/DataError.h"
#include "game/data/Property.h"

namespace game {

void CsvEntity::Load(std::span<const CsvColumn> columns, std::span<const std::string_view> values) {
  for (size_t i = 0; i < columns.size() && i < values.size(); ++i) {
    const CsvColumn& column = columns[i];
    if (!column.property) {
      engine::log::Warning(std::string(column.name) + "\tが定義されていません");
      continue;
    }
    // The column name is added here; CsvText::ForEachRecord then puts the source and line number
    // in front.
    try {
      column.property->Set(*this, values[i]);
    } catch (const DataError& error) {
      throw DataError("column " + std::string(column.name) + ": " + error.what());
    }
  }
}

}  // namespace game
