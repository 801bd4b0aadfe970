#pragma once
// Which text a tapped thing says, set in scene data: a condition and one or
// more text groups, of which GroupId picks the first, a random one, or the
// next one per use (staying on the last). TextList holds literal lines for
// the areas that show them instead of a group.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct EventTextCondition {
  std::string Condition;  // a condition expression; empty holds
  std::string GroupIds;   // text group ids separated by single spaces
  bool Random = false;    // pick a group at random on every use; wins over StepUp
  bool StepUp = false;    // the groups in order, one per use, then the last for ever
  std::vector<std::string> TextList;
  std::int32_t Step = 0;  // the next position for StepUp (negative counts as 0); in memory only
  std::optional<std::vector<std::string>> groupIdList;  // GroupIds split, built on first use

  // GroupIds split at every space (an empty GroupIds gives one empty id).
  const std::vector<std::string>& GroupIdList();
  // The group for this use: a random one through RandomGenerator, the one at
  // Step, or the first. With StepUp it moves Step on: read it once per use.
  std::string GroupId();
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventTextConditionTypes();

}  // namespace game
