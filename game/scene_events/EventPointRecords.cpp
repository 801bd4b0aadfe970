/*
 * Registers the records that make up much of an event point's scene data. Each field pairs a
 * string with a member; the string is the name scene data uses, so a member can be renamed in C++
 * as long as its string stays. The two extra includes bring the full types of the character and
 * riddle classes, which the record header only forward-declares.
 */
#include "game/scene_events/EventPointRecords.h"

#include "engine/scene/Registration.h"
#include "game/scene_events/EventCharacter.h"
#include "game/scene_events/riddles/EventRiddle.h"

namespace game {

void RegisterEventPointRecordsTypes() {
  engine::RegisterRecord<ResultItem>("ResultItem", [](auto& t) {
    t.Field("ItemId", &ResultItem::ItemId);
    t.Field("ItemName", &ResultItem::ItemName);
  });
  engine::RegisterRecord<EventTapItem>("EventTapItem", [](auto& t) {
    // Three records have a TargetItemId; EventPoint acts only on the one in EventUseItem.
    t.Field("TargetItemId", &EventTapItem::TargetItemId);
    t.Field("DeleteTargetItem", &EventTapItem::DeleteTargetItem);
  });
  engine::RegisterRecord<EventUseItem>("EventUseItem", [](auto& t) {
    t.Field("TargetItemId", &EventUseItem::TargetItemId);
    // Takes effect in EventPoint::OnDone(), not at the touch that checks the selected item.
    t.Field("DeleteOnUse", &EventUseItem::DeleteOnUse);
  });
  engine::RegisterRecord<EventUseItemOneWay>("EventUseItemOneWay", [](auto& t) {
    t.Field("SelectItemId", &EventUseItemOneWay::SelectItemId);
    t.Field("TargetItemId", &EventUseItemOneWay::TargetItemId);
    t.Field("DeleteSelectItem", &EventUseItemOneWay::DeleteSelectItem);
    t.Field("DeleteTargetItem", &EventUseItemOneWay::DeleteTargetItem);
  });
  engine::RegisterRecord<EventUseItemTwoWay>("EventUseItemTwoWay", [](auto& t) {
    t.Field("ItemId_1", &EventUseItemTwoWay::ItemId_1);
    t.Field("ItemId_2", &EventUseItemTwoWay::ItemId_2);
    t.Field("DeleteItem1", &EventUseItemTwoWay::DeleteItem1);
    t.Field("DeleteItem2", &EventUseItemTwoWay::DeleteItem2);
  });
  // EventRiddle is the component class this record refers to, while EventPoint's field of this
  // record type is also called EventRiddle.
  engine::RegisterRecord<TargetEventRiddle>("TargetEventRiddle",
                                            [](auto& t) { t.Field("TargetRiddle", &TargetEventRiddle::TargetRiddle); });
  engine::RegisterRecord<EventTalkCharacter>("EventTalkCharacter", [](auto& t) {
    t.Field("Character", &EventTalkCharacter::Character);
    t.Field("TextGroupId", &EventTalkCharacter::TextGroupId);
    // EventPoint uses this only in OnDone(), as the item to delete when DeleteItem is set.
    t.Field("NecessaryItemId", &EventTalkCharacter::NecessaryItemId);
    t.Field("DeleteItem", &EventTalkCharacter::DeleteItem);
    t.Field("NecessaryEventIds", &EventTalkCharacter::NecessaryEventIds);
    t.Field("UnnecessaryEventIds", &EventTalkCharacter::UnnecessaryEventIds);
  });
  engine::RegisterRecord<EventAd>("EventAd", [](auto& t) { t.Field("ShowAdOnDone", &EventAd::ShowAdOnDone); });
}

}  // namespace game
