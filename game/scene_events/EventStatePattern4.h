#pragma once
// A one-shot change: at its start every target object takes its
// DefaultState; the first handled touch gives each its SyncState and plays
// SoundKey, and later touches do nothing. A room created anew starts over.

#include <string>
#include <vector>

#include "game/scene_events/EventStatePatternBase.h"

namespace game {

class EventStatePattern4 : public EventStatePatternBase {
 public:
  std::vector<ObjectStateSet> TargetObjects;
  // Played on the change; an empty key plays nothing.
  std::string SoundKey;
  // Set by the first handled touch.
  bool isChanged = false;

  void OnTouch() override;

 protected:
  void InitOnStart() override;

 private:
  void DefaultState();
  void SyncState();
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventStatePattern4Types();

}  // namespace game
