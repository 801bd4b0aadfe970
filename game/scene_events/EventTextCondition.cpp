#include "game/scene_events/EventTextCondition.h"

#include <random>

#include "engine/scene/Registration.h"
#include "game/data/TextSplit.h"

namespace game {

const std::vector<std::string>& EventTextCondition::GroupIdList() {
  if (!groupIdList) groupIdList = SplitToStrings(GroupIds, ' ');
  return *groupIdList;
}

std::string EventTextCondition::GroupId() {
  const std::vector<std::string>& ids = GroupIdList();
  if (Random) {
    static std::minstd_rand generator{std::random_device{}()};
    return ids[std::uniform_int_distribution<size_t>(0, ids.size() - 1)(generator)];
  }
  if (StepUp) {
    const std::string& id = Step >= 0 && static_cast<size_t>(Step) < ids.size() ? ids[static_cast<size_t>(Step)] : ids.back();
    if (Step < INT32_MAX) ++Step;
    return id;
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
