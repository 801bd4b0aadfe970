#pragma once
// The game's read-only content (scenes, resources, the asset catalog, the
// font), reached by a path relative to the content's root
// ("Scenes/TitleScene.json", "Resources/Data/Event.csv"). A port chooses
// where the files are: a folder on desktops, the files packed into the page
// on the web. Any thread.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::platform {

// A path that may not be read: absolute, empty, with "..", or one that leads
// out of the content (a symbolic link to a file outside).
class ContentPathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ContentFiles {
 public:
  virtual ~ContentFiles() = default;

  // Whether a readable file is at `path`. Throws ContentPathError.
  virtual bool Exists(std::string_view path) const = 0;
  // The file's bytes; nullopt when there is none or it cannot be read to
  // its end. Throws ContentPathError.
  virtual std::optional<std::string> Read(std::string_view path) const = 0;
  // Where `path` is, for messages ("content/Scenes/A.json").
  virtual std::string Locate(std::string_view path) const = 0;

  // The content of the running game; SetCurrent replaces it (the engine
  // does when it starts on a content folder).
  static std::shared_ptr<const ContentFiles> Current();
  static void SetCurrent(std::shared_ptr<const ContentFiles> files);
};

// Throws ContentPathError when `path` is not a relative path that stays
// below the root by its name (empty, absolute, a ".." part).
void CheckContentPath(std::string_view path);

// Joins a folder inside the content and a name: ("Scenes", "A.json").
std::string ContentPath(std::string_view folder, std::string_view name);

}  // namespace engine::platform
