#pragma once
// A table used only by the tests of the table store: one property of every
// kind the store converts, plus one (long) that it does not.

#include <string>
#include <vector>

#include "game/data/CsvBase.h"

namespace game_test {

struct Key : game::CsvEntity {
  std::string Name;
  int Count = 0;
  bool Flag = false;
  float Weight = 0.0f;
  double Ratio = 0.0;
  std::vector<std::string> Tags;
  long Unsupported = 0;

  const game::PropertySet& Properties() const override;
};

// Table file "Key".
class KeyCsv : public game::CsvBase<Key> {
 public:
  static KeyCsv& GetCsv();

 private:
  friend class game::CsvCache;
  KeyCsv();
};

}  // namespace game_test
