#pragma once
// The content check: reads every table, scene, template and the catalog of a
// content folder with the game's loaders and prints its findings compiler
// style ("file:line: error: message") to `out`.

#include <filesystem>
#include <ostream>

namespace game::check {

// The resource store's root and the persistent data folder must point at
// `content`/Resources and an empty folder (no saved tables); the types must
// be registered. Returns the findings' exit code: 1 with any error, else 0.
int RunContentCheck(const std::filesystem::path& content, std::ostream& out);

}  // namespace game::check
