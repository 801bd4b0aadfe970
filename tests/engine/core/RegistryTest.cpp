/*
 * Registers one component, one record and one enumeration, then checks that reusing a type or a
 * name throws an error that names the entry. The outcome of each refused call is turned into a
 * string, so all cases are compared in one loop.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/scene/Registration.h"

namespace {

class Once : public engine::Component {};
class Other : public engine::Component {};
struct Note {
  std::string text;
};
struct OtherNote {
  int number = 0;
};
enum class Shade { Light, Dark };
enum class OtherShade { Red };

// The message of the logic_error `f` throws, or "" when it throws none.
template <class F>
std::string ErrorOf(F f) {
  try {
    f();
  } catch (const std::logic_error& e) {
    return e.what();
  }
  return "";
}

TEST(Registry, RegisteringANameOrATypeTwiceIsAnErrorNamingIt) {
  // A static local is initialised once per process, so the valid registrations are not made again
  // if the test is repeated; a second round would itself count as duplicates and throw.
  static const bool registered = [] {
    engine::RegisterComponent<Once>("RegistryTestOnce", [](auto&) {});
    engine::RegisterRecord<Note>("RegistryTestNote", [](auto& t) { t.Field("text", &Note::text); });
    engine::RegisterEnum<Shade>("RegistryTestShade", {{"Light", Shade::Light}, {"Dark", Shade::Dark}});
    return true;
  }();
  ASSERT_TRUE(registered);

  // The cases come in pairs: first the same type under its own name, then a different type under
  // the taken name. The calls run while the array is being built, before any comparison.
  struct Case {
    std::string message;
    std::string expected;
  } cases[] = {
      {ErrorOf([] { engine::RegisterComponent<Once>("RegistryTestOnce", [](auto&) {}); }),
       "component type registered twice: RegistryTestOnce"},
      {ErrorOf([] { engine::RegisterComponent<Other>("RegistryTestOnce", [](auto&) {}); }),
       "component type registered twice: RegistryTestOnce"},
      {ErrorOf([] { engine::RegisterRecord<Note>("RegistryTestNote", [](auto&) {}); }),
       "record type registered twice: RegistryTestNote"},
      {ErrorOf([] { engine::RegisterRecord<OtherNote>("RegistryTestNote", [](auto&) {}); }),
       "record type registered twice: RegistryTestNote"},
      {ErrorOf([] { engine::RegisterEnum<Shade>("RegistryTestShade", {{"Light", Shade::Light}}); }),
       "enumeration registered twice: RegistryTestShade"},
      {ErrorOf([] { engine::RegisterEnum<OtherShade>("RegistryTestShade", {{"Red", OtherShade::Red}}); }),
       "enumeration registered twice: RegistryTestShade"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.message, c.expected);
  EXPECT_EQ(engine::RecordFields<Note>::List().size(), 1u) << "a refused record adds no fields";
}

}  // namespace
