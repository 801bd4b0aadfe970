#pragma once
// The named properties of a record type, through which tables set and read
// records by column name. A record type lists its own properties once, in
// declaration order, as name and member pairs:
//
//   const PropertySet& Event::Properties() {
//     static const PropertySet properties{{"IsDone", &Event::IsDone}, ...};
//     return properties;
//   }
//
// The inherited "Id" is added in front. Members of a kind without a table
// conversion (see CsvValue.h) may be listed too, with a name for their kind
// ({"Slots", &Item::Slots, "list"}): setting them logs "Undefine:" and that
// name and changes nothing.

#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/CsvEntity.h"
#include "game/data/CsvValue.h"

namespace game {

template <class Value>
concept CsvConvertible = requires(std::string_view text, Value& value) {
  csv_value::Parse(text, value);
};

class Property {
 public:
  // A member of a kind with a table text form.
  template <class Record, class Value>
    requires std::derived_from<Record, CsvEntity> && CsvConvertible<Value>
  Property(std::string name, Value Record::*member);
  // A member of a kind without one; `kindName` names the kind in messages.
  template <class Record, class Value>
    requires std::derived_from<Record, CsvEntity> && (!CsvConvertible<Value>)
  Property(std::string name, Value Record::*member, std::string kindName);

  const std::string& Name() const { return name_; }

  // Sets the property of `record` from table text. Throws DataError for a
  // number that does not parse.
  void Set(CsvEntity& record, std::string_view text) const { set_(record, text); }

  // The property of `record` as table text. Throws DataError for a kind
  // without a table conversion.
  std::string Get(const CsvEntity& record) const { return get_(record); }

 private:
  std::string name_;
  std::function<void(CsvEntity&, std::string_view)> set_;
  std::function<std::string(const CsvEntity&)> get_;
};

class PropertySet {
 public:
  // `declared`: the record type's own properties in declaration order.
  PropertySet(std::initializer_list<Property> declared);

  // The property named exactly `name`, or nullptr.
  const Property* Find(std::string_view name) const;

  // Each header name with the property it names, in header order.
  std::vector<CsvColumn> Bind(const std::vector<std::string>& header) const;

 private:
  std::vector<Property> properties_;
};

// Unsupported kinds get no conversion; both directions report the kind.
[[noreturn]] void ThrowNoTextForm(const std::string& name, const std::string& kindName);
void LogUndefinedKind(const std::string& kindName);

template <class Record, class Value>
  requires std::derived_from<Record, CsvEntity> && CsvConvertible<Value>
Property::Property(std::string name, Value Record::*member) : name_(std::move(name)) {
  set_ = [member](CsvEntity& record, std::string_view text) {
    csv_value::Parse(text, static_cast<Record&>(record).*member);
  };
  get_ = [member](const CsvEntity& record) { return csv_value::Format(static_cast<const Record&>(record).*member); };
}

template <class Record, class Value>
  requires std::derived_from<Record, CsvEntity> && (!CsvConvertible<Value>)
Property::Property(std::string name, Value Record::*, std::string kindName) : name_(std::move(name)) {
  set_ = [kindName](CsvEntity&, std::string_view) { LogUndefinedKind(kindName); };
  get_ = [name = name_, kindName](const CsvEntity&) -> std::string { ThrowNoTextForm(name, kindName); };
}

}  // namespace game
