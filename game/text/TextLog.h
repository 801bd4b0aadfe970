#pragma once
// The lines of dialogue and description shown in this scene, oldest first,
// with the speaker's name ("" for narration), for the player to read again.
// It keeps the newest kMaxEntries; it lives with its text controller, so a
// chapter starts with an empty log.

#include <cstddef>
#include <deque>
#include <string>

namespace game {

struct TextLogEntry {
  std::string Name;
  std::string Text;  // line breaks already converted
};

class TextLog {
 public:
  static constexpr std::size_t kMaxEntries = 100;

  void Add(std::string name, std::string text);
  const std::deque<TextLogEntry>& Entries() const { return entries_; }
  void Clear() { entries_.clear(); }

 private:
  std::deque<TextLogEntry> entries_;
};

}  // namespace game
