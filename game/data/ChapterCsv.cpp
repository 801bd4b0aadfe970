/*
 * Holds the chapter table and finds the chapter that follows a given one by its number, not by its
 * place in the table.
 */
#include "game/data/ChapterCsv.h"

#include <cstdint>

#include "game/data/CsvCache.h"

namespace game {
namespace {

// Parses the Number text and, on failure, throws again with the chapter's id in front, so the
// message names the faulty row.
std::int64_t NumberOf(const Chapter& chapter) {
  try {
    return csv_value::ParseInteger(chapter.Number);
  } catch (const DataError& error) {
    throw DataError("Chapter " + chapter.Id() + ": Number " + error.what());
  }
}

}  // namespace

bool IsEventOfChapter(std::string_view eventId, std::string_view chapterNumber) {
  const std::string key = "e" + std::string(chapterNumber);
  return eventId.find(key) != std::string_view::npos;
}

const PropertySet& Chapter::Properties() {
  static const PropertySet properties{
      {"Number", &Chapter::Number}, {"Title", &Chapter::Title}, {"Open", &Chapter::Open}, {"Clear", &Chapter::Clear}};
  return properties;
}

// With Progress, built-in chapters that a saved copy lacks are appended after the saved rows, so
// table order need not follow Number.
ChapterCsv::ChapterCsv() : CsvBase("Chapter", SavedTable::Progress) {}

ChapterCsv& ChapterCsv::GetCsv() { return CsvCache::GetCsv<ChapterCsv>(); }

ChapterCsv::Record ChapterCsv::GetNextChapter(const Chapter& chapter) const {
  std::int64_t next = NumberOf(chapter) + 1;
  // The search stops at the first match, so a malformed Number throws only when its row comes
  // before that.
  return FirstWhere([next](const Chapter& candidate) { return NumberOf(candidate) == next; });
}

}  // namespace game
