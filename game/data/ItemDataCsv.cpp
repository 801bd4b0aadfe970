/*
 * Looks up items in the master table and makes new inventory records from them; GetItemById relies
 * on GetItemDataById to refuse an unknown id.
 */
#include "game/data/ItemDataCsv.h"

#include "game/data/CsvCache.h"

namespace game {

const PropertySet& ItemData::Properties() {
  static const PropertySet properties{
      {"Name", &ItemData::Name}, {"Text", &ItemData::Text}, {"TextGroupId", &ItemData::TextGroupId}};
  return properties;
}

ItemDataCsv::ItemDataCsv() : CsvBase("ItemData") {}

ItemDataCsv& ItemDataCsv::GetCsv() { return CsvCache::GetCsv<ItemDataCsv>(); }

ItemDataCsv::Record ItemDataCsv::GetItemDataById(std::string_view itemId) const {
  Record data = GetById(itemId);
  if (!data) throw DataError("ItemData: no item " + std::string(itemId));
  return data;
}

std::shared_ptr<Item> ItemDataCsv::GetItemById(std::string_view itemId) const {
  auto item = std::make_shared<Item>(std::string(itemId));
  // The lookup throws rather than returning nullptr, so its result is dereferenced without a test.
  item->Name = GetItemDataById(itemId)->Name;
  return item;
}

}  // namespace game
