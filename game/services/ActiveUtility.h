#pragma once
// Time for everyone: actions after a delay or on the next frame, repeated
// actions, group-opacity fades, removal of an object's children, and the
// main-thread work queue. A persistent singleton: its routines keep running
// across scene loads, and nothing started here can be cancelled.
//
// Every routine runs on this component; its first step runs inside the call
// that starts it, later steps once per frame after the updates.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/services/MainThreadWorkQueue.h"

namespace game {

class ActiveUtility : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // The live utility; nullptr before the loader has made one.
  static ActiveUtility* Instance();

  // Work posted from any thread; one action runs per frame, oldest first.
  MainThreadWorkQueue MainTherdWorks;

  // `action` after `waitTime` seconds of game time (0: next frame).
  void DelayAction(float waitTime, Callback action);
  engine::Routine DelayMethod(float waitTime, Callback action);
  // `action` on the next frame.
  void DelayAction(Callback action);
  engine::Routine DelayMethod(Callback action);

  // `loopAction` times + 1 times, each run followed by a wait of `seconds`,
  // then `onFinish`. A negative `times` calls `onFinish` at once.
  void LoopAction(int times, float seconds, Callback loopAction, Callback onFinish);
  engine::Routine Loops(int times, float seconds, Callback loopAction, Callback onFinish);

  // Group opacity of `obj` from 0 to 1 (in) or 1 to 0 (out) over `duration`
  // seconds; the target is reached in the frame in which the elapsed time
  // first passes `duration`, `onFinish` (optional) comes the frame after.
  void CanvasGroupFadeIn(engine::GameObject* obj, float duration, Callback onFinish = {});
  void CanvasGroupFadeOut(engine::GameObject* obj, float duration, Callback onFinish = {});
  engine::Routine CanvasGroupFadeInCoroutine(engine::GameObject* obj, float duration, Callback onFinish);
  engine::Routine CanvasGroupFadeOutCoroutine(engine::GameObject* obj, float duration, Callback onFinish);

  // Destroys every direct child of `obj` at the end of the frame; without
  // an object, logs an error and does nothing.
  static void DestroyChildObjects(engine::GameObject* obj);

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine Fade(engine::GameObject* obj, float duration, bool fadeIn, Callback onFinish);
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterActiveUtilityTypes();

}  // namespace game
