/*
 * Links column names to record members: a set is built once per record type, then a table's header
 * is bound to it. A kind without a text form is only logged when set but throws when read.
 */
#include "game/data/Property.h"

#include "engine/core/Log.h"
#include "game/data/DataError.h"

namespace game {

void LogUndefinedKind(const std::string& kindName) { engine::log::Error("Undefine:" + kindName); }

void ThrowNoTextForm(const std::string& name, const std::string& kindName) {
  throw DataError("property " + name + " is of kind " + kindName + ", which has no table text form");
}

PropertySet::PropertySet(std::initializer_list<Property> declared) {
  properties_.reserve(declared.size() + 1);
  properties_.emplace_back("Id", &CsvEntity::id_);
  properties_.insert(properties_.end(), declared.begin(), declared.end());
}

// The first match wins, so "Id" is the inherited one. The pointer is valid while the set lives.
const Property* PropertySet::Find(std::string_view name) const {
  for (const Property& property : properties_)
    if (property.Name() == name) return &property;
  return nullptr;
}

// An unknown name keeps its place with a null property, so column positions match the header's.
std::vector<CsvColumn> PropertySet::Bind(const std::vector<std::string>& header) const {
  std::vector<CsvColumn> columns;
  columns.reserve(header.size());
  for (const std::string& name : header) columns.push_back({name, Find(name)});
  return columns;
}

}  // namespace game
