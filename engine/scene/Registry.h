#pragma once
// Scene-data registration. Each component type declares, once and beside its
// class, its name in data, its base type, its fields and its callable
// operations:
//
//   static const bool registered = engine::RegisterComponent<Lamp>("Lamp", [](auto& t) {
//     t.template Base<Switch>();
//     t.Field("Interval", &Lamp::Interval);
//     t.Method("TurnOn", &Lamp::TurnOn);
//   });
//
// Plain records used in lists (RegisterRecord) and enumerations (RegisterEnum)
// are registered the same way.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/CallArgument.h"
#include "engine/scene/LoadContext.h"

namespace engine {

class Component;

// One named field of a component or record type.
template <class Owner>
struct FieldInfo {
  std::string name;
  std::function<void(Owner&, const nlohmann::json&, LoadContext&)> read;
  std::function<void(Owner&, const Remapper&)> remap;
};

struct MethodInfo {
  CallArgument::Kind argument = CallArgument::Kind::None;
  std::function<void(Component&, const CallArgument&)> call;
};

struct TypeInfo {
  std::string name;
  std::type_index cppType = typeid(void);
  std::type_index baseType = typeid(void);
  std::function<std::unique_ptr<Component>()> create;                 // empty for abstract types
  std::function<std::unique_ptr<Component>(const Component&)> clone;  // empty for abstract types
  std::vector<FieldInfo<Component>> fields;
  std::map<std::string, MethodInfo> methods;

  const TypeInfo* Base() const;
  bool IsA(const TypeInfo& other) const;
  // Searches this type, then its bases.
  const FieldInfo<Component>* FindField(const std::string& field) const;
  const MethodInfo* FindMethod(const std::string& method) const;
  void Remap(Component& c, const Remapper& remapper) const;
};

struct EnumInfo {
  std::string name;
  bool flags = false;
  std::vector<std::pair<std::string, long long>> values;
};

class Registry {
 public:
  static Registry& Instance();

  TypeInfo& AddComponent(const std::string& name, std::type_index type);
  const TypeInfo* Find(const std::string& name) const;
  const TypeInfo* Find(std::type_index type) const;
  template <class T>
  const TypeInfo* Find() const { return Find(std::type_index(typeid(T))); }

  void AddEnum(std::type_index type, EnumInfo info);
  const EnumInfo* FindEnum(std::type_index type) const;

 private:
  std::map<std::string, std::unique_ptr<TypeInfo>> byName_;
  std::map<std::type_index, TypeInfo*> byType_;
  std::map<std::type_index, EnumInfo> enums_;
};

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
bool RegisterComponent(const std::string& name, Setup setup) {
  TypeInfo& info = Registry::Instance().AddComponent(name, typeid(T));
  if constexpr (!std::is_abstract_v<T>) {
    info.create = [] { return std::unique_ptr<Component>(new T()); };
    info.clone = [](const Component& c) { return std::unique_ptr<Component>(new T(static_cast<const T&>(c))); };
  }
  ComponentType<T> builder(info);
  setup(builder);
  return true;
}

// The field list of a plain record type.
template <class R>
struct RecordFields {
  static std::vector<FieldInfo<R>>& List() {
    static std::vector<FieldInfo<R>> fields;
    return fields;
  }
  static std::string& Name() {
    static std::string name;
    return name;
  }
};

template <class R, class Setup>
bool RegisterRecord(const std::string& name, Setup setup) {
  RecordFields<R>::Name() = name;
  FieldListBuilder<R, R> builder(RecordFields<R>::List());
  setup(builder);
  return true;
}

// Values in data may be given by name or by number; flag enumerations also
// as a list of names combined with "or".
template <class E>
bool RegisterEnum(const std::string& name, std::vector<std::pair<std::string, E>> values, bool flags = false) {
  EnumInfo info{name, flags, {}};
  for (auto& [n, v] : values) info.values.push_back({n, static_cast<long long>(v)});
  Registry::Instance().AddEnum(typeid(E), std::move(info));
  return true;
}

}  // namespace engine

// Registering needs the field kinds; including either header gives both.
#include "engine/scene/FieldTraits.h"
