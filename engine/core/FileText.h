#pragma once
// Reading a whole file into memory, with a read that fails part-way (a bad
// disk, a folder in place of a file) told apart from a shorter file.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The file's bytes, or nothing when it cannot be opened or read to its end.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace engine
