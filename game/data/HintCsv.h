#pragma once
// The two hints of an event, by event id, with the pictures shown with them.
// Read-only; looked up with GetById.

#include <string>

#include "game/data/CsvBase.h"

namespace game {

struct Hint : CsvEntity {
  std::string Hint1;
  std::string Hint2;
  std::string Hint1Image;
  std::string Hint2Image;

  static const PropertySet& Properties();
};

class HintCsv : public CsvBase<Hint> {
 public:
  static HintCsv& GetCsv();

 private:
  friend class CsvCache;
  HintCsv();
};

}  // namespace game
