/*
 * Keeps one process-wide atomic pointer to the installed platform; while it is null, Current falls
 * back to the system's on each call.
 */
#include "engine/platform/Platform.h"

#include <atomic>

namespace engine::platform {
namespace {

std::atomic<Platform*>& Installed() {
  static std::atomic<Platform*> platform{nullptr};
  return platform;
}

}  // namespace

Platform& Platform::Current() {
  Platform* installed = Installed().load();
  return installed ? *installed : SystemPlatform();
}

void Platform::SetCurrent(Platform* platform) { Installed() = platform; }

}  // namespace engine::platform
