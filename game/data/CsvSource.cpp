#include "game/data/CsvSource.h"

#include <chrono>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/platform/Storage.h"
#include "game/data/DataError.h"

namespace game {
namespace {

std::string Timestamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// A name beside `name` that no file has yet.
std::string BrokenName(const engine::Storage& storage, const std::string& name) {
  std::string base = name + ".broken-" + Timestamp();
  std::string candidate = base;
  for (int n = 2; storage.Exists(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

// `reason` names the file (the storage's and the parser's messages do).
void SetAsideBrokenFile(const std::string& name, const std::string& reason) {
  const auto& storage = engine::Storage::Instance();
  try {
    std::string kept = BrokenName(storage, name);
    storage.Rename(name, kept);
    engine::log::Error(reason + "; the file is kept as " + kept + " and the built-in table is used instead");
  } catch (const engine::StorageError& error) {
    engine::log::Error(reason + "; the file can't be set aside (" + error.what() +
                       "), the built-in table is used instead and the next save replaces it");
  }
}

}  // namespace

void LoadTableText(const std::string& name,
                   const std::function<void(std::string_view text, const std::string& source)>& parse) {
  const auto& storage = engine::Storage::Instance();
  if (storage.Exists(name)) {
    std::string source = "saved table " + storage.PathOf(name).string();
    try {
      parse(storage.ReadText(name), source);
      return;
    } catch (const engine::StorageError& error) {
      SetAsideBrokenFile(name, error.what());
    } catch (const DataError& error) {
      SetAsideBrokenFile(name, error.what());
    }
  }
  std::string resource = "Data/" + name;
  parse(engine::ResourceStore::Instance().ReadText(resource), "resource " + resource);
}

}  // namespace game
