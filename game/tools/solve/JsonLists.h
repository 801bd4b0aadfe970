#pragma once
// Reading texts and lists out of scene-data JSON without copying them.

#include <nlohmann/json.hpp>
#include <string>

namespace game::solve {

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

}  // namespace game::solve
