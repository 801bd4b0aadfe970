#pragma once
// The chapters, in play order, with the player's progress through them.
// Saved.

#include <string>
#include <string_view>

#include "game/data/CsvBase.h"

namespace game {

// Whether the event belongs to the chapter numbered `chapterNumber`: its id
// contains "e" followed by that number ("e3012" is chapter 3's; the match is
// on the text, so "e1" also matches "e10xx").
bool IsEventOfChapter(std::string_view eventId, std::string_view chapterNumber);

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
