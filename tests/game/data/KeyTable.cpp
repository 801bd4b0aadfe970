/*
 * Backs the table tests with a record whose property list ties column names to members, a table
 * handed out by the shared cache, and a shortcut that feeds single values through Bind and Load.
 */
#include "game/data/KeyTable.h"

#include "game/data/CsvCache.h"

namespace game_test {

const game::PropertySet& Key::Properties() {
  static const game::PropertySet properties{{"Name", &Key::Name},   {"Count", &Key::Count}, {"Flag", &Key::Flag},
                                            {"Weight", &Key::Weight}, {"Ratio", &Key::Ratio}, {"Tags", &Key::Tags},
                                            {"Unsupported", &Key::Unsupported, "long"}};
  return properties;
}

KeyCsv::KeyCsv() : CsvBase("Key") {}

void LoadColumns(Key& key, const std::vector<std::pair<std::string, std::string>>& columns) {
  std::vector<std::string> header;
  std::vector<std::string_view> fields;
  for (const auto& [name, text] : columns) {
    header.push_back(name);
    // Views into the caller's strings, which outlive the Load call below.
    fields.push_back(text);
  }
  key.Load(Key::Properties().Bind(header), fields);
}

KeyCsv& KeyCsv::GetCsv() { return game::CsvCache::GetCsv<KeyCsv>(); }

}  // namespace game_test
