#include "game/data/CsvEntity.h"

#include "engine/core/Log.h"
#include "game/data/DataError.h"
#include "game/data/Property.h"

namespace game {

const PropertySet& CsvEntity::Properties() const {
  static const PropertySet properties{};
  return properties;
}

void CsvEntity::Load(const Fields& fields) {
  for (const auto& [key, value] : fields) SetField(key, value);
}

void CsvEntity::SetField(std::string_view key, std::string_view value) {
  const Property* property = Properties().Find(key);
  if (!property) {
    engine::log::Warning(std::string(key) + "\tが定義されていません");
    return;
  }
  try {
    property->Set(*this, value);
  } catch (const DataError& error) {
    throw DataError("column " + std::string(key) + ": " + error.what());
  }
}

}  // namespace game
