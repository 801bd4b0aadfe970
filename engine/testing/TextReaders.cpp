#include "engine/testing/TextReaders.h"

#include <vector>

#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

std::vector<TextReader>& Readers() {
  static std::vector<TextReader> readers;
  return readers;
}

}  // namespace

bool AddTextReader(TextReader reader) {
  Readers().push_back(std::move(reader));
  return true;
}

static const bool textLabels = RegisterTextReader<Text>(&Text::text);

std::optional<std::string> ReadText(const GameObject& object) {
  for (auto& c : object.components())
    for (auto& reader : Readers())
      if (auto text = reader(*c)) return text;
  return std::nullopt;
}

}  // namespace engine::testing
