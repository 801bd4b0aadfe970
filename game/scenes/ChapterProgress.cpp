/*
 * Ties event ids to chapter numbers by a text search and walks the event and chapter tables with
 * that one test; the step to the next chapter is left to the chapter table itself.
 */
#include "game/scenes/ChapterProgress.h"

#include "engine/core/Log.h"
#include "game/data/DataError.h"
#include "game/data/EventCsv.h"

namespace game {

bool IsEventOfChapter(std::string_view eventId, std::string_view chapterNumber) {
  const std::string key = "e" + std::string(chapterNumber);
  return eventId.find(key) != std::string_view::npos;
}

void MarkChapterEventsDone(std::string_view chapterNumber) {
  for (const auto& event : EventCsv::GetCsv().All())
    if (IsEventOfChapter(event->Id(), chapterNumber)) event->IsDone = true;
}

std::shared_ptr<Chapter> ChapterOfEvent(std::string_view eventId) {
  for (const auto& chapter : ChapterCsv::GetCsv().All())
    if (IsEventOfChapter(eventId, chapter->Number)) return chapter;
  return nullptr;
}

std::shared_ptr<Chapter> NextChapterOf(const Chapter& chapter, const std::string& user) {
  try {
    return ChapterCsv::GetCsv().GetNextChapter(chapter);
  } catch (const DataError& error) {
    // After this a bad Number looks to the caller just like the last chapter: nullptr, with the
    // log line as the one difference.
    engine::log::Error(user + ": no next chapter after chapter " + chapter.Id() + ": " + error.what());
    return nullptr;
  }
}

}  // namespace game
