/*
 * Picks, at compile time, how a field is read from JSON and how its references are changed after a
 * copy. Records and lists call back into the traits of their members, extending ctx.field on the
 * way down so that an error names the exact spot. References cannot be resolved while objects are
 * still being created, so they are queued with LoadContext::Defer. From then until RunDeferred the
 * fields must stay at the same address.
 */
#pragma once
// How each kind of field is read from scene data and remapped when an object
// tree is copied. Specialise FieldTraits<T> to add a kind.

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/SpriteRef.h"
#include "engine/scene/Registration.h"

namespace engine {

namespace detail {
std::string JsonKind(const nlohmann::json& j);
long long ReadEnumValue(const EnumInfo* info, const nlohmann::json& j, LoadContext& ctx);
Color ReadColor(const nlohmann::json& j, LoadContext& ctx);
}  // namespace detail

// Plain values need no remapping.
struct NoRemap {
  // A template, so that one base serves every value type that holds no references.
  template <class T>
  static void Remap(T&, const Remapper&) {}
};

template <>
struct FieldTraits<bool> : NoRemap {
  static void Read(bool& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected true or false, got " + detail::JsonKind(j));
    out = j.get<bool>();
  }
};

template <>
struct FieldTraits<std::string> : NoRemap {
  static void Read(std::string& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a string, got " + detail::JsonKind(j));
    out = j.get<std::string>();
  }
};

template <>
struct FieldTraits<Vec2> : NoRemap {
  static void Read(Vec2& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
      ctx.Fail("expected a 2D vector [x, y], got " + detail::JsonKind(j));
    out = {j[0].get<float>(), j[1].get<float>()};
  }
};

template <>
struct FieldTraits<Color> : NoRemap {
  static void Read(Color& out, const nlohmann::json& j, LoadContext& ctx) { out = detail::ReadColor(j, ctx); }
};

template <>
struct FieldTraits<SpriteRef> : NoRemap {
  static void Read(SpriteRef& out, const nlohmann::json& j, LoadContext& ctx) {
    // Null is valid here and clears the path, replacing any default the field had.
    if (j.is_null()) {
      out = {};
      return;
    }
    if (!j.is_string()) ctx.Fail("expected a sprite resource path string, got " + detail::JsonKind(j));
    out.path = j.get<std::string>();
  }
};

// Numbers, enumerations (by name or number) and plain records.
template <class T>
struct FieldTraits {
  static void Read(T& out, const nlohmann::json& j, LoadContext& ctx) {
    if constexpr (std::is_enum_v<T>) {
      // FindEnum may find nothing; ReadEnumValue then accepts only numbers.
      out = static_cast<T>(detail::ReadEnumValue(Registry::Instance().FindEnum(typeid(T)), j, ctx));
    } else if constexpr (std::is_integral_v<T>) {
      // A float with no fraction passes: 3.0 is read as 3, while 3.5 fails.
      if (!j.is_number_integer() && !(j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()))
        ctx.Fail("expected an integer, got " + detail::JsonKind(j));
      double v = j.get<double>();
      // Checked before the cast, which would wrap silently: 300 for an 8-bit unsigned field fails
      // here instead of becoming 44.
      if (v < static_cast<double>(std::numeric_limits<T>::min()) || v > static_cast<double>(std::numeric_limits<T>::max()))
        ctx.Fail("integer out of range");
      out = static_cast<T>(j.get<long long>());
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!j.is_number()) ctx.Fail("expected a number, got " + detail::JsonKind(j));
      out = j.get<T>();
    } else {
      auto& fields = RecordFields<T>::List();
      // A registered record may have no fields, so only a missing name as well means that it was
      // never registered.
      if (fields.empty() && RecordFields<T>::Name().empty()) ctx.Fail("this field's record type is not registered");
      if (!j.is_object()) ctx.Fail("expected a " + RecordFields<T>::Name() + " record {...}, got " + detail::JsonKind(j));
      std::string outer = ctx.field;
      // Goes through the keys in the data, not the record's fields: a field that is left out keeps
      // its present value, and a misspelt key is an error.
      for (auto it = j.begin(); it != j.end(); ++it) {
        ctx.field = outer + "." + it.key();
        const FieldInfo<T>* f = nullptr;
        for (auto& candidate : fields)
          if (candidate.name == it.key()) f = &candidate;
        if (!f) ctx.Fail("unknown field of " + RecordFields<T>::Name());
        f->read(out, it.value(), ctx);
      }
      // Put back for the fields that follow. After a failure it is not, but by then the message
      // has been made from the full path.
      ctx.field = outer;
    }
  }
  static void Remap(T& value, const Remapper& r) {
    // Numbers and enumerations hold no references, so for them this compiles to nothing.
    if constexpr (std::is_class_v<T>)
      for (auto& f : RecordFields<T>::List()) f.remap(value, r);
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static void Read(std::vector<T>& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list [...], got " + detail::JsonKind(j));
    out.clear();
    // Sized once before any element is read: reading a Ref queues a fix-up with the element's
    // address, which growing the list later would invalidate.
    out.resize(j.size());
    std::string outer = ctx.field;
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.field = outer + "[" + std::to_string(i) + "]";
      // std::vector<bool> packs its elements and gives out proxies, which cannot bind to the bool&
      // that Read takes.
      if constexpr (std::is_same_v<T, bool>) {
        bool b = false;
        FieldTraits<bool>::Read(b, j[i], ctx);
        out[i] = b;
      } else {
        FieldTraits<T>::Read(out[i], j[i], ctx);
      }
    }
    ctx.field = outer;
  }
  static void Remap(std::vector<T>& values, const Remapper& r) {
    if constexpr (!std::is_same_v<T, bool>)
      for (auto& v : values) FieldTraits<T>::Remap(v, r);
  }
};

// A reference to a scene object, or to a component (found by the field's
// type on the object), inside the same file: the object's path ("Canvas/Panel").
template <class T>
struct FieldTraits<Ref<T>> {
  static void Read(Ref<T>& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    if (!j.is_string()) ctx.Fail("expected an object path string, got " + detail::JsonKind(j));
    std::string path = j.get<std::string>();
    Ref<T>* target = &out;
    // `target` points into the owner of the field, so the owner must neither move nor be destroyed
    // before the fix-ups run. The path is captured by value because the JSON need not live that
    // long.
    ctx.Defer([target, path](LoadContext& c) {
      GameObject* object = c.ResolveObject(path);
      if constexpr (std::is_same_v<T, GameObject>) {
        *target = object;
      } else {
        // An empty path resolves to no object and is a null reference, not an error.
        if (!object) {
          *target = nullptr;
          return;
        }
        T* component = object->GetComponent<T>();
        if (!component) c.Fail("object \"" + path + "\" has no component of the referenced type");
        *target = component;
      }
    });
  }
  static void Remap(Ref<T>& ref, const Remapper& r) {
    // When the remapper finds no copy, the reference is left alone and still points to the
    // original object. The cast relies on a copy having the same type as its original.
    if (Object* copy = r.Find(ref.get())) ref = static_cast<T*>(copy);
  }
};

}  // namespace engine
