#pragma once
// A replay-script skeleton (script mode) of a chapter's shortest solution:
// a comment per step naming its rule, then the taps of the move.
//
//   # 2. tap Door with key -> r2
//   # walk to Room
//   tap-object Canvas/Items/Slot0
//   tap-object Canvas/Views/Room/EventInterfaces/Door
//
// A skeleton, not a finished script: walking between views is left as a
// "# walk to <View>" comment, and so are taps on areas inside an item's
// close-up; no waits are written. Items take the slots in the order they were
// gained; an item past the first page gets one Canvas/Items/Next tap per page
// before its slot, from the first page on.

#include <string>

#include "game/tools/solve/Solver.h"
#include "game/tools/solve/TouchAreas.h"

namespace game::solve {

// The script of `result`'s solution, lines ending in "\n"; `areas` are the
// chapter's touch areas, its first view first.
std::string FormatScript(const SolveResult& result, const TouchAreas& areas);

}  // namespace game::solve
