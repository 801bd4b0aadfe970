#pragma once
// Where one chapter's play begins, read from the content: the chapter's own
// events, the events of the chapters before it (done when it starts) and the
// view it opens on (MainScene's FirstViewConditions over that start).

#include <filesystem>
#include <string>
#include <vector>

namespace game::solve {

struct ChapterScope {
  std::string number;                      // the Chapter table's Number
  std::vector<std::string> events;         // "e" + number + a three-digit serial
  std::vector<std::string> earlierEvents;  // the events of every lower chapter number
  std::string firstView;                   // empty when MainScene names none
};

// Every chapter of the Chapter table in table order, or only `onlyNumber`
// when it is set. Reads MainScene.json under `content`/Scenes; a missing or
// broken scene file, or no MainScene component in it, is logged and leaves
// firstView empty.
std::vector<ChapterScope> ReadChapterScopes(const std::filesystem::path& content, const std::string& onlyNumber);

}  // namespace game::solve
