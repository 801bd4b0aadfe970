/*
 * Remembers the number of the latest SIGTERM or SIGINT for the run to poll; it is not reset once
 * set.
 */
#include "engine/platform/StopSignals.h"

#include <csignal>

namespace engine::platform {
namespace {

// A type that a signal handler may write while the program reads it.
volatile std::sig_atomic_t caught = 0;

void RememberStopSignal(int signal) { caught = signal; }

}  // namespace

void CatchStopSignals() {
  std::signal(SIGTERM, RememberStopSignal);
  std::signal(SIGINT, RememberStopSignal);
}

int CaughtStopSignal() { return caught; }

std::string StopSignalName(int signal) {
  if (signal == SIGTERM) return "SIGTERM";
  if (signal == SIGINT) return "SIGINT";
  return "signal " + std::to_string(signal);
}

}  // namespace engine::platform
