#include "game/tools/solve/TouchAreas.h"

#include <algorithm>
#include <deque>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneData.h"
#include "game/tools/ComponentKinds.h"
#include "game/tools/SceneJson.h"

namespace game::solve {
namespace {

using nlohmann::json;

void AddOnce(std::vector<std::string>& names, const std::string& name) {
  if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

class TemplateReader {
 public:
  explicit TemplateReader(const std::filesystem::path& content)
      : resources_(content / "Resources"), catalog_(engine::AssetCatalog::Read(content / "Addressables")) {}

  // The template at `address`; nothing (logged when `required`) when it cannot be read.
  std::optional<json> Read(const std::string& address, const char* what, bool required) const {
    const std::optional<std::string> file = catalog_.FileOf(address);
    if (!file) {
      if (required) engine::log::Error("solve: " + std::string(what) + " " + address + " has no catalog address");
      return std::nullopt;
    }
    try {
      return engine::SceneData::ReadFile(resources_ / *file, *file);
    } catch (const std::exception& e) {
      engine::log::Error("solve: " + std::string(what) + " " + address + ": " + e.what());
      return std::nullopt;
    }
  }

 private:
  std::filesystem::path resources_;
  engine::AssetCatalog catalog_;
};

// What one template offers a player.
struct Found {
  std::vector<std::string> areas;    // rule-reporting area names
  std::vector<std::string> links;    // names of the views it links to
  std::vector<std::string> riddles;  // riddle object names
  std::map<std::string, std::string> places;  // area name -> its path from the root
};

// Walks the template's objects from `object`, whose parent's path is `path`.
void Collect(const json& object, Found& found, const std::string& path = "") {
  const std::string name = TextOf(object, "name");
  const std::string here = path.empty() ? name : path + "/" + name;
  for (const auto& component : ListOf(object, "components")) {
    const std::string type = TextOf(component, "type");
    if (type == "EventObject" || type == "EventTextObject") {
      AddOnce(found.areas, name);
      found.places.emplace(name, here);
    }
    if (type == "EventCharacter") {  // its taps reach the rules by its key
      const std::string key = TextOf(component, "CharacterKey");
      AddOnce(found.areas, key);
      found.places.emplace(key, here);
    }
    if (IsComponentOf(type, "EventRiddle")) AddOnce(found.riddles, name);
    if (type == "EventObjectViewTransition") AddOnce(found.links, TextOf(component, "Key"));
    if (type == "EventViewTransition") AddOnce(found.links, TextOf(component, "ViewLabel"));
    for (const char* field : {"LeftViewName", "RightViewName", "BackViewName", "LinkedLeftView", "LinkedRightView"})
      AddOnce(found.links, TextOf(component, field));
  }
  for (const auto& child : ListOf(object, "children")) Collect(child, found, here);
}

}  // namespace

TouchAreas ReadTouchAreas(const std::filesystem::path& content, const std::string& firstView,
                          const std::vector<std::string>& itemIds) {
  const TemplateReader reader(content);
  TouchAreas result;
  std::deque<std::string> pending;
  if (!firstView.empty()) pending.push_back(firstView);
  std::vector<std::string> seen;
  while (!pending.empty()) {
    const std::string view = pending.front();
    pending.pop_front();
    if (std::find(seen.begin(), seen.end(), view) != seen.end()) continue;
    seen.push_back(view);
    const std::optional<json> data = reader.Read(view, "view", true);
    if (!data) continue;
    result.views.push_back(view);
    Found found;
    Collect(*data, found);
    for (const std::string& area : found.areas) AddOnce(result.viewAreas, area);
    for (const std::string& riddle : found.riddles) AddOnce(result.riddles, riddle);
    for (auto& [area, path] : found.places) result.places.emplace(area, TouchAreas::Place{view, std::move(path)});
    pending.insert(pending.end(), found.links.begin(), found.links.end());
  }
  for (const std::string& item : itemIds) {
    const std::optional<json> data = reader.Read(item, "item close-up", false);
    if (!data) continue;
    Found found;
    Collect(*data, found);
    if (!found.areas.empty()) result.itemAreas[item] = std::move(found.areas);
  }
  return result;
}

}  // namespace game::solve
