#pragma once
// A keypad that takes presses as fast as they come. Every press counts at
// once: it plays the tap sound, shows the button's pressed picture for half
// a second (a new press hides the last one's picture and starts its own),
// adds the button's Index to CurrentValues (the last RememberedPresses
// presses, oldest first, so the answer reads in the order typed) and shows
// them on Display before the answer is checked.

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/scene_events/riddles/EventMatchValues.h"

namespace game {

class KeypadRiddle : public EventMatchValues {
 public:
  // The pressed picture of each button, by the button area's Index.
  std::vector<engine::Ref<engine::GameObject>> ButtonImages;
  // Shows the remembered presses above the keys; none is fine.
  engine::Ref<engine::Text> Display;
  std::int32_t RememberedPresses = 6;

  void OnTouchWithObject(EventInterface& obj) override;
  void CheckContent(engine::ContentReport& report) const override;

 protected:
  void SyncObjectState() override;

 private:
  static constexpr float kPressedSeconds = 0.5f;

  void ShowPressed(std::int32_t button);
  void AddValue(std::int32_t value);

  // The button whose picture shows, -1 for none, and which press showed it.
  std::int32_t shownButton_ = -1;
  std::uint64_t pressCount_ = 0;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterKeypadRiddleTypes();

}  // namespace game
