#pragma once
// What the content check reads: the tables (through the game's own table
// loaders), every scene and object template as JSON plus its text for line
// numbers, and the asset catalog. Problems met while reading are findings.

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "game/tools/check/Findings.h"

namespace game::check {

// A scene or template file that read and built without error: its text,
// its JSON and the detached object trees scene loading builds from it.
struct JsonFile {
  std::string file;  // relative to the content folder
  std::string text;
  nlohmann::json data;
  std::vector<std::unique_ptr<engine::GameObject>> roots;

  // Calls visit(object, component) for every component of type T (or
  // derived from it), depth first.
  template <class T, class Visit>
  void ForEach(Visit&& visit) const {
    for (const auto& root : roots) ForEachIn<T>(*root, visit);
  }

  // The line of `field` in the scene data of `object`, else the line of the
  // object's name, else 0.
  int LineOf(const engine::GameObject& object, std::string_view field) const;
  // The scene data a component of these trees was built from; nullptr when
  // it is not one of them.
  const nlohmann::json* DataOf(const engine::GameObject& object, const engine::Component& component) const;

 private:
  template <class T, class Visit>
  static void ForEachIn(const engine::GameObject& object, Visit& visit) {
    for (T* component : object.GetComponents<T>()) visit(object, *component);
    for (const auto& child : object.children()) ForEachIn<T>(*child, visit);
  }
};

// Where each record of a table stands in its file.
struct TableLines {
  std::string file;        // relative to the content folder
  std::string text;        // as read from the file
  std::vector<int> lines;  // line of each record, in table order
  int LineOf(size_t record) const { return record < lines.size() ? lines[record] : 0; }
};

struct Content {
  std::filesystem::path folder;
  std::map<std::string, std::string> catalog;  // address -> resource file
  std::map<std::string, JsonFile> templates;   // by resource file ("Views/Room1A.json")
  std::map<std::string, JsonFile> scenes;      // by scene name
  std::map<std::string, TableLines> tables;    // by table name ("Event")
  std::string catalogFile = "Addressables/catalog.json";
  bool tablesLoaded = true;  // every table loaded; the table passes need them

  const JsonFile* TemplateAt(const std::string& address) const;
  // Whether the address names an SVG or PNG file under Resources/ (a hint picture).
  bool IsPictureAt(const std::string& address) const;
  bool ResourceExists(std::string_view path) const;
};

// Loads the tables into the table cache afresh (the resource store's root
// and the persistent data folder must point at the content and an empty
// folder), reporting every message the loaders log; then reads the scenes,
// templates and catalog.
Content LoadContent(const std::filesystem::path& folder, Findings& findings);

// Whether a resource path is absolute or climbs out with "..": the resource
// store refuses such paths at run time.
bool LeavesResources(std::string_view path);

// The first line (1-based) of `text` containing every one of `needles`, or 0.
int LineWith(std::string_view text, std::initializer_list<std::string_view> needles);

// The line of `key` (a JSON key) under the object at `objectPath` ("Room/Lock",
// each name found after the one before), else the line of that object's
// name, else 0.
int LineOfKey(std::string_view text, std::string_view objectPath, std::string_view key);

}  // namespace game::check
