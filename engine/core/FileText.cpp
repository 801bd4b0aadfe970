#include "engine/core/FileText.h"

#include <fstream>

namespace engine {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // Read through the stream itself: a failing read then sets its bad bit
  // (copying its buffer into another stream would hide the failure and give
  // the text read so far).
  std::string text;
  char chunk[1 << 16];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) text.append(chunk, static_cast<size_t>(in.gcount()));
  if (in.bad() || !in.eof()) return std::nullopt;
  return text;
}

}  // namespace engine
