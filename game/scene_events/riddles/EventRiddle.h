#pragma once
// A room component that can tell whether it is solved. When a change leaves
// it solved (CheckValue), it reports the solution to the event rules by its
// scene object's name (EventController::SolveRiddle), every time.

#include <string>

#include "game/scene_events/EventBase.h"

namespace game {

class EventRiddle : public EventBase {
 protected:
  // Reports the solution to the scene's event controller.
  virtual void Correct();
  virtual bool IsCorrect() const { return false; }
  // Correct() when IsCorrect().
  virtual void CheckValue();

  // The riddles' tap sound; nothing without a sound manager.
  static void PlayTapSound();
  // "<type> on <object path>", for log lines.
  std::string Describe() const;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventRiddleTypes();

}  // namespace game
