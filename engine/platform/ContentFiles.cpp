/*
 * Keeps the process-wide content source behind a mutex and checks content paths by their text
 * alone, without touching the disk.
 */
#include "engine/platform/ContentFiles.h"

#include <filesystem>
#include <mutex>

#include "engine/platform/ContentFolder.h"

namespace engine::platform {
namespace {

struct Slot {
  std::mutex mutex;
  std::shared_ptr<const ContentFiles> files;
};

Slot& Installed() {
  static Slot slot;
  return slot;
}

}  // namespace

std::shared_ptr<const ContentFiles> ContentFiles::Current() {
  Slot& slot = Installed();
  std::lock_guard lock(slot.mutex);
  // Opened under the lock, so threads racing on the first call share one folder.
  if (!slot.files) slot.files = OpenContentFolder("content");
  return slot.files;
}

void ContentFiles::SetCurrent(std::shared_ptr<const ContentFiles> files) {
  Slot& slot = Installed();
  std::lock_guard lock(slot.mutex);
  slot.files = std::move(files);
}

void CheckContentPath(std::string_view path) {
  const std::filesystem::path relative{std::string(path)};
  if (relative.empty() || relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
    throw ContentPathError("content path refused (not relative): " + std::string(path));
  // Whole parts are compared: a..b passes, while Scenes/../A.json is refused although it would
  // stay inside.
  for (const auto& part : relative)
    if (part == "..") throw ContentPathError("content path refused (leaves the content folder): " + std::string(path));
}

std::string ContentPath(std::string_view folder, std::string_view name) {
  // Without this an empty folder would give /A.json, which CheckContentPath refuses.
  if (folder.empty()) return std::string(name);
  return std::string(folder) + "/" + std::string(name);
}

}  // namespace engine::platform
