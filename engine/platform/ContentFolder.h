#pragma once
// Content as a folder of plain files (the desktop port's content, and the
// web port's files packed into the page's file system). A file is read only
// when its path, with every symbolic link followed, lies inside the folder.

#include <filesystem>
#include <memory>

#include "engine/platform/ContentFiles.h"

namespace engine::platform {

// Whether `file`, with every symbolic link in it followed, lies inside
// `folder` (also resolved).
bool ResolvesInside(const std::filesystem::path& folder, const std::filesystem::path& file);

class ContentFolder : public ContentFiles {
 public:
  explicit ContentFolder(std::filesystem::path folder);

  bool Exists(std::string_view path) const override;
  std::optional<std::string> Read(std::string_view path) const override;
  std::string Locate(std::string_view path) const override;

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  // The file for `path`; throws ContentPathError when it is refused.
  std::filesystem::path Resolve(std::string_view path) const;

  std::filesystem::path folder_;
};

std::shared_ptr<const ContentFiles> OpenContentFolder(const std::filesystem::path& folder);

}  // namespace engine::platform
