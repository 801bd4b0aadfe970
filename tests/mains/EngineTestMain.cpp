// The engine tests' main: the engine's types are registered first, as the
// game does at start-up.

#include <gtest/gtest.h>

#include "engine/runtime/EngineTypes.h"

int main(int argc, char** argv) {
  engine::RegisterEngineTypes();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
