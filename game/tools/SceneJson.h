#pragma once
// Reading scene data as JSON for the authors' tools, after the game's own
// loaders have accepted the file: fields by name without copying, and the
// objects and components of a scene or template, depth first.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

// The array under `key` of `object`, or an empty array when it has none.
inline const nlohmann::json& ListOf(const nlohmann::json& object, const char* key) {
  static const nlohmann::json empty = nlohmann::json::array();
  if (!object.is_object()) return empty;
  auto found = object.find(key);
  return found != object.end() && found->is_array() ? *found : empty;
}

// The text under `key` of `object`, or "" when it has none or another kind.
inline std::string TextOf(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return "";
  auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

template <class Visit>
void ForEachObject(const nlohmann::json& object, Visit&& visit) {
  if (!object.is_object()) return;
  visit(object);
  for (const nlohmann::json& child : ListOf(object, "children")) ForEachObject(child, visit);
}

// Every object of a file: a scene's roots ("objects") or a template's one object.
template <class Visit>
void ForEachObjectInFile(const nlohmann::json& data, Visit&& visit) {
  if (data.is_object() && data.contains("objects")) {
    for (const nlohmann::json& root : ListOf(data, "objects")) ForEachObject(root, visit);
    return;
  }
  ForEachObject(data, visit);
}

// Calls visit(object, component) for each component of type `type`.
template <class Visit>
void ForEachComponent(const nlohmann::json& data, std::string_view type, Visit&& visit) {
  ForEachObjectInFile(data, [&](const nlohmann::json& object) {
    for (const nlohmann::json& component : ListOf(object, "components"))
      if (component.is_object() && component.value("type", "") == type) visit(object, component);
  });
}

}  // namespace game
