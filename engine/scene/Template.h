#pragma once
// Object templates: object trees read from JSON files under the resource
// store ("Prefabs/Door" is content/Resources/Prefabs/Door.json), kept once
// read, and copied into the world with World::Instantiate.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/FieldTraits.h"

namespace engine {

struct Template {
  std::string path;
  std::shared_ptr<const GameObject> root;
  explicit operator bool() const { return root != nullptr; }
};

class TemplateLibrary {
 public:
  // The template at a resource path, read on first use. Throws
  // SceneDataError or ResourceError with the path. Thread-safe.
  static std::shared_ptr<const GameObject> Get(const std::string& path);
  static void Clear();
};

// A template field holds the template's resource path in data.
template <>
struct FieldTraits<Template> : NoRemap {
  static void Read(Template& out, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace engine
