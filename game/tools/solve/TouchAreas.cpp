#include "game/tools/solve/TouchAreas.h"

#include <algorithm>
#include <deque>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneData.h"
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

// Walks the template's objects, collecting rule-reporting area names, the
// names of the views it links to and, when `places` is given, each area's
// path from the root `path` names.
void Collect(const json& object, std::vector<std::string>& areas, std::vector<std::string>& links,
             std::map<std::string, std::string>* places = nullptr, const std::string& path = "") {
  const std::string name = TextOf(object, "name");
  const std::string here = path.empty() ? name : path + "/" + name;
  for (const auto& component : ListOf(object, "components")) {
    const std::string type = TextOf(component, "type");
    if (type == "EventObject" || type == "EventTextObject") {
      AddOnce(areas, name);
      if (places) places->emplace(name, here);
    }
    if (type == "EventObjectViewTransition") AddOnce(links, TextOf(component, "Key"));
    for (const char* field : {"LeftViewName", "RightViewName", "BackViewName", "LinkedLeftView", "LinkedRightView"})
      AddOnce(links, TextOf(component, field));
  }
  for (const auto& child : ListOf(object, "children")) Collect(child, areas, links, places, here);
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
    std::vector<std::string> links;
    std::map<std::string, std::string> paths;
    Collect(*data, result.viewAreas, links, &paths);
    for (auto& [area, path] : paths) result.places.emplace(area, TouchAreas::Place{view, std::move(path)});
    pending.insert(pending.end(), links.begin(), links.end());
  }
  for (const std::string& item : itemIds) {
    const std::optional<json> data = reader.Read(item, "item close-up", false);
    if (!data) continue;
    std::vector<std::string> areas, links;
    Collect(*data, areas, links);
    if (!areas.empty()) result.itemAreas[item] = std::move(areas);
  }
  return result;
}

}  // namespace game::solve
