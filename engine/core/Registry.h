#pragma once
// Reflection of component, record and enumeration types: each type's name,
// base type, how to create and clone it, its fields (each knows how to remap
// its references into a cloned tree) and its callable operations.
//
// The tables are filled once at start-up by explicit registration functions
// (engine/scene/Registration.h has the builders); a name registered twice is
// an error naming it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/CallArgument.h"
#include "engine/core/Remapper.h"

namespace engine {

class Component;
// The scene reader's state; fields carry the scene layer's reader for their kind.
class LoadContext;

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

class Registry {
 public:
  static Registry& Instance();

  // Each throws std::logic_error naming the type when the name or the C++
  // type is registered already.
  TypeInfo& AddComponent(const std::string& name, std::type_index type);
  void AddRecord(const std::string& name, std::type_index type);
  void AddEnum(std::type_index type, EnumInfo info);

  const TypeInfo* Find(const std::string& name) const;
  const TypeInfo* Find(std::type_index type) const;
  template <class T>
  const TypeInfo* Find() const { return Find(std::type_index(typeid(T))); }
  const EnumInfo* FindEnum(std::type_index type) const;

 private:
  std::map<std::string, std::unique_ptr<TypeInfo>> byName_;
  std::map<std::type_index, TypeInfo*> byType_;
  std::map<std::string, std::type_index> records_;
  std::map<std::type_index, EnumInfo> enums_;
};

}  // namespace engine
