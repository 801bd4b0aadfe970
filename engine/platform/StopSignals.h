#pragma once
// SIGTERM and SIGINT (Ctrl-C) caught as a request to stop, for runs without a
// window, which has no quit event to receive them as. The run asks between
// frames and ends as a closed window would.
//
//   engine::platform::CatchStopSignals();
//   while (engine::platform::CaughtStopSignal() == 0) engine.Step(dt);

#include <string>

namespace engine::platform {

// From now on SIGTERM and SIGINT are remembered instead of ending the process.
void CatchStopSignals();
// The stop signal caught since CatchStopSignals (its number), 0 while none.
int CaughtStopSignal();
// "SIGTERM", "SIGINT", else "signal N".
std::string StopSignalName(int signal);

}  // namespace engine::platform
