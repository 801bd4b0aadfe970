#pragma once
// The ways the executable runs; each returns the process exit code.

#include "Options.h"

namespace app {

// A resizable window (540 x 960) and real-time frames on the first scene, until the
// window is closed or Escape is pressed.
int RunWindowed(const Options& options);

// Exit code of a script that ran to its end while the game logged errors.
inline constexpr int kExitErrorsLogged = 3;
// A run stopped by a signal exits with this plus the signal's number, as a
// shell reports it (143 for SIGTERM, 130 for Ctrl-C).
inline constexpr int kExitStopped = 128;

// The script replayed through the test driver on the virtual clock: 0 when
// it ran to its end with no error logged, 1 when it could not be read or a
// step failed, kExitErrorsLogged when it ran but errors were logged. SIGTERM
// or Ctrl-C ends it at the next frame: the game is shut down as a closed
// window shuts it down, and the exit code is kExitStopped + the signal.
int RunHeadless(const Options& options);

// The content check over options.content, its findings on standard output:
// 1 when an error was found, 0 otherwise. Saved tables are not read.
int RunCheck(const Options& options);
// The solvability check of the content's chapters, reported on standard
// output: 0 when every chapter checked can be finished, 1 otherwise.
int RunSolve(const Options& options);

}  // namespace app
