#pragma once
// A table of records of type T (a CsvEntity with its properties), read once
// from table text and written back whole on Save.
//
// The records are shared, live objects: every query hands out the records
// themselves, so a change made through one holder is seen by all and reaches
// the file at the next Save. Lookups scan the records in table order.

#include <algorithm>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "game/data/CsvEntity.h"
#include "game/data/CsvSource.h"
#include "game/data/CsvText.h"
#include "game/data/DataError.h"
#include "game/data/Property.h"

namespace game {

class CsvCache;  // creates the tables; concrete tables befriend it

// Exact id equality. Ids of one table mostly share a prefix and differ at
// the end ("e1001", "e1002"), so comparing from the end rejects a
// different id at its first character; lookups scan whole tables.
inline bool SameId(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.rbegin(), a.rend(), b.rbegin());
}

// T derives from CsvEntity, can be created empty and lists its properties in
// a static `const PropertySet& Properties()`.
template <class T>
  requires std::derived_from<T, CsvEntity> && std::default_initializable<T> && requires {
    { T::Properties() } -> std::same_as<const PropertySet&>;
  }
class CsvBase {
 public:
  using Record = std::shared_ptr<T>;
  using Records = std::vector<Record>;

  CsvBase(const CsvBase&) = delete;
  CsvBase& operator=(const CsvBase&) = delete;

  // The table's name: its saved file's name and its resource's "Data/" name.
  const std::string& FileName() const { return fileName_; }
  // The column names of the loaded header, in order; Save writes these.
  const std::vector<std::string>& HeaderElements() const { return headerElements_; }
  // The records in table order (the live list; records change in place).
  const Records& All() const { return masters_; }

  // The first record with this id, or nullptr.
  Record GetById(std::string_view id) const {
    return FirstWhere([id](const T& record) { return SameId(record.Id, id); });
  }

  // Removes the last record with this id, if any (one record only).
  void DeleteById(std::string_view id) {
    auto last = std::find_if(masters_.rbegin(), masters_.rend(), [id](const Record& r) { return SameId(r->Id, id); });
    if (last != masters_.rend()) masters_.erase(std::next(last).base());
  }

  // Removes every record with this id.
  CsvBase& DeleteAll(std::string_view id) {
    std::erase_if(masters_, [id](const Record& r) { return SameId(r->Id, id); });
    return *this;
  }

  CsvBase& DeleteAll() {
    masters_.clear();
    return *this;
  }

  // Appends the record; ids are not checked for repeats.
  void Add(Record record) { masters_.push_back(std::move(record)); }

  // Writes the whole table to the persistent data folder, atomically. Throws
  // DataError before writing anything when a header name names no property,
  // engine::StorageError when the write fails; the saved file then keeps its
  // previous content.
  void Save() const { engine::Storage::Instance().WriteText(fileName_, ConvertToText()); }

 protected:
  // Reads the table (see CsvSource.h for where from). Throws DataError or
  // engine::ResourceError when it cannot be loaded.
  explicit CsvBase(std::string fileName) : fileName_(std::move(fileName)) {
    LoadTableText(fileName_, [this](std::string_view text, const std::string& source) { Parse(text, source); });
  }
  ~CsvBase() = default;

  template <class Predicate>
  Record FirstWhere(Predicate&& predicate) const {
    for (const Record& record : masters_)
      if (predicate(std::as_const(*record))) return record;
    return nullptr;
  }

  template <class Predicate>
  Records AllWhere(Predicate&& predicate) const {
    Records found;
    for (const Record& record : masters_)
      if (predicate(std::as_const(*record))) found.push_back(record);
    return found;
  }

 private:
  // Replaces header and records only once the whole text has parsed.
  void Parse(std::string_view text, const std::string& source) {
    CsvText csv(text, source);
    const std::vector<CsvColumn> columns = T::Properties().Bind(csv.Header());
    Records records;
    csv.ForEachRecord([&](const std::vector<std::string_view>& fields) {
      auto record = std::make_shared<T>();
      record->Load(columns, fields);
      records.push_back(std::move(record));
    });
    if (!records.empty()) WarnAboutUnknownColumns(csv.Source(), columns);
    headerElements_ = csv.Header();
    masters_ = std::move(records);
  }

  static void WarnAboutUnknownColumns(const std::string& source, const std::vector<CsvColumn>& columns) {
    for (const CsvColumn& column : columns)
      if (!column.property)
        engine::log::Warning(source + ": the column \"" + std::string(column.name) +
                             "\" names no property; its values are ignored");
  }

  std::string ConvertToText() const {
    const std::vector<CsvColumn> columns = T::Properties().Bind(headerElements_);
    for (const CsvColumn& column : columns)
      if (!column.property)
        throw DataError("can't save " + fileName_ + ": the column \"" + std::string(column.name) +
                        "\" names no property");
    std::string text;
    for (size_t i = 0; i < headerElements_.size(); ++i) text += (i > 0 ? "," : "") + headerElements_[i];
    for (const Record& record : masters_) {
      text += '\n';
      for (size_t i = 0; i < columns.size(); ++i) text += (i > 0 ? "," : "") + columns[i].property->Get(*record);
    }
    return text;
  }

  std::string fileName_;
  std::vector<std::string> headerElements_;
  Records masters_;
};

}  // namespace game
