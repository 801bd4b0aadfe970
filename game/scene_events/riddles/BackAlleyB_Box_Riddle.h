#pragma once
// A keypad: CurrentValues holds the last six buttons pressed, newest first,
// compared as their digits joined. A press shows the button's pressed
// picture for half a second and locks the keypad; then the picture goes,
// the press is added and the answer checked. Presses during the half second
// are ignored. A press still pending when the keypad is destroyed is dropped.

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/scene_events/riddles/EventMatchValues.h"

namespace game {

class BackAlleyB_Box_Riddle : public EventMatchValues {
 public:
  // The pressed picture of each button, by the button area's Index.
  std::vector<engine::Ref<engine::GameObject>> ButtonImages;
  bool TouchEnabled = true;

  void OnTouchWithObject(EventInterface& obj) override;

 protected:
  void CheckContent(engine::ContentReport& report) const override;

 private:
  static constexpr float kPressSeconds = 0.5f;
  static constexpr std::size_t kRememberedPresses = 6;

  // The end of a press: unlocks, hides the picture, adds the press, checks.
  void FinishPress(std::int32_t button);
  void AddValue(std::int32_t value);
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterBackAlleyB_Box_RiddleTypes();

}  // namespace game
