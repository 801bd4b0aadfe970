/*
 * Pins down the typed reference: which conversions compile, and what a checked downcast gives for
 * a matching type, another type, an empty reference and a destroyed object.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/runtime/Engine.h"
#include "support/TempFolder.h"

namespace {

using engine::Component;
using engine::Ref;
using engine::RefCast;

class Door : public Component {};
class Lamp : public Component {};

// A reference converts implicitly to a base only; downcasts go through RefCast.
static_assert(std::is_convertible_v<Ref<Door>, Ref<Component>>);
static_assert(!std::is_convertible_v<Ref<Component>, Ref<Door>>);
// is_constructible also rules out explicit construction, which is_convertible alone would let
// pass.
static_assert(!std::is_constructible_v<Ref<Lamp>, Ref<Component>>);
static_assert(!std::is_constructible_v<Ref<Lamp>, Ref<Door>>);

TEST(Ref, RefCastGivesTheTargetOnlyWhenItIsOfTheTypeAndAlive) {
  testing_support::TempFolder data;
  engine::Engine engine{TEST_CONTENT_DIR};
  engine::GameObject* object = engine.world().CreateObject("Hall");
  Ref<Component> door = object->AddComponent<Door>();

  EXPECT_EQ(RefCast<Door>(door).get(), door.get());
  EXPECT_FALSE(RefCast<Lamp>(door));
  EXPECT_FALSE(RefCast<Door>(Ref<Component>()));

  Ref<Door> kept = RefCast<Door>(door);
  engine::Destroy(object);
  // A frame is stepped after Destroy before checking; both the kept reference and the base one
  // must then read as empty.
  engine.Step(1 / 60.f);
  EXPECT_FALSE(kept);
  EXPECT_FALSE(RefCast<Door>(door));
}

}  // namespace
