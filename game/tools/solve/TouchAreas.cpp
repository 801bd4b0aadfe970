/*
 * Finds what a player could tap by following view links from a chapter's first view through the
 * templates on disk. ReadTouchAreas takes view names from a queue, TemplateReader builds the
 * object tree of each, and Collect walks the tree into a Found, whose links go back into the
 * queue. No event conditions are tested, so a view counts as reachable as soon as a link to it
 * exists. Item close-ups are read afterwards and kept per item.
 */
#include "game/tools/solve/TouchAreas.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/platform/ContentFolder.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneData.h"
#include "game/scene_events/EventCharacter.h"
#include "game/scene_events/EventObjectViewTransition.h"
#include "game/scene_events/EventTextObject.h"
#include "game/scene_events/EventViewTransition.h"
#include "game/scene_events/riddles/EventRiddle.h"
#include "game/views/DefaultView.h"

namespace game::solve {
namespace {

// Keeps the order in which names are first met. Dropping empty names here lets callers pass unset
// links without testing them.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
  if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

class TemplateReader {
 public:
  explicit TemplateReader(const std::filesystem::path& content)
      : resources_(content / "Resources"), catalog_(engine::AssetCatalog::Read(*engine::platform::OpenContentFolder(content), "Addressables")) {}

  // The template at `address`, built as the game builds it; nothing (logged
  // when `required`) when it cannot be read.
  std::unique_ptr<engine::GameObject> Read(const std::string& address, const char* what, bool required) const {
    const std::optional<std::string> file = catalog_.FileOf(address);
    if (!file) {
      if (required) engine::log::Error("solve: " + std::string(what) + " " + address + " has no catalog address");
      return nullptr;
    }
    // A file that is in the catalog but fails to read or parse is logged even when the template is
    // not required; `required` only governs a missing address.
    try {
      return engine::SceneData::ParseTemplate(engine::SceneData::ReadFile(resources_ / *file, *file), *file);
    } catch (const std::exception& e) {
      engine::log::Error("solve: " + std::string(what) + " " + address + ": " + e.what());
      return nullptr;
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
// A view's links to views of its own template need no link: they are walked here.
void Collect(const engine::GameObject& object, Found& found, const std::string& path = "") {
  const std::string& name = object.name;
  // For Door under EventInterfaces under the root Room this gives "Room/EventInterfaces/Door".
  const std::string here = path.empty() ? name : path + "/" + name;
  // The tests below are not exclusive: one object can be an area, a riddle and a link at once,
  // through one component or several.
  for (const auto& component : object.components()) {
    if (dynamic_cast<const EventObject*>(component.get())) {  // with EventTextObject
      AddOnce(found.areas, name);
      // emplace keeps an existing entry, so when a name occurs twice the place met first in the
      // walk stays.
      found.places.emplace(name, here);
    }
    if (const auto* character = dynamic_cast<const EventCharacter*>(component.get())) {  // its taps reach the rules by its key
      AddOnce(found.areas, character->CharacterKey);
      found.places.emplace(character->CharacterKey, here);
    }
    if (dynamic_cast<const EventRiddle*>(component.get())) AddOnce(found.riddles, name);
    if (const auto* transition = dynamic_cast<const EventObjectViewTransition*>(component.get()))
      AddOnce(found.links, transition->Key);
    if (const auto* opener = dynamic_cast<const EventViewTransition*>(component.get()))
      AddOnce(found.links, opener->ViewLabel);
    if (const auto* view = dynamic_cast<const DefaultView*>(component.get()))
      for (const std::string* link : {&view->LeftViewName, &view->RightViewName, &view->BackViewName})
        AddOnce(found.links, *link);
  }
  for (const auto& child : object.children()) Collect(*child, found, here);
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
    // Links are queued without a test, so a view can be waiting more than once. Skipping it here
    // ends cycles: when A links to B and B back to A, the second A is dropped.
    if (std::find(seen.begin(), seen.end(), view) != seen.end()) continue;
    // Marked before the read, so a view that cannot be read is tried and logged only once.
    seen.push_back(view);
    const std::unique_ptr<engine::GameObject> data = reader.Read(view, "view", true);
    if (!data) continue;
    // Only views that could be read are listed, in breadth-first order, so the first view leads
    // the list if it was read; FormatScript relies on that order.
    result.views.push_back(view);
    Found found;
    Collect(*data, found);
    for (const std::string& area : found.areas) AddOnce(result.viewAreas, area);
    for (const std::string& riddle : found.riddles) AddOnce(result.riddles, riddle);
    // An area name shared by several views keeps its place in the view that was read first.
    for (auto& [area, path] : found.places) result.places.emplace(area, TouchAreas::Place{view, std::move(path)});
    pending.insert(pending.end(), found.links.begin(), found.links.end());
  }
  for (const std::string& item : itemIds) {
    // Not required, because an item without a close-up is normal and should not be logged.
    const std::unique_ptr<engine::GameObject> data = reader.Read(item, "item close-up", false);
    if (!data) continue;
    Found found;
    Collect(*data, found);
    // Only the areas of a close-up are kept; its links, riddles and places are dropped. An item
    // whose close-up has no areas gets no entry.
    if (!found.areas.empty()) result.itemAreas[item] = std::move(found.areas);
  }
  return result;
}

}  // namespace game::solve
