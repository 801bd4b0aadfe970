#pragma once
// The per-kind data an EventPoint carries in scene data. Of these the point
// reads ResultItem (what it gives), EventUseItem (the item it takes),
// EventRiddle's TargetRiddle (the riddle it turns off) and, of
// EventTalkCharacter, NecessaryItemId and DeleteItem; the rest are notes for
// scene authors and the content tools.

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace game {

class EventCharacter;
class EventRiddle;

struct ResultItem {
  std::string ItemId;
  std::string ItemName;
};

struct EventTapItem {
  std::string TargetItemId;
  bool DeleteTargetItem = false;
};

struct EventUseItem {
  std::string TargetItemId;
  bool DeleteOnUse = false;
};

struct EventUseItemOneWay {
  std::string SelectItemId;
  std::string TargetItemId;
  bool DeleteSelectItem = false;
  bool DeleteTargetItem = false;
};

struct EventUseItemTwoWay {
  std::string ItemId_1;
  std::string ItemId_2;
  bool DeleteItem1 = false;
  bool DeleteItem2 = false;
};

struct TargetEventRiddle {
  engine::Ref<EventRiddle> TargetRiddle;
};

struct EventTalkCharacter {
  engine::Ref<EventCharacter> Character;
  std::string TextGroupId;
  std::string NecessaryItemId;
  bool DeleteItem = false;
  std::vector<std::string> NecessaryEventIds;
  std::vector<std::string> UnnecessaryEventIds;
};

struct EventAd {
  bool ShowAdOnDone = false;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventPointRecordsTypes();

}  // namespace game
