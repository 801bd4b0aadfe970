#pragma once
// For the runs that read only the content's built-in data (--check, --solve):
// while it lives, resources come from `content`/Resources and the persistent
// data folder is a fresh empty one, so no saved table of a player stands in
// for the content's. The folder is removed afterwards.

#include <filesystem>

namespace app {

class ContentOnly {
 public:
  explicit ContentOnly(const std::filesystem::path& content);
  ~ContentOnly();
  ContentOnly(const ContentOnly&) = delete;
  ContentOnly& operator=(const ContentOnly&) = delete;

 private:
  std::filesystem::path dataFolder_;
};

}  // namespace app
