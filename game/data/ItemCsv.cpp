/*
 * Binds the name and state of an inventory item to the columns of the "Item" table.
 */
#include "game/data/ItemCsv.h"

#include "game/data/CsvCache.h"

namespace game {

const PropertySet& Item::Properties() {
  static const PropertySet properties{{"Name", &Item::Name}, {"State", &Item::State}};
  return properties;
}

ItemCsv::ItemCsv() : CsvBase("Item") {}

ItemCsv& ItemCsv::GetCsv() { return CsvCache::GetCsv<ItemCsv>(); }

}  // namespace game
