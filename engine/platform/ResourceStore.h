#pragma once
// The built-in resource store: read-only files under Resources/ of the
// content (engine/platform/ContentFiles.h), reached by a relative path with
// or without its extension ("Data/Event" finds "Data/Event.csv").

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/ContentFiles.h"

namespace engine {

class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ResourceStore {
 public:
  // The files under `folder` of `files` ("" for the whole of them).
  ResourceStore(std::shared_ptr<const platform::ContentFiles> files, std::string folder);
  // The plain folder `root`.
  explicit ResourceStore(const std::filesystem::path& root);

  static ResourceStore& Instance();
  // A store over the plain folder `root` (tools and tests).
  static void SetRoot(const std::filesystem::path& root);
  static void Use(ResourceStore store);

  // The resource's path with its extension, trying the path as given and
  // then with the usual extensions. Throws ResourceError for a path that
  // leaves the store (absolute, with "..", or through a symbolic link to a
  // file outside); returns nothing when no file matches.
  std::optional<std::string> Find(std::string_view path) const;

  // The bytes of a resource found by Find. Throws ResourceError when it
  // cannot be read.
  std::string Read(std::string_view found) const;

  // Whole text resource (UTF-8, byte-order mark dropped). Throws
  // ResourceError naming the path when it is missing or refused.
  std::string ReadText(std::string_view path) const;

  // Where a resource path is, for messages.
  std::string Locate(std::string_view path) const;
  // The resource's path in the content files.
  std::string ContentPathOf(std::string_view path) const;
  const std::shared_ptr<const platform::ContentFiles>& Files() const { return files_; }

 private:
  std::shared_ptr<const platform::ContentFiles> files_;
  std::string folder_;
};

}  // namespace engine
