#pragma once
// How the test driver reads the text a component shows. The engine's Text
// is known; other text-showing component types register a reader once at
// start-up:
//
//   engine::testing::RegisterTextReader<Label>(&Label::text);

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace engine::testing {

using TextReader = std::function<std::optional<std::string>(const Component&)>;

// Readers are asked in the order they were added; the first answer counts.
void AddTextReader(TextReader reader);

template <class T>
TextReader TextReaderOf(std::string T::*field) {
  return [field](const Component& c) -> std::optional<std::string> {
    if (auto* t = dynamic_cast<const T*>(&c)) return t->*field;
    return std::nullopt;
  };
}

template <class T>
void RegisterTextReader(std::string T::*field) {
  AddTextReader(TextReaderOf<T>(field));
}

// The text of the first component on `object` that a reader knows.
std::optional<std::string> ReadText(const GameObject& object);

}  // namespace engine::testing
