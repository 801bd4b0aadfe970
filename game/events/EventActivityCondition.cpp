/*
 * Makes the Show/Hide enum and the activity condition record readable from scene data; the enum is
 * registered before the record whose State field has its type.
 */
#include "game/events/EventActivityCondition.h"

#include "engine/scene/FieldTraits.h"

namespace game {
void RegisterEventActivityConditionTypes() {
  engine::RegisterEnum<EventObjectState>("EventObjectState",
                                         {{"Show", EventObjectState::Show}, {"Hide", EventObjectState::Hide}});
  engine::RegisterRecord<EventActivityCondition>("EventActivityCondition", [](auto& t) {
    t.Field("Condition", &EventActivityCondition::Condition);
    t.Field("State", &EventActivityCondition::State);
  });
}

}  // namespace game
