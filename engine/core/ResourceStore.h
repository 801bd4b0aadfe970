#pragma once
// The built-in resource store: read-only files under content/Resources/,
// reached by a relative path with or without its extension
// ("Data/Event" finds "Data/Event.csv").

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether `file`, with every symbolic link in it followed, lies inside
// `folder` (also resolved). A name that stays inside can still lead out
// through a link; content readers check the resolved path with this.
bool ResolvesInside(const std::filesystem::path& folder, const std::filesystem::path& file);

class ResourceStore {
 public:
  explicit ResourceStore(std::filesystem::path root);

  static ResourceStore& Instance();
  static void SetRoot(const std::filesystem::path& root);

  const std::filesystem::path& Root() const { return root_; }

  // The file for `path`, trying the path as given and then with the usual
  // extensions. Throws ResourceError for a path that leaves the root
  // (absolute, with "..", or through a symbolic link to a file outside);
  // returns nothing when no file matches.
  std::optional<std::filesystem::path> Find(std::string_view path) const;

  // Whole text resource (UTF-8, byte-order mark dropped). Throws
  // ResourceError naming the path when it is missing or refused.
  std::string ReadText(std::string_view path) const;

 private:
  std::filesystem::path root_;
};

}  // namespace engine
