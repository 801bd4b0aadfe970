/*
 * Asks a shared list of readers for a component's text; the list starts with the one for Text.
 */
#include "engine/testing/TextReaders.h"

#include <vector>

#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

std::vector<TextReader>& Readers() {
  static std::vector<TextReader> readers{TextReaderOf<Text>(&Text::text)};
  return readers;
}

}  // namespace

void AddTextReader(TextReader reader) { Readers().push_back(std::move(reader)); }

// Component order decides before reader order, and an empty string is an answer too.
std::optional<std::string> ReadText(const GameObject& object) {
  for (auto& c : object.components())
    for (auto& reader : Readers())
      if (auto text = reader(*c)) return text;
  return std::nullopt;
}

}  // namespace engine::testing
