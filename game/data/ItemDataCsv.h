#pragma once
// The item master: display names and the texts shown when an item is
// examined. Read-only.

#include <memory>
#include <string>
#include <string_view>

#include "game/data/CsvBase.h"
#include "game/data/ItemCsv.h"

namespace game {

struct ItemData : CsvEntity {
  std::string Name;
  std::string Text;         // one line, shown when no text group is set
  std::string TextGroupId;  // a TextData group; wins over Text

  static const PropertySet& Properties();
};

class ItemDataCsv : public CsvBase<ItemData> {
 public:
  static ItemDataCsv& GetCsv();

  // The first record of the item. Throws DataError when there is none.
  Record GetItemDataById(std::string_view itemId) const;
  // A new inventory record (in no table yet) for the item, named from the
  // master, State 0. Throws DataError when the item is not in the master.
  std::shared_ptr<Item> GetItemById(std::string_view itemId) const;

 private:
  friend class CsvCache;
  ItemDataCsv();
};

}  // namespace game
