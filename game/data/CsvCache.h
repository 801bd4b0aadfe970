#pragma once
// The process-wide store of tables: each table type is created, and so
// loaded, on its first GetCsv and then kept for the whole process. A table
// whose load fails is not kept, so the next GetCsv tries again. The owner of
// the saved tables (Progress) is kept here too, so it lives as long as they.

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace game {

class CsvCache {
 public:
  static CsvCache& Instance();

  // The single table of type Table (EventCsv, ItemCsv, ...).
  template <class Table>
  static Table& GetCsv() {
    return Instance().GetOrLoad<Table>();
  }

  template <class Table>
  Table& GetOrLoad() {
    auto found = tables_.find(typeid(Table));
    if (found != tables_.end()) return *static_cast<Table*>(found->second.get());
    std::shared_ptr<Table> table(new Table());
    tables_.emplace(typeid(Table), table);
    return *table;
  }

  // For tests and benchmarks only: forgets every table, so the next GetCsv
  // of each loads it afresh from the current folders. References to tables
  // obtained before dangle afterwards.
  static void ResetForTesting();

 private:
  CsvCache() = default;

  std::unordered_map<std::type_index, std::shared_ptr<void>> tables_;
};

}  // namespace game
