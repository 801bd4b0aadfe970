/*
 * Chooses the text group id for one use from a space-separated list that is split once and then
 * kept.
 */
#include "game/scene_events/EventTextCondition.h"

#include <algorithm>

#include "engine/scene/Registration.h"
#include "game/data/TextSplit.h"
#include "game/services/RandomGenerator.h"

namespace game {

const std::vector<std::string>& EventTextCondition::GroupIdList() {
  // Once built, the list is not rebuilt, so a later change to GroupIds has no effect on it.
  if (!groupIdList) groupIdList = SplitToStrings(GroupIds, ' ');
  return *groupIdList;
}

std::string EventTextCondition::GroupId() {
  const std::vector<std::string>& ids = GroupIdList();
  if (Random) return ids[RandomGenerator::Index(ids.size())];
  if (StepUp) {
    // A negative Step from scene data counts as the first position; Step
    // stops at the last one, where the list stays.
    const size_t last = ids.size() - 1;
    // The clamp to 0 comes before the cast, since a negative number cast to size_t would be huge
    // and pick the last id. With three ids and Step 0, successive uses return positions 0, 1, 2,
    // 2.
    const size_t position = std::min(static_cast<size_t>(std::max(Step, 0)), last);
    Step = static_cast<std::int32_t>(std::min(position + 1, last));
    return ids[position];
  }
  return ids.front();
}

void RegisterEventTextConditionTypes() {
  engine::RegisterRecord<EventTextCondition>("EventTextCondition", [](auto& t) {
    t.Field("Condition", &EventTextCondition::Condition);
    t.Field("GroupIds", &EventTextCondition::GroupIds);
    t.Field("Random", &EventTextCondition::Random);
    t.Field("StepUp", &EventTextCondition::StepUp);
    t.Field("TextList", &EventTextCondition::TextList);
    t.Field("Step", &EventTextCondition::Step);
  });
}

}  // namespace game
