#pragma once
// What the content check reads: the tables (through the game's own table
// loaders), every scene and object template as JSON plus its text for line
// numbers, and the asset catalog. Problems met while reading are findings.

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/tools/check/Findings.h"

namespace game::check {

// A scene or template file that read and built without error.
struct JsonFile {
  std::string file;  // relative to the content folder
  std::string text;
  nlohmann::json data;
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

}  // namespace game::check
