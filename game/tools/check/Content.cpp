/*
 * Loads a content folder's tables, templates, scenes and asset catalog for the checks, and finds
 * the text lines that findings point at. LoadContent reads the catalog last, because its entries
 * are compared with the templates already loaded. A file that fails becomes a finding and loading
 * goes on, so one run can report several faults. Lines are found by searching the raw text kept
 * beside the parsed data; 0 means that no line is known.
 */
#include "game/tools/check/Content.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/platform/ResourceStore.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/SceneData.h"
#include "game/data/ChapterCsv.h"
#include "game/data/CharacterTextCsv.h"
#include "game/data/CsvCache.h"
#include "game/data/EventCsv.h"
#include "game/data/EventDataCsv.h"
#include "game/data/HintCsv.h"
#include "game/data/ItemCsv.h"
#include "game/data/ItemDataCsv.h"
#include "game/data/SettingsCsv.h"
#include "game/data/TextDataCsv.h"

namespace game::check {
namespace {

namespace fs = std::filesystem;

// Gives forward slashes on every platform, which the "Scenes/" test and the template keys rely on:
// content/Scenes/A.json under content becomes Scenes/A.json.
std::string Relative(const fs::path& file, const fs::path& folder) {
  return file.lexically_relative(folder).generic_string();
}

// Lines of the data rows the table reader takes: after the header, those
// with the header's field count (the reader has no quoting).
std::vector<int> RecordLines(std::string_view text) {
  std::vector<int> lines;
  size_t headerFields = 0;
  int number = 0;
  size_t start = 0;
  // With <= an empty text, or the end after a last line break, counts as one more empty line. That
  // line has a single field and is not recorded.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    ++number;
    // Fields are commas plus one. Under the header "Id,Name" (2) the row "1,a" is recorded, while
    // "1,a,b" (3) and a blank line (1) are left out but still counted in the numbering.
    const size_t fields = static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1;
    if (headerFields == 0) {
      // Blank lines before the header are passed over; the first line with content sets the field
      // count.
      if (line.find_first_not_of(" \t\r") != std::string_view::npos) headerFields = fields;
    } else if (fields == headerFields && fields > 1) {
      lines.push_back(number);
    }
    start = end + 1;
  }
  return lines;
}

// The line a loader message quotes ("can't load: <row>"), else 0.
int QuotedRowLine(std::string_view text, std::string_view message) {
  constexpr std::string_view kQuote = "can't load: ";
  const size_t at = message.find(kQuote);
  // Everything after the marker is taken as the row, so the message must end with it.
  return at == std::string_view::npos ? 0 : LineWith(text, {message.substr(at + kQuote.size())});
}

// A loader can fail in two ways: by throwing, which makes the result false, or by logging a
// warning or error, which becomes a finding but leaves the result true. LoadTables must fill
// content.tables first, since at() throws for a missing name.
template <class Table>
bool LoadTable(const Content& content, const std::string& name, Findings& findings) {
  bool loaded = true;
  const std::string file = "Resources/Data/" + name + ".csv";
  // Must exist before the table is loaded, to catch what the loader logs.
  engine::log::Capture capture;
  try {
    CsvCache::GetCsv<Table>();
  } catch (const std::exception& e) {
    findings.Error(file, 0, std::string("the table can't be loaded: ") + e.what());
    loaded = false;
  }
  for (const engine::log::Entry& entry : capture.Entries())
    if (entry.level != engine::log::Level::Info)
      findings.Error(file, QuotedRowLine(content.tables.at(name).text, entry.message),
                     "the table loader logs: " + entry.message);
  return loaded;
}

void LoadTables(Content& content, Findings& findings) {
  CsvCache::ResetForTesting();
  for (const char* name : {"Chapter", "Event", "EventData", "Hint", "Item", "ItemData", "TextData", "CharacterText",
                           "Settings"}) {
    TableLines& table = content.tables[name];
    table.file = std::string("Resources/Data/") + name + ".csv";
    // An unreadable file leaves an empty text and no record lines.
    table.text = engine::ReadWholeFile(content.folder / table.file).value_or("");
    table.lines = RecordLines(table.text);
  }
  // Unlike &&, &= evaluates its right side even when the flag is already false, so the tables
  // after a failed one are still loaded and reported.
  content.tablesLoaded &= LoadTable<ChapterCsv>(content, "Chapter", findings);
  content.tablesLoaded &= LoadTable<EventCsv>(content, "Event", findings);
  content.tablesLoaded &= LoadTable<EventDataCsv>(content, "EventData", findings);
  content.tablesLoaded &= LoadTable<HintCsv>(content, "Hint", findings);
  content.tablesLoaded &= LoadTable<ItemCsv>(content, "Item", findings);
  content.tablesLoaded &= LoadTable<ItemDataCsv>(content, "ItemData", findings);
  content.tablesLoaded &= LoadTable<TextDataCsv>(content, "TextData", findings);
  content.tablesLoaded &= LoadTable<CharacterTextCsv>(content, "CharacterText", findings);
  content.tablesLoaded &= LoadTable<SettingsCsv>(content, "Settings", findings);
}

// The line a scene data error points at: its field under its object, when
// the error is this file's.
int ErrorLine(const engine::SceneDataError& error, const std::string& file, std::string_view text) {
  // The line is searched in this file's text only, so an error from another file or without an
  // object gets no line.
  if (error.File() != file || error.ObjectPath().empty()) return 0;
  const std::string& field = error.Field();
  const size_t dot = field.find('.');
  // Only the part after the first dot is searched as the key: "Text.fontSize" is looked up as
  // "fontSize".
  return LineOfKey(text, error.ObjectPath(), dot == std::string::npos ? field : field.substr(dot + 1));
}

// Reads and builds one scene or template file; nothing when it fails.
std::optional<JsonFile> ReadSceneFile(const fs::path& path, const std::string& file, bool scene, Findings& findings) {
  // Read apart from the parser, to keep the text in which lines are searched.
  const std::string text = engine::ReadWholeFile(path).value_or("");
  try {
    JsonFile read{file, text, engine::SceneData::ReadFile(path, file), {}};
    // A scene can have several roots; a template has one, stored the same way so that later passes
    // treat both alike.
    if (scene) read.roots = engine::SceneData::ParseScene(read.data, file).roots;
    else read.roots.push_back(engine::SceneData::ParseTemplate(read.data, file));
    return read;
  } catch (const engine::SceneDataError& e) {
    // Handled apart from other exceptions because it names the object and field from which a line
    // can be found.
    findings.Error(file, ErrorLine(e, file, text), e.what());
    return std::nullopt;
  } catch (const std::exception& e) {
    findings.Error(file, 0, e.what());
    return std::nullopt;
  }
}

void ReadCatalog(Content& content, Findings& findings) {
  const fs::path path = content.folder / content.catalogFile;
  try {
    const nlohmann::json data = engine::SceneData::ReadFile(path, content.catalogFile);
    const auto assets = data.find("assets");
    if (assets == data.end() || !assets->is_object()) {
      findings.Error(content.catalogFile, 0, "no \"assets\" object");
      return;
    }
    const std::string text = engine::ReadWholeFile(path).value_or("");
    for (const auto& [address, file] : assets->items()) {
      if (!file.is_string()) {
        findings.Error(content.catalogFile, LineWith(text, {"\"" + address + "\""}),
                       "the address \"" + address + "\" names no file");
        continue;
      }
      // Must come before the tests below, since IsPictureAt looks the address up in the catalog.
      // Entries with a fault therefore stay in it as well.
      content.catalog[address] = file.get<std::string>();
      if (LeavesResources(file.get<std::string>()))
        findings.Error(content.catalogFile, LineWith(text, {"\"" + address + "\""}),
                       "the address \"" + address + "\" names " + file.get<std::string>() +
                           ", a path that leaves Resources/ (refused at run time)");
      else if (!content.templates.contains(file.get<std::string>()) && !content.IsPictureAt(address))
        findings.Error(content.catalogFile, LineWith(text, {"\"" + address + "\""}),
                       "the address \"" + address + "\" names " + file.get<std::string>() +
                           ", which is no readable template or picture under Resources/");
    }
  } catch (const std::exception& e) {
    findings.Error(content.catalogFile, 0, e.what());
  }
}

}  // namespace

// Goes from address to file to template. The result is null for an unknown address, a picture, or
// a template that failed to load; otherwise it points into this Content and must not outlive it.
const JsonFile* Content::TemplateAt(const std::string& address) const {
  auto file = catalog.find(address);
  if (file == catalog.end()) return nullptr;
  auto found = templates.find(file->second);
  return found == templates.end() ? nullptr : &found->second;
}

bool Content::IsPictureAt(const std::string& address) const {
  auto file = catalog.find(address);
  if (file == catalog.end()) return false;
  const fs::path path(file->second);
  std::error_code error;
  // The extension is compared with case, so ".PNG" is no picture. The error code makes an
  // unreadable path count as false instead of throwing.
  return (path.extension() == ".svg" || path.extension() == ".png") &&
         fs::is_regular_file(folder / "Resources" / path, error);
}

bool Content::ResourceExists(std::string_view path) const {
  try {
    return engine::ResourceStore(folder / "Resources").Find(path).has_value();
  } catch (const engine::ResourceError&) {
    // A path the store rejects with an exception counts as missing.
    return false;
  }
}

Content LoadContent(const fs::path& folder, Findings& findings) {
  Content content;
  content.folder = folder;
  LoadTables(content, findings);
  std::error_code error;
  std::vector<fs::path> files;
  // Resources is searched with its subfolders, Scenes below only at its top level. A folder that
  // can't be opened sets the error code, which ends the loop without files.
  for (fs::recursive_directory_iterator it(folder / "Resources", error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  for (fs::directory_iterator it(folder / "Scenes", error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  // Directory order is unspecified; sorting gives findings the same order on each run.
  std::sort(files.begin(), files.end());
  for (const fs::path& path : files) {
    const std::string file = Relative(path, folder);
    const bool scene = file.starts_with("Scenes/");
    auto read = ReadSceneFile(path, file, scene, findings);
    if (!read) continue;
    // Scenes are keyed by bare name, Scenes/A.json as "A". Templates are keyed by their path under
    // Resources, such as UI/B.json, the form in which the catalog names them.
    if (scene) content.scenes.emplace(path.stem().string(), std::move(*read));
    else content.templates.emplace(Relative(path, folder / "Resources"), std::move(*read));
  }
  ReadCatalog(content, findings);
  return content;
}

bool LeavesResources(std::string_view path) {
  const fs::path relative{std::string(path)};
  // On Windows a path like "C:x" has a root name without being absolute, hence the separate tests.
  if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return true;
  // Whole parts are compared: "a..b" passes, while "a/../b" is refused although it would end up
  // inside.
  return std::any_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; });
}

// The first line, counted from 1, that contains all needles as plain substrings in whatever order;
// 0 when no line does.
int LineWith(std::string_view text, std::initializer_list<std::string_view> needles) {
  int number = 1;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (std::all_of(needles.begin(), needles.end(), [line](std::string_view n) { return line.find(n) != line.npos; }))
      return number;
    ++number;
    start = end + 1;
  }
  return 0;
}

int LineOfKey(std::string_view text, std::string_view objectPath, std::string_view key) {
  // The offset of the first line at or after `from` holding every needle; npos when none.
  auto lineFrom = [text](size_t from, std::initializer_list<std::string_view> needles) {
    while (from < text.size()) {
      size_t end = text.find('\n', from);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(from, end - from);
      if (std::all_of(needles.begin(), needles.end(), [line](std::string_view n) { return line.find(n) != line.npos; }))
        return from;
      from = end + 1;
    }
    return std::string_view::npos;
  };
  size_t at = 0;
  for (size_t start = 0; start <= objectPath.size();) {
    size_t end = objectPath.find('/', start);
    if (end == std::string_view::npos) end = objectPath.size();
    const std::string name = "\"" + std::string(objectPath.substr(start, end - start)) + "\"";
    const size_t found = lineFrom(at, {"\"name\"", name});
    if (found == std::string_view::npos) return 0;
    at = found;
    start = end + 1;
  }
  const std::string quotedKey = "\"" + std::string(key) + "\"";
  const size_t field = key.empty() ? std::string_view::npos : lineFrom(at, {quotedKey});
  const size_t line = field == std::string_view::npos ? at : field;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(line), '\n'));
}

int JsonFile::LineOf(const engine::GameObject& object, std::string_view field) const {
  return LineOfKey(text, object.Path(), field);
}

// Finds a component's JSON by position, not by name, so same-named objects are told apart. The
// tree must still have the order it was loaded in. An object whose root is not in this file, or a
// component the object does not own, gives null.
const nlohmann::json* JsonFile::DataOf(const engine::GameObject& object, const engine::Component& component) const {
  std::vector<const engine::GameObject*> chain;
  // Runs from the object up to its root, so the root is the last entry.
  for (const engine::GameObject* at = &object; at; at = at->parent()) chain.push_back(at);
  const auto root = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == chain.back(); });
  const auto& components = object.components();
  const auto own = std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == &component; });
  if (root == roots.end() || own == components.end()) return nullptr;
  // The loader builds objects, children and components in the order of the file.
  const nlohmann::json* at = data.contains("objects") ? &data["objects"][root - roots.begin()] : &data;
  // Walks back down and skips the root, which is already chosen. For the second root, its first
  // child and that child's third component, the result is objects[1].children[0].components[2].
  for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) at = &(*at)["children"][(*it)->SiblingIndex()];
  return &(*at)["components"][own - components.begin()];
}

}  // namespace game::check
