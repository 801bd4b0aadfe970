#pragma once
// Reads scene files and object templates (JSON) into detached object trees.
//
// Object:    { "name": "Door", "active": true, "layer": 3,
//              "rect": { "anchorMin": [0,0], "anchorMax": [1,1], "pivot": [0.5,0.5],
//                        "position": [0,0], "size": [0,0], "rotation": 0, "scale": [1,1] },
//              "components": [ { "type": "Image", "enabled": true, "color": "#ffffff" } ],
//              "children": [ ... ] }
// Scene:     { "objects": [ object, ... ] }
// Template:  one object.
//
// Any error (unknown component type or field, wrong value type, dangling
// reference) throws SceneDataError naming file, object path and field; the
// file is then not loaded at all.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace engine {

struct ParsedScene {
  std::vector<std::unique_ptr<GameObject>> roots;
};

class SceneData {
 public:
  // Objects nested deeper than this (a root is level 1) are refused.
  static constexpr int kMaxObjectDepth = 100;
  // JSON nested deeper than this is refused while the file is parsed; it
  // leaves room for the values inside the deepest objects.
  static constexpr int kMaxJsonDepth = 2 * kMaxObjectDepth + 64;

  static ParsedScene ParseScene(const nlohmann::json& data, const std::string& file);
  static std::unique_ptr<GameObject> ParseTemplate(const nlohmann::json& data, const std::string& file);
  // Throws SceneDataError naming the file when it is missing, not JSON or
  // nested deeper than kMaxJsonDepth.
  // `text` as JSON, refused deeper than kMaxJsonDepth.
  static nlohmann::json ParseText(const std::string& text, const std::string& displayName);
  static nlohmann::json ReadFile(const std::filesystem::path& path, const std::string& displayName);
};

}  // namespace engine
