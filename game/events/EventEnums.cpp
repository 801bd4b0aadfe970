/*
 * Gives scene data the names of the event point's enums, each paired with its enumerator. The
 * effect enum of EventEffect is registered here too, since its own header declares no registration
 * function.
 */
#include "game/events/EventEnums.h"

#include "engine/scene/FieldTraits.h"
#include "game/events/EventEffectType.h"

namespace game {
void RegisterEventEnumsTypes() {
  // These are not the full set of rule table triggers: "PossesionItems" and "DetectEvent" exist
  // only as texts there, while Talk and GameClear have no check in EventChecker.
  engine::RegisterEnum<EventType>("EventType", {{"Tap", EventType::Tap},
                                                {"TapItem", EventType::TapItem},
                                                {"UseItem", EventType::UseItem},
                                                {"UseItemOneWay", EventType::UseItemOneWay},
                                                {"UseItemTwoWay", EventType::UseItemTwoWay},
                                                {"Riddle", EventType::Riddle},
                                                {"Talk", EventType::Talk},
                                                {"GameClear", EventType::GameClear},
                                                {"Original", EventType::Original}});
  // The names differ from the table's Result texts: showing text is "Text" here but "ShowText"
  // there, and the table's "ChapterClear" and "GameClear" have no counterpart.
  engine::RegisterEnum<EventResult>("EventResult", {{"None", EventResult::None},
                                                    {"Original", EventResult::Original},
                                                    {"GetItem", EventResult::GetItem},
                                                    {"Text", EventResult::Text},
                                                    {"BackView", EventResult::BackView}});
  // Separate from the rule table's Effect column, whose texts "Wait" and "Blackout" are read by
  // EventExecutor.
  engine::RegisterEnum<EventEffectType>("EventEffectType", {{"None", EventEffectType::None},
                                                            {"Wait", EventEffectType::Wait},
                                                            {"DisableInterfaces", EventEffectType::DisableInterfaces},
                                                            {"FadeOut", EventEffectType::FadeOut}});
}

}  // namespace game
