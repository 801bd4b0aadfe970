#pragma once
// Settings of the stand-alone event point in scene data: what kind of action
// it answers and what it does. The rule table uses texts instead.

namespace game {

enum class EventType : int {
  Tap = 0,
  TapItem = 1,
  UseItem = 2,
  UseItemOneWay = 3,
  UseItemTwoWay = 4,
  Riddle = 5,
  Talk = 6,
  GameClear = 7,
  Original = 8,
};

enum class EventResult : int {
  None = 0,
  Original = 1,
  GetItem = 2,
  Text = 3,
  BackView = 4,
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventEnumsTypes();

}  // namespace game
