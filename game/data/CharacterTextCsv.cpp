/*
 * Looks up lines of text by group, scanning the whole table on each call and keeping its order.
 */
#include "game/data/CharacterTextCsv.h"

#include "game/data/CsvCache.h"

namespace game {

const PropertySet& CharacterText::Properties() {
  static const PropertySet properties{{"Group", &CharacterText::Group}, {"Text", &CharacterText::Text}};
  return properties;
}

CharacterTextCsv::CharacterTextCsv() : CsvBase("CharacterText") {}

CharacterTextCsv& CharacterTextCsv::GetCsv() { return CsvCache::GetCsv<CharacterTextCsv>(); }

// An unknown group gives an empty list; the records are the table's shared ones, not copies.
CharacterTextCsv::Records CharacterTextCsv::GetByGroupId(std::string_view groupId) const {
  return AllWhere([groupId](const CharacterText& line) { return line.Group == groupId; });
}

// Copies the texts, so they don't follow later changes to the records.
std::vector<std::string> CharacterTextCsv::GetTextByGroupId(std::string_view groupId) const {
  std::vector<std::string> texts;
  for (const Record& line : GetByGroupId(groupId)) texts.push_back(line->Text);
  return texts;
}

}  // namespace game
