#pragma once
// Carries out one event rule once the event controller has chosen it: holds
// player input back ("ExecEvent"), plays the rule's screen effect, runs its
// result with its sound, reports completion (on which the controller marks
// the event done) and then removes the rule's used-up items.
//
// A run, over the timing utility's delays:
//   input blocked; 0.1 s; the effect ("Wait": the whole interface disabled
//   for Param3 seconds, 0.85 when empty; "Blackout": 0.3 s + 0.3 s, then a
//   Pattern1 transition that covers the screen, runs the result while it is
//   covered and uncovers it; anything else: at once); in it the sound and the
//   result; input released when the effect ends, which may be before the
//   result completes (a text script, the 2 s of a chapter clear).
//
// Results (the Result column): "None" and "BackView" and "GetItem" complete
// at once, "ShowText" when its text script ends, "ChapterClear" 2 s after it
// asked the scene to leave; "GameClear", "Original" and unknown texts never
// complete, so their event stays not done and their items stay.
//
// A run belongs to the scene whose event controller was live when it
// started. Once that controller is gone, the run touches nothing of a scene
// any more: a result still to come is skipped, and a completion only saves
// the event done in the Event table and removes the items from the Item
// table (logged). A chapter clear's completion is treated so always, since
// its scene is on its way out when it arrives.
//
// Failures (a GetItem item missing from the item master, Wait seconds that
// are not a number, a missing controller, anything the result or the
// completion throws) are logged with the event and rule id (a scene without
// a TextController as a warning); the effect still
// ends, so the "ExecEvent" blocker and the Wait's gating entry are removed and
// a covered screen is uncovered, and the event is not marked done (for a
// chapter clear that fails, not when its 2 s are over either).

#include <functional>
#include <memory>

#include "game/data/EventDataCsv.h"

namespace game {

class EventExecutor {
 public:
  using Callback = std::function<void()>;

  // Runs the rule; `onFinish` is called once when the rule's result has
  // completed in the scene the run started in.
  static void ExecEvent(const std::shared_ptr<EventData>& eventData, Callback onFinish);
  // Plays the rule's Effect around `eventAction`, then calls `onFinish`.
  // Either callback may be empty. An `eventAction` that throws is logged and
  // the effect goes on.
  static void EffectWithAction(const std::shared_ptr<EventData>& eventData, Callback eventAction, Callback onFinish);
  // Plays the rule's sound and runs its result; calls `onFinish` when the
  // result completes. Throws for a result that fails (see above).
  static void Done(const std::shared_ptr<EventData>& eventData, Callback onFinish);
};

}  // namespace game
