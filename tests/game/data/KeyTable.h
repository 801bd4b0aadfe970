#pragma once
// A table used only by the tests of the table store: one property of every
// kind the store converts, plus one (long) that it does not.

#include <string>
#include <utility>
#include <vector>

#include "game/data/CsvBase.h"

namespace game_test {

struct Key : game::CsvEntity {
  using game::CsvEntity::CsvEntity;

  std::string Name;
  int Count = 0;
  bool Flag = false;
  float Weight = 0.0f;
  double Ratio = 0.0;
  std::vector<std::string> Tags;
  long Unsupported = 0;

  static const game::PropertySet& Properties();
};

// Table file "Key".
class KeyCsv : public game::CsvBase<Key> {
 public:
  static KeyCsv& GetCsv();

 private:
  friend class game::CsvCache;
  KeyCsv();
};

// Sets the record from column name and text pairs, as a table line would.
void LoadColumns(Key& key, const std::vector<std::pair<std::string, std::string>>& columns);

}  // namespace game_test
