#pragma once
// Builders that fill the reflection tables (engine/core/Registry.h) with a
// type's name in data, its base type, its fields and its callable operations.
// Each library registers its types in one function called at start-up:
//
//   void RegisterLamp() {
//     engine::RegisterComponent<Lamp>("Lamp", [](auto& t) {
//       t.template Base<Switch>();
//       t.Field("Interval", &Lamp::Interval);
//       t.Method("TurnOn", &Lamp::TurnOn);
//     });
//   }
//
// Plain records used in fields (RegisterRecord) and enumerations
// (RegisterEnum) are registered the same way. Registering a name twice throws
// std::logic_error naming it.

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Registry.h"
#include "engine/scene/LoadContext.h"

namespace engine {

template <class T>
struct FieldTraits;

// Builds the field list of a component or record type.
template <class Owner, class Class>
class FieldListBuilder {
 public:
  explicit FieldListBuilder(std::vector<FieldInfo<Owner>>& fields) : fields_(fields) {}

  template <class F, class C>
  void Field(const std::string& name, F C::*member) {
    static_assert(std::is_base_of_v<C, Class> || std::is_same_v<C, Class>);
    fields_.push_back({name,
                       [member](Owner& o, const nlohmann::json& j, LoadContext& ctx) {
                         FieldTraits<F>::Read(static_cast<Class&>(o).*member, j, ctx);
                       },
                       [member](Owner& o, const Remapper& r) { FieldTraits<F>::Remap(static_cast<Class&>(o).*member, r); }});
  }

 private:
  std::vector<FieldInfo<Owner>>& fields_;
};

template <class T>
class ComponentType : public FieldListBuilder<Component, T> {
 public:
  explicit ComponentType(TypeInfo& info) : FieldListBuilder<Component, T>(info.fields), info_(info) {}

  template <class B>
  void Base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.baseType = typeid(B);
  }

  template <class C>
  void Method(const std::string& name, void (C::*method)()) {
    info_.methods[name] = {CallArgument::Kind::None, [method](Component& c, const CallArgument&) { (static_cast<T&>(c).*method)(); }};
  }
  template <class C, class A>
  void Method(const std::string& name, void (C::*method)(A)) {
    info_.methods[name] = {ArgumentKindOf<A>(), [method](Component& c, const CallArgument& a) {
                             (static_cast<T&>(c).*method)(ArgumentValue<A>(a));
                           }};
  }

 private:
  TypeInfo& info_;
};

template <class T, class Setup>
void RegisterComponent(const std::string& name, Setup setup) {
  TypeInfo& info = Registry::Instance().AddComponent(name, typeid(T));
  if constexpr (!std::is_abstract_v<T>) {
    info.create = [] { return std::unique_ptr<Component>(new T()); };
    info.clone = [](const Component& c) { return std::unique_ptr<Component>(new T(static_cast<const T&>(c))); };
  }
  ComponentType<T> builder(info);
  setup(builder);
}

template <class R, class Setup>
void RegisterRecord(const std::string& name, Setup setup) {
  Registry::Instance().AddRecord(name, typeid(R));
  RecordFields<R>::Name() = name;
  FieldListBuilder<R, R> builder(RecordFields<R>::List());
  setup(builder);
}

// Values in data may be given by name or by number; flag enumerations also
// as a list of names combined with "or".
template <class E>
void RegisterEnum(const std::string& name, std::vector<std::pair<std::string, E>> values, bool flags = false) {
  EnumInfo info{name, flags, {}};
  for (auto& [n, v] : values) info.values.push_back({n, static_cast<long long>(v)});
  Registry::Instance().AddEnum(typeid(E), std::move(info));
}

}  // namespace engine

// Registering needs the field kinds; including either header gives both.
#include "engine/scene/FieldTraits.h"
