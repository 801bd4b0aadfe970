#pragma once
// A television that shows its pictures in turn, each for two seconds, once
// its event point is done. It starts cycling when it is enabled with the
// point done (entering the room again), when the point is completed while
// the room is open, or when scene data calls StartTvEvent(); starting it
// while it cycles changes nothing. Until then, and whenever it is disabled,
// the screen is off (every picture hidden). currentScene goes on where it
// stopped when the cycling starts again.
//
// An unset TvEvent is a logged content error; the screen then only cycles
// when StartTvEvent() is called. Without pictures the television does
// nothing. When the television goes it takes its listener off the point.

#include <cstdint>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/scene_events/InstanceState.h"
#include "game/scene_events/SceneObjectList.h"

namespace game {

class EventPoint;

class Tv : public engine::Component {
 public:
  // The point whose done flag switches the screen on.
  engine::Ref<EventPoint> TvEvent;
  // The pictures shown in turn.
  SceneObjectList TvScenes;
  // Index of the picture shown next.
  std::int32_t currentScene = 0;

  // Starts the cycling unless it runs already (or the television is not enabled).
  void StartTvEvent();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Runtime {
    engine::RoutineHandle cycling;
    engine::Ref<EventPoint> point;  // where the done listener was added
    engine::ListenerId onDone = 0;
  };

  bool IsPointDone() const;
  void TurnOffTv();
  engine::Routine AutoChange();

  InstanceState<Runtime> runtime_;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterTvTypes();

}  // namespace game
