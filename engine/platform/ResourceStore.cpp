/*
 * Turns a resource name into bytes in two steps: Find checks the path and settles the extension,
 * then Read fetches the file that Find named; ReadText joins both for text. Lookups put the
 * store's folder in front of the path and go to the shared content files, and Find and Read turn
 * refused paths into ResourceError. One process-wide store is built at the first Instance call
 * over the current content files, unless Use or SetRoot has put another in its place.
 */
#include "engine/platform/ResourceStore.h"

#include <array>

#include "engine/platform/ContentFolder.h"

namespace engine {
namespace {

std::unique_ptr<ResourceStore>& Current() {
  static std::unique_ptr<ResourceStore> store;
  return store;
}

// The order decides between files that differ only in extension: with both Data/Event.csv and
// Data/Event.json present, "Data/Event" finds the .csv. The empty entry comes first so that a full
// name matches as given.
constexpr std::array<std::string_view, 8> kExtensions = {"", ".csv", ".txt", ".json", ".png", ".svg", ".ogg", ".wav"};

}  // namespace

ResourceStore::ResourceStore(std::shared_ptr<const platform::ContentFiles> files, std::string folder)
    : files_(std::move(files)), folder_(std::move(folder)) {}

ResourceStore::ResourceStore(const std::filesystem::path& root) : ResourceStore(platform::OpenContentFolder(root), "") {}

ResourceStore& ResourceStore::Instance() {
  auto& s = Current();
  if (!s) s = std::make_unique<ResourceStore>(platform::ContentFiles::Current(), "Resources");
  return *s;
}

void ResourceStore::SetRoot(const std::filesystem::path& root) { Use(ResourceStore(root)); }

// Destroys the previous store, so references from earlier Instance calls must not be used
// afterwards.
void ResourceStore::Use(ResourceStore store) { Current() = std::make_unique<ResourceStore>(std::move(store)); }

std::string ResourceStore::ContentPathOf(std::string_view path) const { return platform::ContentPath(folder_, path); }

std::optional<std::string> ResourceStore::Find(std::string_view path) const {
  try {
    platform::CheckContentPath(path);
  } catch (const platform::ContentPathError&) {
    // Only picks the wording of the error; an empty path counts as "not relative".
    const bool absolute = std::filesystem::path(std::string(path)).has_root_directory() || path.empty();
    throw ResourceError(std::string("resource path refused (") + (absolute ? "not relative" : "leaves the resource folder") +
                        "): " + std::string(path));
  }
  for (auto ext : kExtensions) {
    std::string candidate = std::string(path) + std::string(ext);
    try {
      if (files_->Exists(ContentPathOf(candidate))) return candidate;
    } catch (const platform::ContentPathError&) {
      throw ResourceError("resource path refused (a link leads outside the resource folder): " + std::string(path));
    }
  }
  return std::nullopt;
}

std::string ResourceStore::Read(std::string_view found) const {
  std::optional<std::string> bytes;
  try {
    bytes = files_->Read(ContentPathOf(found));
  } catch (const platform::ContentPathError& e) {
    throw ResourceError(e.what());
  }
  if (!bytes)
    throw ResourceError(std::string(found) + (files_->Exists(ContentPathOf(found)) ? ": cannot be read" : ": file not found"));
  return std::move(*bytes);
}

std::string ResourceStore::ReadText(std::string_view path) const {
  auto file = Find(path);
  if (!file) throw ResourceError("resource not found: " + std::string(path));
  std::string text;
  try {
    text = Read(*file);
  } catch (const ResourceError&) {
    throw ResourceError("resource not readable: " + std::string(path));
  }
  // With position 0, rfind tests just the start of the text instead of searching all of it.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return text;
}

std::string ResourceStore::Locate(std::string_view path) const { return files_->Locate(ContentPathOf(path)); }

}  // namespace engine
