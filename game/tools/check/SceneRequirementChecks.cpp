/*
 * Checks the shape of the scene data: a close-up has its two animations with an event at their
 * end, a settings list has its "on" toggle, and the main scene has its components with lists of
 * the wanted size. It reads only the parsed files and their text, not the tables, so it can run
 * even when a table failed to load. Components are found wherever they sit in the object tree.
 */
#include <algorithm>
#include <string>

#include "game/tools/check/Checks.h"
#include "game/tools/SceneJson.h"

namespace game::check {
namespace {

constexpr const char* kMainScene = "MainScene";
constexpr size_t kInventorySlots = 4;
constexpr size_t kPortraitContainers = 3;

// Gives the first component of exactly this type, or null. The pointer goes into the JSON passed
// in, so that must outlive it.
const nlohmann::json* ComponentOf(const nlohmann::json& object, std::string_view type) {
  auto components = object.find("components");
  if (components == object.end() || !components->is_array()) return nullptr;
  for (const nlohmann::json& component : *components)
    if (component.is_object() && component.value("type", "") == type) return &component;
  return nullptr;
}

// Whether the state has an event with calls at (or after) its end.
bool HasEndEvent(const nlohmann::json& state) {
  const double length = state.value("length", 0.0);
  auto events = state.find("events");
  if (events == state.end() || !events->is_array()) return false;
  for (const nlohmann::json& event : *events) {
    auto calls = event.find("calls");
    // The margin takes up rounding in the stored times: with a length of 0.5, an event at 0.49995
    // still counts as the end. An event without a time reads as -1, so it isn't taken for the end
    // even when the length is missing and reads as 0.
    if (event.value("time", -1.0) >= length - 1e-4 && calls != event.end() && calls->is_array() && !calls->empty())
      return true;
  }
  return false;
}

void CheckCloseUpAnimations(const JsonFile& file, Findings& findings) {
  ForEachComponent(file.data, "SquareView", [&](const nlohmann::json& object, const nlohmann::json&) {
    const std::string name = TextOf(object, "name");
    // The quotes belong to the needle: without them the line of "SquareViewOpenAnimation" would
    // match as well.
    const int line = LineWith(file.text, {"\"SquareView\""});
    const nlohmann::json* animator = ComponentOf(object, "Animator");
    // Without an Animator both states would be missing too; returning here leaves one finding
    // instead of three.
    if (!animator) {
      findings.Error(file.file, line, "the close-up \"" + name + "\" has no Animator");
      return;
    }
    for (const char* wanted : {"SquareViewOpenAnimation", "SquareViewCloseAnimation"}) {
      const nlohmann::json* found = nullptr;
      if (auto states = animator->find("states"); states != animator->end() && states->is_array())
        for (const nlohmann::json& state : *states)
          if (state.is_object() && TextOf(state, "name") == wanted) found = &state;
      if (!found)
        findings.Error(file.file, line, "the close-up \"" + name + "\" has no animation state " + wanted);
      else if (!HasEndEvent(*found))
        findings.Error(file.file, LineWith(file.text, {"\"name\"", wanted}),
                       "the close-up \"" + name + "\": " + wanted + " has no event at its end");
    }
  });
}

size_t ListSize(const nlohmann::json& component, const char* field) {
  auto list = component.find(field);
  // A missing field and one that isn't a list count as 0, so they are reported like an empty list.
  return list != component.end() && list->is_array() ? list->size() : 0;
}

void CheckMainScene(const Content& content, Findings& findings) {
  auto scene = content.scenes.find(kMainScene);
  const std::string fileName = std::string("Scenes/") + kMainScene + ".json";
  // The dialogue width check in the text pass returns silently without this scene and relies on
  // this finding.
  if (scene == content.scenes.end()) {
    findings.Error(fileName, 0, "the main scene is missing or can't be read");
    return;
  }
  const JsonFile& file = scene->second;
  // Each requirement: the component, its list field, the entries wanted.
  struct Required {
    const char* type;
    const char* field;
    size_t count;  // 0: at least one
  };
  for (const Required& required : {Required{"MainScene", "FirstViewConditions", 0},
                                   Required{"ItemsView", "itemFrames", kInventorySlots},
                                   Required{"TextView", "CharacterContainers", kPortraitContainers}}) {
    // The callback doesn't run for an absent component, so this flag is what tells "no such
    // component" from "list of the right size".
    bool seen = false;
    ForEachComponent(file.data, required.type, [&](const nlohmann::json&, const nlohmann::json& component) {
      seen = true;
      const size_t size = ListSize(component, required.field);
      // A count of 0 accepts a list of one or more entries, any other count must match exactly:
      // three itemFrames give "ItemsView.itemFrames has 3 entries, 4 wanted", and five are an
      // error as well.
      if (required.count == 0 ? size > 0 : size == required.count) return;
      const std::string wanted = required.count == 0 ? "at least one" : std::to_string(required.count);
      findings.Error(file.file, LineWith(file.text, {"\"" + std::string(required.field) + "\""}),
                     std::string(required.type) + "." + required.field + " has " + std::to_string(size) +
                         " entries, " + wanted + " wanted");
    });
    if (!seen) findings.Error(file.file, 0, std::string("no ") + required.type + " component");
  }
}

// A settings panel's toggle lists each hold the toggle named "on", which
// stands for the setting's value.
void CheckSettingsToggles(const JsonFile& file, Findings& findings) {
  ForEachComponent(file.data, "SettingsView", [&](const nlohmann::json&, const nlohmann::json& component) {
    for (const char* field : {"Toggles", "AdsToggles"}) {
      auto list = component.find(field);
      // A panel may leave a list out, but a field that is there and isn't a list is reported
      // below.
      if (list == component.end()) continue;
      const bool hasOn = list->is_array() && std::any_of(list->begin(), list->end(), [](const nlohmann::json& path) {
        // The slash makes this a test of the last name in the path: "Panel/Sound/on" passes, while
        // "Panel/button" doesn't, though it ends in "on".
        return path.is_string() && (path == "on" || path.get<std::string>().ends_with("/on"));
      });
      if (!hasOn)
        findings.Error(file.file, LineWith(file.text, {"\"" + std::string(field) + "\""}),
                       std::string("SettingsView.") + field + " has no toggle named \"on\"");
    }
  });
}

}  // namespace

void CheckSceneRequirements(const Content& content, Findings& findings) {
  for (const auto& [resource, file] : content.templates) CheckCloseUpAnimations(file, findings);
  for (const auto& [name, file] : content.scenes) CheckSettingsToggles(file, findings);
  CheckMainScene(content, findings);
}

}  // namespace game::check
