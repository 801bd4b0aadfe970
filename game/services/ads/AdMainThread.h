#pragma once
// How ad work reaches the game: on the main thread, through the main-thread
// work queue of ActiveUtility (one action a frame, in order).

#include <functional>

namespace game {

// Main thread. Queues `work` on ActiveUtility's work queue; without a
// utility (a world without the persistent objects) it runs at the start of
// the next frame instead, with a warning.
void QueueOnMainThread(std::function<void()> work);

// Main thread. `work` after `seconds` of game time, on ActiveUtility (so it
// outlives scene loads); without a utility it never runs, with a warning.
void RunAfterSeconds(float seconds, std::function<void()> work);

}  // namespace game
