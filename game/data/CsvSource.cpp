/*
 * Finds the text a table is loaded from and hands it to the table's parser. A load tries the text
 * held from the journal, then the saved file, then the built-in resource, and moves on when a text
 * can't be read or the parser rejects it. A rejected saved file is renamed if possible, so that a
 * later save under its name does not overwrite it. The parser can run up to three times in one
 * load, so it must keep nothing from a text it rejected.
 */
#include "game/data/CsvSource.h"

#include <chrono>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/platform/ResourceStore.h"
#include "engine/platform/Storage.h"
#include "game/data/DataError.h"
#include "game/data/Progress.h"
#include "game/data/Utf8.h"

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
  // A second file set aside within the same second gets "-2" after the time and the next one "-3",
  // so a file kept earlier is not replaced.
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

// The saved text as far as it is whole. Throws DataError when it is not text.
std::string_view WholeText(std::string_view text, const std::string& source) {
  Utf8Check check = CheckUtf8(text);
  if (check.nulAt != std::string_view::npos)
    throw DataError(source + ": not a text file (a NUL byte at byte " + std::to_string(check.nulAt) + ")");
  if (check.invalidAt != std::string_view::npos)
    throw DataError(source + ": not a text file (invalid UTF-8 at byte " + std::to_string(check.invalidAt) + ")");
  if (check.cutAt == std::string_view::npos) return text;
  // For "a,b\n1,2\n3," followed by part of a character, cutAt is 10, the last line break is at 7
  // and lineStart is 8: the two whole lines are returned and "3," is logged. With no line break
  // before the cut, the result is empty.
  size_t lineStart = text.rfind('\n', check.cutAt);
  lineStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
  engine::log::Warning(source + ": the file ends inside a character, it was cut off; its last line \"" +
                       std::string(text.substr(lineStart, check.cutAt - lineStart)) + "\" is dropped");
  return text.substr(0, lineStart);
}

}  // namespace

void LoadBuiltInText(const std::string& name, const TableParser& parse) {
  std::string resource = "Data/" + name;
  parse({engine::ResourceStore::Instance().ReadText(resource), "resource " + resource, false});
}

void LoadTableText(const std::string& name, const TableParser& parse) {
  // Must come before the Exists check below, because finishing a journal can write the saved
  // files.
  PrepareSavedFolder();
  const auto& storage = engine::Storage::Instance();
  // Text still held from the journal is newer than the saved file, so it is tried first.
  if (const std::string* unfinished = Progress::Instance().UnfinishedText(name)) {
    const std::string source = "journal " + storage.PathOf(kProgressJournal).string() + " (" + name + ")";
    try {
      parse({*unfinished, source, true});
      return;
    } catch (const DataError& error) {
      engine::log::Error(std::string(error.what()) + "; the saved table is read instead");
    }
  }
  if (storage.Exists(name)) {
    std::string source = "saved table " + storage.PathOf(name).string();
    try {
      // WholeText returns a view into this string, so the string has to outlive the call of parse.
      std::string text = storage.ReadText(name);
      parse({WholeText(text, source), source, true});
      return;
    } catch (const engine::StorageError& error) {
      SetAsideBrokenFile(name, error.what());
    } catch (const DataError& error) {
      SetAsideBrokenFile(name, error.what());
    }
  }
  LoadBuiltInText(name, parse);
}

}  // namespace game
