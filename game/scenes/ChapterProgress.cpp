/*
 * Answers two lookups on the chapter table: a linear scan for the chapter of an event, and the
 * step from one chapter to the following one.
 */
#include "game/scenes/ChapterProgress.h"

#include "engine/core/Log.h"
#include "game/data/DataError.h"

namespace game {

std::shared_ptr<Chapter> ChapterOfEvent(std::string_view eventId) {
  for (const auto& chapter : ChapterCsv::GetCsv().All())
    if (IsEventOfChapter(eventId, chapter->Number)) return chapter;
  return nullptr;
}

std::shared_ptr<Chapter> NextChapterOf(const Chapter& chapter, const std::string& user) {
  try {
    return ChapterCsv::GetCsv().GetNextChapter(chapter);
  } catch (const DataError& error) {
    // Callers see a table error and the end of the chapters alike, as nullptr.
    engine::log::Error(user + ": no next chapter after chapter " + chapter.Id() + ": " + error.what());
    return nullptr;
  }
}

}  // namespace game
