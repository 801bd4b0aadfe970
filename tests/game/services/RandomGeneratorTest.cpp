/*
 * Checks the lengths of the strings RandomGenerator::String returns and the characters they are
 * made of.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/services/RandomGenerator.h"

namespace {

using game::RandomGenerator;

TEST(RandomGenerator, LengthsAndAlphabet) {
  EXPECT_EQ(RandomGenerator::String(0), "");
  EXPECT_EQ(RandomGenerator::String().size(), 8u);
  EXPECT_EQ(RandomGenerator::String(100).size(), 100u);
  // Many draws cover the whole alphabet and nothing else.
  std::set<char> seen;
  for (int i = 0; i < 200; ++i)
    for (char c : RandomGenerator::String()) seen.insert(c);
  // A std::set iterates in ascending order, so the expected string lists digits, capitals and
  // small letters as ASCII orders them.
  EXPECT_EQ(std::string(seen.begin(), seen.end()),
            "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}

}  // namespace
