#pragma once
// Base of every table record: the text key Id plus the record type's named
// properties (Property.h), set from a table line by column name.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class PropertySet;

class CsvEntity {
 public:
  // Column name and field text of one table line, in column order.
  using Fields = std::vector<std::pair<std::string_view, std::string_view>>;

  CsvEntity() = default;
  CsvEntity(const CsvEntity&) = default;
  CsvEntity& operator=(const CsvEntity&) = default;
  virtual ~CsvEntity() = default;

  std::string Id;

  // The record type's properties; a record type overrides it to list its own.
  virtual const PropertySet& Properties() const;

  // Sets each field on the property of its column, in column order. A column
  // that names no property logs "<column>\tが定義されていません" and is
  // ignored. Throws DataError naming the column for a value that does not
  // parse.
  void Load(const Fields& fields);

 private:
  void SetField(std::string_view key, std::string_view value);
};

}  // namespace game
