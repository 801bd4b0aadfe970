#pragma once
// How the test driver reads the text a component shows. Each text-showing
// component type registers a reader once:
//
//   static const bool reader = engine::testing::RegisterTextReader<Label>(&Label::text);

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace engine::testing {

using TextReader = std::function<std::optional<std::string>(const Component&)>;

// Readers are asked in the order they were added; the first answer counts.
bool AddTextReader(TextReader reader);

template <class T>
bool RegisterTextReader(std::string T::*field) {
  return AddTextReader([field](const Component& c) -> std::optional<std::string> {
    if (auto* t = dynamic_cast<const T*>(&c)) return t->*field;
    return std::nullopt;
  });
}

// The text of the first component on `object` that a reader knows.
std::optional<std::string> ReadText(const GameObject& object);

}  // namespace engine::testing
