/*
 * Holds the part of the property system that needs no template: the list of a record type's
 * properties, the lookup of column names in it, and the reports about kinds that have no text
 * form.
 */
#include "game/data/Property.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "game/data/DataError.h"

namespace game {
namespace {

// The readable name of a C++ type, for messages.
std::string KindName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it is released with std::free and not
  // delete.
  std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

}  // namespace

void LogUndefinedKind(const std::type_info& kind) { engine::log::Error("Undefine:" + KindName(kind)); }

void ThrowNoTextForm(const std::string& name, const std::type_info& kind) {
  throw DataError("property " + name + " is of kind " + KindName(kind) + ", which has no table text form");
}

PropertySet::PropertySet(std::initializer_list<Property> declared) {
  properties_.reserve(declared.size() + 1);
  properties_.emplace_back("Id", &CsvEntity::id_);
  properties_.insert(properties_.end(), declared.begin(), declared.end());
}

const Property* PropertySet::Find(std::string_view name) const {
  // The first match wins and Id stands in front, so a declared property also named "Id" would
  // never be found.
  for (const Property& property : properties_)
    if (property.Name() == name) return &property;
  return nullptr;
}

std::vector<CsvColumn> PropertySet::Bind(const std::vector<std::string>& header) const {
  std::vector<CsvColumn> columns;
  columns.reserve(header.size());
  // A column that names no property gets nullptr but keeps its place, so entry i still belongs to
  // header column i.
  for (const std::string& name : header) columns.push_back({name, Find(name)});
  return columns;
}

}  // namespace game
