/*
 * Binds script steps to their table columns and collects the steps of one script by an exact
 * comparison of the group name.
 */
#include "game/data/TextDataCsv.h"

#include "game/data/CsvCache.h"

namespace game {

const PropertySet& TextData::Properties() {
  static const PropertySet properties{
      {"Group", &TextData::Group}, {"Action", &TextData::Action}, {"Params", &TextData::Params}};
  return properties;
}

TextDataCsv::TextDataCsv() : CsvBase("TextData") {}

TextDataCsv& TextDataCsv::GetCsv() { return CsvCache::GetCsv<TextDataCsv>(); }

TextDataCsv::Records TextDataCsv::GetByGroupId(std::string_view groupId) const {
  // Captures the view, not a copy of its characters.
  return AllWhere([groupId](const TextData& step) { return step.Group == groupId; });
}

}  // namespace game
