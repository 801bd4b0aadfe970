/*
 * Gathers fix-ups while a file is read and runs them once its objects exist; SetTopLevel must come
 * before path lookups, or every non-empty path fails.
 */
#include "engine/scene/LoadContext.h"

#include "engine/core/GameObject.h"

namespace engine {

void LoadContext::Fail(const std::string& what) const {
  std::string message = file_;
  if (!objectPath.empty()) message += ": " + objectPath;
  if (!field.empty()) message += ": " + field;
  message += ": " + what;
  throw SceneDataError(message, file_, objectPath, field);
}

void LoadContext::Defer(std::function<void(LoadContext&)> fixup) {
  deferred_.push_back({objectPath, field, std::move(fixup)});
}

void LoadContext::RunDeferred() {
  // A fix-up may defer another, which can reallocate the list: hence the index and the copied
  // function. The new one runs in this same pass.
  for (size_t i = 0; i < deferred_.size(); ++i) {
    objectPath = deferred_[i].objectPath;
    field = deferred_[i].field;
    auto run = deferred_[i].run;
    run(*this);
  }
  deferred_.clear();
  objectPath.clear();
  field.clear();
}

GameObject* LoadContext::ResolveObject(const std::string& path) {
  if (path.empty()) return nullptr;
  auto slash = path.find('/');
  std::string head = path.substr(0, slash);
  // Top-level names may repeat: for "Canvas/Panel", a Canvas without Panel is passed over and the
  // next tried.
  for (GameObject* top : tops_) {
    if (top->name != head) continue;
    if (slash == std::string::npos) return top;
    if (GameObject* found = top->Find(path.substr(slash + 1))) return found;
  }
  Fail("no object at path \"" + path + "\" in this file");
}

}  // namespace engine
