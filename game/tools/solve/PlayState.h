#pragma once
// One state of play as the solvability check sees it: which events are done
// and how many of each item are held, by the indices of a PlayModel.

#include <cstdint>
#include <string>
#include <vector>

namespace game::solve {

struct PlayState {
  std::vector<bool> done;           // by event index
  std::vector<std::uint8_t> held;   // count by item index
  bool cleared = false;             // a ChapterClear or GameClear rule has run

  // The same text for equal states, for hashing.
  std::string Key() const {
    std::string key(done.size() + held.size() + 1, '\0');
    for (size_t i = 0; i < done.size(); ++i) key[i] = done[i] ? '1' : '0';
    for (size_t i = 0; i < held.size(); ++i) key[done.size() + i] = static_cast<char>(held[i]);
    key.back() = cleared ? 'c' : '-';
    return key;
  }
};

}  // namespace game::solve
