/*
 * Turns relative resource names into files below one root folder and reads them as text. Find
 * checks the name itself first, then tries each extension, and passes a file that exists through
 * ResolvesInside, so a link is judged by where it leads. ReadText builds on Find and turns a
 * missing or unreadable file into an exception. One shared store is created on first use unless
 * SetRoot has put one in place.
 */
#include "engine/core/ResourceStore.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/FileText.h"

namespace engine {
namespace {

std::unique_ptr<ResourceStore>& Current() {
  static std::unique_ptr<ResourceStore> store;
  return store;
}

constexpr std::array<std::string_view, 8> kExtensions = {"", ".csv", ".txt", ".json", ".png", ".svg", ".ogg", ".wav"};

}  // namespace

bool ResolvesInside(const std::filesystem::path& folder, const std::filesystem::path& file) {
  std::error_code ec;
  const auto base = std::filesystem::weakly_canonical(folder, ec);
  if (ec) return false;
  const auto resolved = std::filesystem::weakly_canonical(file, ec);
  if (ec) return false;
  // Compares whole path parts, not characters: for base /a/res, the file /a/res2/x differs at the
  // second name and is refused. The second test refuses the folder itself, where both paths end
  // together.
  auto [baseEnd, fileAt] = std::mismatch(base.begin(), base.end(), resolved.begin(), resolved.end());
  return baseEnd == base.end() && fileAt != resolved.end();
}

ResourceStore::ResourceStore(std::filesystem::path root) : root_(std::move(root)) {}

ResourceStore& ResourceStore::Instance() {
  auto& s = Current();
  if (!s) s = std::make_unique<ResourceStore>(std::filesystem::path("content") / "Resources");
  return *s;
}

// Replaces the store, so a reference got from Instance() earlier must not be used afterwards.
void ResourceStore::SetRoot(const std::filesystem::path& root) { Current() = std::make_unique<ResourceStore>(root); }

std::optional<std::filesystem::path> ResourceStore::Find(std::string_view path) const {
  std::filesystem::path relative{std::string(path)};
  if (relative.empty() || relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
    throw ResourceError("resource path refused (not relative): " + std::string(path));
  for (const auto& part : relative)
    if (part == "..") throw ResourceError("resource path refused (leaves the resource folder): " + std::string(path));
  // The empty extension comes first, so an exact name wins; with both Data/Event.csv and
  // Data/Event.json present, Data/Event gives the .csv.
  for (auto ext : kExtensions) {
    auto candidate = root_ / (relative.string() + std::string(ext));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(candidate, ec)) continue;
    if (!ResolvesInside(root_, candidate))
      throw ResourceError("resource path refused (a link leads outside the resource folder): " + std::string(path));
    return candidate;
  }
  return std::nullopt;
}

std::string ResourceStore::ReadText(std::string_view path) const {
  auto file = Find(path);
  if (!file) throw ResourceError("resource not found: " + std::string(path));
  auto read = ReadWholeFile(*file);
  if (!read) throw ResourceError("resource not readable: " + std::string(path));
  std::string text = std::move(*read);
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return text;
}

}  // namespace engine
