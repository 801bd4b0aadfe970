#pragma once
// Base of every table record: the text key Id plus the record type's named
// properties (Property.h), set from a table line column by column.

#include <span>
#include <string>
#include <string_view>

namespace game {

class Property;

// A column of a table text bound to a record type: the header name and the
// property it names, nullptr when it names none.
struct CsvColumn {
  std::string_view name;
  const Property* property = nullptr;
};

class CsvEntity {
 public:
  CsvEntity() = default;
  explicit CsvEntity(std::string id) : id_(std::move(id)) {}

  // The record's key. It is fixed when the record is made (by this
  // constructor or by the Id column of the line it is loaded from): tables
  // index their records by it, so it never changes under them.
  const std::string& Id() const { return id_; }

  // Sets each value on the property of its column, in column order; meant
  // for a record being made. A column that names no property logs
  // "<column>\tが定義されていません" and is skipped. Throws DataError naming
  // the column for a value that does not parse.
  void Load(std::span<const CsvColumn> columns, std::span<const std::string_view> values);

 private:
  friend class PropertySet;  // binds the "Id" column
  std::string id_;
};

}  // namespace game
