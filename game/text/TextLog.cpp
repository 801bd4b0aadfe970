/*
 * Appends a line of dialogue and drops the oldest beyond the limit.
 */
#include "game/text/TextLog.h"

namespace game {

void TextLog::Add(std::string name, std::string text) {
  entries_.push_back({std::move(name), std::move(text)});
  if (entries_.size() > kMaxEntries) entries_.pop_front();
}

}  // namespace game
