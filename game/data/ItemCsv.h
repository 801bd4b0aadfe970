#pragma once
// The inventory, in order of acquisition. Saved.

#include <string>

#include "game/data/CsvBase.h"

namespace game {

struct Item : CsvEntity {
  using CsvEntity::CsvEntity;

  std::string Name;
  int State = 0;

  static const PropertySet& Properties();
};

class ItemCsv : public CsvBase<Item> {
 public:
  static ItemCsv& GetCsv();

 private:
  friend class CsvCache;
  ItemCsv();
};

}  // namespace game
