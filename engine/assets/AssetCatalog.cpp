/*
 * Reads the table that maps asset addresses to resource files and looks files up in it. Read
 * passes the text to ParseCatalog, which throws at the first thing wrong; Read turns that into a
 * logged problem text and an empty catalog, so the caller carries on and lookups find nothing.
 */
#include "engine/assets/AssetCatalog.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kCatalogFile = "catalog.json";

void CheckRelative(const std::string& address, const std::string& file) {
  std::filesystem::path path(file);
  bool leaves = file.empty() || path.is_absolute() || path.has_root_name();
  // Whole path parts are compared, so "a/../b" is refused although it would stay inside, while
  // "a..b" passes.
  for (const auto& part : path) leaves |= part == "..";
  if (leaves) throw std::runtime_error("\"" + address + "\": \"" + file + "\" is not a path inside the resources");
}

std::map<std::string, std::string> ParseCatalog(const std::string& text) {
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    throw std::runtime_error(std::string("not valid JSON: ") + e.what());
  }
  if (!j.is_object() || !j.contains("assets") || !j["assets"].is_object())
    throw std::runtime_error("expected {\"assets\": {\"address\": \"file\", ...}}");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "assets") throw std::runtime_error("unknown key \"" + it.key() + "\"");
  std::map<std::string, std::string> files;
  for (auto it = j["assets"].begin(); it != j["assets"].end(); ++it) {
    if (!it.value().is_string()) throw std::runtime_error("\"" + it.key() + "\": expected a file path string");
    CheckRelative(it.key(), it.value().get<std::string>());
    files[it.key()] = it.value().get<std::string>();
  }
  return files;
}

}  // namespace

AssetCatalog AssetCatalog::Read(const platform::ContentFiles& files, std::string_view folder) {
  AssetCatalog catalog;
  const std::string file = platform::ContentPath(folder, kCatalogFile);
  if (!files.Exists(file)) {
    // A missing catalog is kept as a problem without a log entry; AddressableAssets adds it to the
    // message of a failed lookup.
    catalog.problem_ = "there is no " + files.Locate(file);
    return catalog;
  }
  try {
    auto text = files.Read(file);
    if (!text) throw std::runtime_error("cannot be read");
    // Assigned only after the whole text has parsed, so one bad entry leaves the catalog with no
    // files, not with part of them.
    catalog.files_ = ParseCatalog(*text);
  } catch (const std::exception& e) {
    catalog.problem_ = files.Locate(file) + ": " + e.what();
    log::Error("asset catalog " + catalog.problem_);
  }
  return catalog;
}

std::optional<std::string> AssetCatalog::FileOf(const std::string& address) const {
  auto it = files_.find(address);
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
