#pragma once
// Switches the background music when particular events are marked done
// while its room exists: of the entries whose Condition is the done event's
// id (compared as plain text), the last one decides: its Name is played,
// looping, at the settings' music volume; an empty Name fades the music out.
// Nothing is decided at the start.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/scene_events/EventDoneSubscription.h"

namespace game {

struct SoundCondition {
  std::string Condition;  // an event id
  std::string Name;       // a music clip name; empty stops the music
};

class SoundController : public engine::Component {
 public:
  std::vector<SoundCondition> SoundConditions;

 protected:
  void Start() override;

 private:
  void OnDoneEvent(const std::string& eventId);
  void PlayOrStop(const SoundCondition& entry);

  // Taken off the controller when the component goes.
  EventDoneSubscription doneSubscription_;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterSoundControllerTypes();

}  // namespace game
