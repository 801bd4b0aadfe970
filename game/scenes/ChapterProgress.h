#pragma once
// The chapters of events and the chapter after a chapter, for the flows of
// the title, the chapter-clear scene and the ending (which events belong to
// a chapter: IsEventOfChapter, ChapterCsv.h).

#include <memory>
#include <string>
#include <string_view>

#include "game/data/ChapterCsv.h"

namespace game {

// The first chapter, in table order, that the event belongs to; nullptr when none.
std::shared_ptr<Chapter> ChapterOfEvent(std::string_view eventId);

// The chapter after `chapter`; nullptr after the last one, and when a
// Number is not a decimal integer (logged as a content error naming `user`).
std::shared_ptr<Chapter> NextChapterOf(const Chapter& chapter, const std::string& user);

}  // namespace game
