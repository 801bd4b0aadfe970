#pragma once
// A table of records of type T (a CsvEntity with its properties), read once
// from table text and written back whole on Save.
//
// The records are shared, live objects: every query hands out the records
// themselves, so a change made through one holder is seen by all and reaches
// the file at the next Save. GetById answers from an index of the ids,
// kept true by every change of the record list; record ids never change
// (CsvEntity::Id).

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "game/data/CsvEntity.h"
#include "game/data/CsvSource.h"
#include "game/data/CsvText.h"
#include "game/data/DataError.h"
#include "game/data/Property.h"
#include "game/data/SavedTable.h"

namespace game {

class CsvCache;  // creates the tables; concrete tables befriend it

// Exact id equality. Ids of one table mostly share a prefix and differ at
// the end ("e1001", "e1002"), so comparing from the end rejects a
// different id at its first character; deletions scan whole tables.
inline bool SameId(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.rbegin(), a.rend(), b.rbegin());
}

// A new value for a table's Revision(), never handed out before.
inline std::uint64_t NextTableRevision() {
  static std::uint64_t last = 0;
  return ++last;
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
  // Changes with every change of the record list (load, Add, DeleteById,
  // DeleteAll); no two tables, not even one loaded after another, share a
  // value. What is built from the records is stale when this differs.
  std::uint64_t Revision() const { return revision_; }

  // The first record with this id, in table order, or nullptr.
  Record GetById(std::string_view id) const {
    const IdIndex& index = Index();
    auto found = index.find(id);
    return found == index.end() ? nullptr : masters_[found->second];
  }

  // Removes the last record with this id, if any (one record only).
  void DeleteById(std::string_view id) {
    auto last = std::find_if(masters_.rbegin(), masters_.rend(), [id](const Record& r) { return SameId(r->Id(), id); });
    if (last == masters_.rend()) return;
    masters_.erase(std::next(last).base());
    RecordsChanged();
  }

  // Removes every record with this id.
  CsvBase& DeleteAll(std::string_view id) {
    if (std::erase_if(masters_, [id](const Record& r) { return SameId(r->Id(), id); }) > 0) RecordsChanged();
    return *this;
  }

  CsvBase& DeleteAll() {
    masters_.clear();
    RecordsChanged();
    return *this;
  }

  // Appends the record; ids are not checked for repeats.
  void Add(Record record) {
    masters_.push_back(std::move(record));
    revision_ = NextTableRevision();
    if (indexed_) index_.try_emplace(masters_.back()->Id(), masters_.size() - 1);
  }

  // Writes the whole table to the persistent data folder, atomically. Throws
  // DataError before writing anything when a header name names no property,
  // engine::StorageError when the write fails; the saved file then keeps its
  // previous content.
  void Save() const { engine::Storage::Instance().WriteText(fileName_, SavedText()); }

  // The text Save writes. Throws DataError when a header name names no property.
  std::string SavedText() const { return ConvertToText(); }

 protected:
  // Reads the table (see CsvSource.h for where from); `saved` says what its
  // saved copy must hold (SavedTable.h). Throws DataError or
  // engine::ResourceError when it cannot be loaded.
  explicit CsvBase(std::string fileName, SavedTable saved = SavedTable::MayBeEmpty) : fileName_(std::move(fileName)) {
    LoadTableText(fileName_, [this, saved](const TableText& text) {
      Rows rows = Parse(text);
      if (text.saved) {
        CheckSavedTable(*rows.csv, rows.records.size(), saved);
        if (saved == SavedTable::Progress) AddMissingBuiltInRows(rows.records, text.source);
      }
      headerElements_ = rows.csv->Header();
      masters_ = std::move(rows.records);
      RecordsChanged();
    });
  }
  ~CsvBase() = default;

  // Adds `name` at the end of the header when the loaded text lacked it, so
  // that a column added to the record type reaches saved copies written
  // before it existed (their records keep the property's default).
  void EnsureColumn(const std::string& name) {
    if (std::find(headerElements_.begin(), headerElements_.end(), name) == headerElements_.end())
      headerElements_.push_back(name);
  }

  // The records of the built-in table. Throws engine::ResourceError or DataError.
  Records BuiltInRecords() const {
    Records records;
    LoadBuiltInText(fileName_, [&records](const TableText& text) { records = Parse(text).records; });
    return records;
  }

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
  // The position of the first record of each id; the keys view the records'
  // own ids, which never change while the records are in the list.
  using IdIndex = std::unordered_map<std::string_view, size_t>;

  struct Rows {
    std::unique_ptr<CsvText> csv;
    Records records;
  };

  static Rows Parse(const TableText& text) {
    Rows rows{std::make_unique<CsvText>(text.text, text.source), {}};
    const std::vector<CsvColumn> columns = T::Properties().Bind(rows.csv->Header());
    rows.csv->ForEachRecord([&](const std::vector<std::string_view>& fields) {
      auto record = std::make_shared<T>();
      record->Load(columns, fields);
      rows.records.push_back(std::move(record));
    });
    if (!rows.records.empty()) WarnAboutUnknownColumns(rows.csv->Source(), columns);
    return rows;
  }

  // Appends the built-in rows whose ids `saved` lacks, in built-in order. A
  // built-in table that can't be read leaves `saved` as it is, with a warning.
  void AddMissingBuiltInRows(Records& saved, const std::string& source) const {
    Records builtIn;
    try {
      builtIn = BuiltInRecords();
    } catch (const std::exception& error) {
      engine::log::Warning(source + ": no built-in rows are added, the built-in table can't be read (" +
                           error.what() + ")");
      return;
    }
    std::unordered_set<std::string_view> savedIds;
    for (const Record& record : saved) savedIds.insert(record->Id());
    std::vector<std::string> added;
    for (Record& record : builtIn) {
      if (savedIds.contains(record->Id())) continue;
      added.push_back(record->Id());
      saved.push_back(std::move(record));
    }
    LogAddedBuiltInRows(source, added);
  }

  static void WarnAboutUnknownColumns(const std::string& source, const std::vector<CsvColumn>& columns) {
    for (const CsvColumn& column : columns)
      if (!column.property)
        engine::log::Warning(source + ": the column \"" + std::string(column.name) +
                             "\" names no property; its values are ignored");
  }

  void RecordsChanged() {
    revision_ = NextTableRevision();
    indexed_ = false;
  }

  const IdIndex& Index() const {
    if (!indexed_) {
      index_.clear();
      for (size_t i = 0; i < masters_.size(); ++i) index_.try_emplace(masters_[i]->Id(), i);
      indexed_ = true;
    }
    return index_;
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
    return KeepTrailingWhiteSpace(std::move(text));
  }

  std::string fileName_;
  std::vector<std::string> headerElements_;
  Records masters_;
  std::uint64_t revision_ = NextTableRevision();
  mutable IdIndex index_;
  mutable bool indexed_ = false;
};

}  // namespace game
