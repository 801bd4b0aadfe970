/*
 * Keeps parsed templates in one cache for the whole process, keyed by resource path. Get parses a
 * template on first use; if it has Template fields, their reader calls Get again, so inner
 * templates are finished and stored before the outer one.
 */
#include "engine/scene/Template.h"

#include <map>
#include <mutex>
#include <set>

#include "engine/platform/ResourceStore.h"
#include "engine/scene/SceneData.h"

namespace engine {
namespace {

struct Library {
  // Recursive because a nested Get runs on the thread that already holds the lock.
  std::recursive_mutex mutex;
  std::map<std::string, std::shared_ptr<const GameObject>> templates;
  // Paths being parsed now. If A holds B and B holds A, the second Get for A finds it here and
  // throws instead of recursing without end.
  std::set<std::string> loading;
};

Library& Lib() {
  static Library lib;
  return lib;
}

}  // namespace

std::shared_ptr<const GameObject> TemplateLibrary::Get(const std::string& path) {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  if (auto it = lib.templates.find(path); it != lib.templates.end()) return it->second;
  if (lib.loading.count(path)) throw SceneDataError(path + ": template refers to itself");
  const ResourceStore& store = ResourceStore::Instance();
  auto file = store.Find(path);
  if (!file) throw SceneDataError(path + ": template not found in the resources");
  lib.loading.insert(path);
  try {
    auto root = SceneData::ParseTemplate(SceneData::ParseText(store.Read(*file), path), path);
    lib.loading.erase(path);
    std::shared_ptr<const GameObject> shared(root.release());
    lib.templates[path] = shared;
    return shared;
  } catch (...) {
    // Without this, a later attempt after a failure would be reported as a template that refers to
    // itself.
    lib.loading.erase(path);
    throw;
  }
}

void TemplateLibrary::Clear() {
  std::lock_guard lock(Lib().mutex);
  // Drops only the cache's share; trees still held by a Template stay alive.
  Lib().templates.clear();
}

void FieldTraits<Template>::Read(Template& out, const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_null()) {
    out = {};
    return;
  }
  if (!j.is_string()) ctx.Fail("expected a template resource path");
  out.path = j.get<std::string>();
  try {
    out.root = TemplateLibrary::Get(out.path);
  } catch (const std::exception& e) {
    // Wraps the inner error so that the message also names the field that asked for the template.
    ctx.Fail(std::string("template not loaded: ") + e.what());
  }
}

}  // namespace engine
