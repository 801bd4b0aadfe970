#pragma once
// Walks the objects of scene data as JSON: every object of a template or
// scene, depth first, and the components of a given type on them.

#include <string_view>

#include <nlohmann/json.hpp>

namespace game::check {

template <class Visit>
void ForEachObject(const nlohmann::json& object, Visit&& visit) {
  if (!object.is_object()) return;
  visit(object);
  if (auto children = object.find("children"); children != object.end() && children->is_array())
    for (const nlohmann::json& child : *children) ForEachObject(child, visit);
}

// Every object of a file: a scene's roots ("objects") or a template's one object.
template <class Visit>
void ForEachObjectInFile(const nlohmann::json& data, Visit&& visit) {
  if (auto roots = data.find("objects"); roots != data.end() && roots->is_array()) {
    for (const nlohmann::json& root : *roots) ForEachObject(root, visit);
    return;
  }
  ForEachObject(data, visit);
}

// Calls visit(object, component) for each component of type `type`.
template <class Visit>
void ForEachComponent(const nlohmann::json& data, std::string_view type, Visit&& visit) {
  ForEachObjectInFile(data, [&](const nlohmann::json& object) {
    auto components = object.find("components");
    if (components == object.end() || !components->is_array()) return;
    for (const nlohmann::json& component : *components)
      if (component.is_object() && component.value("type", "") == type) visit(object, component);
  });
}

// A string field, "" when missing or not a string.
inline std::string StringField(const nlohmann::json& object, const char* name) {
  auto found = object.find(name);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace game::check
