#pragma once
// The two ways the executable runs; each returns the process exit code.

#include "Options.h"

namespace app {

// A resizable window (540 x 960) and real-time frames on the first scene, until the
// window is closed or Escape is pressed.
int RunWindowed(const Options& options);

// The script replayed through the test driver on the virtual clock.
int RunHeadless(const Options& options);

}  // namespace app
