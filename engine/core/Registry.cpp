/*
 * Stores descriptions of component, record and enumeration types and refuses duplicate
 * registrations by throwing. Component types can be found by name or C++ type, and TypeInfo
 * follows base types through the registry to answer inheritance, field and method queries. Failed
 * lookups return null.
 */
#include "engine/core/Registry.h"

#include <stdexcept>

#include "engine/core/Component.h"

namespace engine {

Registry& Registry::Instance() {
  static Registry registry;
  return registry;
}

TypeInfo& Registry::AddComponent(const std::string& name, std::type_index type) {
  if (byName_.count(name) || byType_.count(type)) throw std::logic_error("component type registered twice: " + name);
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->cppType = type;
  TypeInfo& ref = *info;
  // byName_ owns the heap-allocated info and byType_ only points to it, so the returned reference
  // stays valid as the maps grow.
  byType_[type] = &ref;
  byName_[name] = std::move(info);
  return ref;
}

const TypeInfo* Registry::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

void Registry::AddRecord(const std::string& name, std::type_index type) {
  if (records_.count(name)) throw std::logic_error("record type registered twice: " + name);
  // The map is keyed by name, so finding a second name for the same type takes a scan.
  for (auto& [other, otherType] : records_)
    if (otherType == type) throw std::logic_error("record type registered twice: " + name + " (already as " + other + ")");
  records_.emplace(name, type);
}

void Registry::AddEnum(std::type_index type, EnumInfo info) {
  for (auto& [otherType, other] : enums_)
    if (otherType == type || other.name == info.name)
      throw std::logic_error("enumeration registered twice: " + info.name);
  enums_.emplace(type, std::move(info));
}

const EnumInfo* Registry::FindEnum(std::type_index type) const {
  auto it = enums_.find(type);
  return it == enums_.end() ? nullptr : &it->second;
}

const TypeInfo* TypeInfo::Base() const {
  // void marks a type without a base. A base that is not registered also gives null and ends the
  // walk there.
  if (baseType == typeid(void)) return nullptr;
  return Registry::Instance().Find(baseType);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  // Comparing addresses is enough because each C++ type has a single TypeInfo; a type counts as
  // its own kind.
  for (const TypeInfo* t = this; t; t = t->Base())
    if (t == &other) return true;
  return false;
}

const FieldInfo<Component>* TypeInfo::FindField(const std::string& field) const {
  // The search runs from derived to base, so a derived field hides a base field of the same name.
  for (const TypeInfo* t = this; t; t = t->Base())
    for (auto& f : t->fields)
      if (f.name == field) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& method) const {
  for (const TypeInfo* t = this; t; t = t->Base())
    if (auto it = t->methods.find(method); it != t->methods.end()) return &it->second;
  return nullptr;
}

void TypeInfo::Remap(Component& c, const Remapper& remapper) const {
  // Visits every level without stopping, so hidden base fields are remapped as well.
  for (const TypeInfo* t = this; t; t = t->Base())
    for (auto& f : t->fields) f.remap(c, remapper);
}

const char* KindName(CallArgument::Kind kind) {
  switch (kind) {
    case CallArgument::Kind::None: return "none";
    case CallArgument::Kind::Int: return "int";
    case CallArgument::Kind::Float: return "float";
    case CallArgument::Kind::String: return "string";
    case CallArgument::Kind::Bool: return "bool";
    case CallArgument::Kind::Object: return "object";
  }
  // Reached only by a value that matches no case above.
  return "?";
}

}  // namespace engine
