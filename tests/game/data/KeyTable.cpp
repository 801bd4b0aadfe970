#include "game/data/KeyTable.h"

#include "game/data/CsvCache.h"

namespace game_test {

const game::PropertySet& Key::Properties() const {
  static const game::PropertySet properties{{"Name", &Key::Name},   {"Count", &Key::Count}, {"Flag", &Key::Flag},
                                            {"Weight", &Key::Weight}, {"Ratio", &Key::Ratio}, {"Tags", &Key::Tags},
                                            {"Unsupported", &Key::Unsupported}};
  return properties;
}

KeyCsv::KeyCsv() : CsvBase("Key") {}

KeyCsv& KeyCsv::GetCsv() { return game::CsvCache::GetCsv<KeyCsv>(); }

}  // namespace game_test
