#pragma once
// The steps of all text scripts: a group's rows, in table order, form one
// script. Read-only.

#include <string>
#include <string_view>

#include "game/data/CsvBase.h"

namespace game {

struct TextData : CsvEntity {
  std::string Group;
  std::string Action;
  std::string Params;

  static const PropertySet& Properties();
};

class TextDataCsv : public CsvBase<TextData> {
 public:
  static TextDataCsv& GetCsv();

  // The group's steps, in table order.
  Records GetByGroupId(std::string_view groupId) const;

 private:
  friend class CsvCache;
  TextDataCsv();
};

}  // namespace game
