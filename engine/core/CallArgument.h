/*
 * Carries one optional value tagged with its kind. From picks the kind from the C++ type passed
 * in, while ArgumentKindOf and ArgumentValue go the other way, from a parameter type to the
 * expected kind and to the field that holds it.
 */
#pragma once
// The single argument a persistent call may carry.

#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

struct CallArgument {
  enum class Kind { None, Int, Float, String, Bool, Object };
  Kind kind = Kind::None;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
  bool boolValue = false;
  Ref<GameObject> objectValue;

  static CallArgument From(int v) { CallArgument a; a.kind = Kind::Int; a.intValue = v; return a; }
  static CallArgument From(float v) { CallArgument a; a.kind = Kind::Float; a.floatValue = v; return a; }
  static CallArgument From(std::string v) { CallArgument a; a.kind = Kind::String; a.stringValue = std::move(v); return a; }
  // Without this overload a string literal would convert to bool rather than std::string, as the
  // built-in pointer conversion wins.
  static CallArgument From(const char* v) { return From(std::string(v)); }
  static CallArgument From(bool v) { CallArgument a; a.kind = Kind::Bool; a.boolValue = v; return a; }
  static CallArgument From(GameObject* v) { CallArgument a; a.kind = Kind::Object; a.objectValue = v; return a; }
};

const char* KindName(CallArgument::Kind kind);

// The argument kind of a C++ parameter type, for registered operations.
template <class A>
constexpr CallArgument::Kind ArgumentKindOf() {
  using D = std::remove_cvref_t<A>;
  // bool must be tested first, because it also counts as an integral type and would come out as
  // Int.
  if constexpr (std::is_same_v<D, bool>) return CallArgument::Kind::Bool;
  else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return CallArgument::Kind::Int;
  else if constexpr (std::is_floating_point_v<D>) return CallArgument::Kind::Float;
  else if constexpr (std::is_same_v<D, std::string>) return CallArgument::Kind::String;
  else if constexpr (std::is_same_v<D, GameObject*>) return CallArgument::Kind::Object;
  else static_assert(sizeof(D) == 0, "operations take at most one int, float, string, bool or GameObject* argument");
}

// Reads the field for A without looking at a.kind, so the kinds have to be matched beforehand: an
// argument made from the int 5 and read as float gives 0, the default of floatValue. Enums travel
// as intValue and are cast back.
template <class A>
std::remove_cvref_t<A> ArgumentValue(const CallArgument& a) {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, bool>) return a.boolValue;
  else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return static_cast<D>(a.intValue);
  else if constexpr (std::is_floating_point_v<D>) return static_cast<D>(a.floatValue);
  else if constexpr (std::is_same_v<D, std::string>) return a.stringValue;
  else return a.objectValue.get();
}

}  // namespace engine
