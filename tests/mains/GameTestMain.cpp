// The game tests' main: the engine's and the game's types are registered
// first, as the game does at start-up.

#include <gtest/gtest.h>

#include "engine/runtime/EngineTypes.h"
#include "game/GameTypes.h"

int main(int argc, char** argv) {
  engine::RegisterEngineTypes();
  game::RegisterGameTypes();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
