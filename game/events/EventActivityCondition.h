#pragma once
// Whether a character shows, decided by a list of conditions set in scene
// data (EventController::CheckEventActivityConditions).

#include <string>

namespace game {

enum class EventObjectState : int { Show = 0, Hide = 1 };

struct EventActivityCondition {
  std::string Condition;  // a condition expression; empty holds
  EventObjectState State = EventObjectState::Show;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventActivityConditionTypes();

}  // namespace game
