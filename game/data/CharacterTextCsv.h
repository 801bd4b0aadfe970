#pragma once
// Lines of text in groups. Read-only.

#include <string>
#include <string_view>
#include <vector>

#include "game/data/CsvBase.h"

namespace game {

struct CharacterText : CsvEntity {
  std::string Group;
  std::string Text;

  static const PropertySet& Properties();
};

class CharacterTextCsv : public CsvBase<CharacterText> {
 public:
  static CharacterTextCsv& GetCsv();

  // The group's records / their texts, in table order.
  Records GetByGroupId(std::string_view groupId) const;
  std::vector<std::string> GetTextByGroupId(std::string_view groupId) const;

 private:
  friend class CsvCache;
  CharacterTextCsv();
};

}  // namespace game
