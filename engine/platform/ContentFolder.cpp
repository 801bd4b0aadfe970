/*
 * Serves content from a folder on disk. Exists and Read both go through Resolve, which checks the
 * path's text first and then where its links lead; Locate only builds a name for messages and
 * checks nothing.
 */
#include "engine/platform/ContentFolder.h"

#include <algorithm>

#include "engine/core/FileText.h"

namespace engine::platform {

bool ResolvesInside(const std::filesystem::path& folder, const std::filesystem::path& file) {
  std::error_code ec;
  const auto base = std::filesystem::weakly_canonical(folder, ec);
  if (ec) return false;
  const auto resolved = std::filesystem::weakly_canonical(file, ec);
  if (ec) return false;
  // Compared part by part, not as text: /g/content2/a does not count as inside /g/content. The
  // folder itself does not count either, as nothing of the path is left after it.
  auto [baseEnd, fileAt] = std::mismatch(base.begin(), base.end(), resolved.begin(), resolved.end());
  return baseEnd == base.end() && fileAt != resolved.end();
}

ContentFolder::ContentFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path ContentFolder::Resolve(std::string_view path) const {
  CheckContentPath(path);
  auto file = folder_ / std::filesystem::path(std::string(path));
  std::error_code ec;
  // A missing file passes here, so that callers report it as absent instead of refused.
  if (std::filesystem::exists(file, ec) && !ResolvesInside(folder_, file))
    throw ContentPathError("content path refused (a link leads outside the content folder): " + std::string(path));
  return file;
}

bool ContentFolder::Exists(std::string_view path) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(Resolve(path), ec);
}

std::optional<std::string> ContentFolder::Read(std::string_view path) const {
  const auto file = Resolve(path);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return ReadWholeFile(file);
}

std::string ContentFolder::Locate(std::string_view path) const {
  return (folder_ / std::filesystem::path(std::string(path))).string();
}

std::shared_ptr<const ContentFiles> OpenContentFolder(const std::filesystem::path& folder) {
  return std::make_shared<ContentFolder>(folder);
}

}  // namespace engine::platform
