#pragma once
// How the chapter being played was entered.

#include <cstdint>

namespace game {

enum class LoadType : std::int32_t {
  New = 0,       // at its beginning (chosen in the chapter list, or after the chapter before it)
  Continue = 1,  // from saved progress (the title's continue button)
};

}  // namespace game
