/*
 * Keeps one process-wide pointer to the installed platform; while it is null, Current answers with
 * the system's.
 */
#include "engine/platform/Platform.h"

#include <atomic>

namespace engine::platform {
namespace {

std::atomic<Platform*>& InstalledSlot() {
  static std::atomic<Platform*> platform{nullptr};
  return platform;
}

}  // namespace

Platform& Platform::Current() {
  // Loaded once, so a SetCurrent on another thread cannot change the pointer between test and use.
  Platform* installed = InstalledSlot().load();
  return installed ? *installed : SystemPlatform();
}

void Platform::SetCurrent(Platform* platform) { InstalledSlot() = platform; }

Platform* Platform::Installed() { return InstalledSlot().load(); }

}  // namespace engine::platform
