#pragma once
// State shared while one scene or template file is read: where we are (for
// error messages), the references to resolve once every object exists, and
// the asset names met on the way.

#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Object;

// A scene file that cannot be loaded. The message names the file, the object
// path and the field.
class SceneDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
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

  void NoteAsset(std::string address) { assets_.push_back(std::move(address)); }
  const std::vector<std::string>& Assets() const { return assets_; }

 private:
  struct Fixup {
    std::string objectPath;
    std::string field;
    std::function<void(LoadContext&)> run;
  };
  std::string file_;
  std::vector<Fixup> deferred_;
  std::vector<GameObject*> tops_;
  std::vector<std::string> assets_;
};

// Maps objects of an original tree to their copies while instantiating.
class Remapper {
 public:
  void Add(const Object* original, Object* copy) { map_[original] = copy; }
  Object* Find(const Object* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
