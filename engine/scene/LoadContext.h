#pragma once
// State shared while one scene or template file is read: where we are (for
// error messages) and the references to resolve once every object exists.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A scene file that cannot be loaded. The message names the file, the object
// path and the field; errors met inside a file also give the file, the path
// and the field on their own, for tools that point at the line.
class SceneDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  SceneDataError(const std::string& message, std::string file, std::string objectPath, std::string field)
      : std::runtime_error(message), file_(std::move(file)), objectPath_(std::move(objectPath)), field_(std::move(field)) {}

  // "" when not known.
  const std::string& File() const { return file_; }
  // From a top-level object of the file: "Room/Lock".
  const std::string& ObjectPath() const { return objectPath_; }
  // An object key ("rect") or a component's field ("EventRiddleColorValue.Colors").
  const std::string& Field() const { return field_; }

 private:
  std::string file_, objectPath_, field_;
};

class LoadContext {
 public:
  explicit LoadContext(std::string file) : file_(std::move(file)) {}

  const std::string& File() const { return file_; }
  std::string objectPath;
  std::string field;

  [[noreturn]] void Fail(const std::string& what) const;

  // Runs after the whole file has been read, in the order added, with the
  // object path and field restored for messages.
  void Defer(std::function<void(LoadContext&)> fixup);
  void RunDeferred();

  // Finds an object of the file by its path from a top-level object of the
  // file ("Canvas/Panel"); "" gives nullptr; fails for a path that matches
  // nothing.
  GameObject* ResolveObject(const std::string& path);
  void SetTopLevel(std::vector<GameObject*> tops) { tops_ = std::move(tops); }

 private:
  struct Fixup {
    std::string objectPath;
    std::string field;
    std::function<void(LoadContext&)> run;
  };
  std::string file_;
  std::vector<Fixup> deferred_;
  std::vector<GameObject*> tops_;
};

}  // namespace engine
