#pragma once
// The chapters, in play order, with the player's progress through them.
// Saved.

#include <string>

#include "game/data/CsvBase.h"

namespace game {

struct Chapter : CsvEntity {
  std::string Number;  // decimal text: "1", "2", ...
  std::string Title;
  bool Open = false;
  bool Clear = false;

  static const PropertySet& Properties();
};

class ChapterCsv : public CsvBase<Chapter> {
 public:
  static ChapterCsv& GetCsv();

  // The first chapter whose Number is chapter.Number plus one, compared as
  // integers ("04" follows "3"); nullptr after the last chapter. Throws
  // DataError when a Number to compare is not a decimal integer.
  Record GetNextChapter(const Chapter& chapter) const;

 private:
  friend class CsvCache;
  ChapterCsv();
};

}  // namespace game
