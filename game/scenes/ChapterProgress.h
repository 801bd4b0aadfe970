#pragma once
// How events and chapters are tied: an event belongs to chapter N when its
// id contains "e" followed by N ("e3012" is chapter 3's; the match is on
// the text, so "e1" also matches "e10xx"). The chapter flows of the title,
// the chapter-clear scene and the ending write progress through these.

#include <memory>
#include <string>
#include <string_view>

#include "game/data/ChapterCsv.h"

namespace game {

bool IsEventOfChapter(std::string_view eventId, std::string_view chapterNumber);

// Sets the done flag of every event of the chapter; does not save.
void MarkChapterEventsDone(std::string_view chapterNumber);

// The first chapter, in table order, that the event belongs to; nullptr when none.
std::shared_ptr<Chapter> ChapterOfEvent(std::string_view eventId);

// The chapter after `chapter`; nullptr after the last one, and when a
// Number is not a decimal integer (logged as a content error naming `user`).
std::shared_ptr<Chapter> NextChapterOf(const Chapter& chapter, const std::string& user);

}  // namespace game
