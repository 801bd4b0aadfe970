#pragma once
// The riddle store: the values of riddles kept across room visits, keyed by
// the riddle's scene object name. One per process, made on first use, never
// written to disk: values survive leaving a room and restarting a chapter,
// and are gone when the game restarts. Riddles whose objects share a name
// share one entry. Main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

class EventRiddleData {
 public:
  static EventRiddleData& Instance();

  // Stores `data` under `key`, replacing what was there.
  void SetData(const std::string& key, std::vector<std::int32_t> data);
  // The values stored under `key`; nothing when there are none.
  std::optional<std::vector<std::int32_t>> GetData(const std::string& key) const;

  // Forgets every entry, so that tests start from an empty store.
  static void ResetForTesting();

 private:
  std::map<std::string, std::vector<std::int32_t>, std::less<>> dataCache;
};

}  // namespace game
