/*
 * Reads calls listed in scene data, each naming a target object, a component type and an
 * operation, and carries them out later. ReadPersistentCalls looks up type and operation at once
 * and queues the object paths until the objects exist. Invoke then finds the component on the
 * target each time. Mistakes in the data throw while loading, whereas problems during Invoke are
 * logged and the call is skipped.
 */
#include "engine/scene/PersistentCall.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

Component* ComponentOfType(const GameObject& object, const TypeInfo& type) {
  for (auto& c : object.components())
    if (c->Type() && c->Type()->IsA(type)) return c.get();
  return nullptr;
}

std::string Describe(const PersistentCall& call) { return call.component + "." + call.method; }

}  // namespace

void PersistentCall::Invoke(const CallArgument* dynamic) const {
  // Both pointers are set by ReadPersistentCalls, so a call put together in code without them
  // stops here.
  if (!type || !operation) {
    log::Error("persistent call " + Describe(*this) + ": not read from scene data");
    return;
  }
  GameObject* object = target.get();
  if (!object) {
    log::Error("persistent call " + Describe(*this) + ": target object is gone");
    return;
  }
  Component* component = ComponentOfType(*object, *type);
  if (!component) {
    log::Error("persistent call " + Describe(*this) + ": " + object->Path() + " has no " + this->component);
    return;
  }
  // An argument written in the scene data wins over the one the caller passes in. With neither,
  // the stored default goes on to the kind check below.
  const CallArgument& arg = hasArgument || !dynamic ? argument : *dynamic;
  // An operation that takes no argument accepts whatever comes, so it can be attached to a caller
  // that passes a value.
  if (operation->argument != CallArgument::Kind::None && arg.kind != operation->argument) {
    log::Error("persistent call " + Describe(*this) + ": wants a " + KindName(operation->argument) + " argument");
    return;
  }
  // An operation that throws a standard exception is logged here, so the caller can carry on with
  // its other calls.
  try {
    operation->call(*component, arg);
  } catch (const std::exception& e) {
    log::Error("persistent call " + Describe(*this) + " failed: " + e.what());
  }
}

namespace detail {

namespace {
CallArgument ReadArgument(const nlohmann::json& j, LoadContext& ctx, CallArgument::Kind wanted) {
  switch (wanted) {
    case CallArgument::Kind::Int:
      if (!j.is_number_integer()) ctx.Fail("argument: expected an integer");
      return CallArgument::From(j.get<int>());
    case CallArgument::Kind::Float:
      // Whole numbers are fine for a float, but not the reverse: 3.0 is refused where an integer
      // is wanted.
      if (!j.is_number()) ctx.Fail("argument: expected a number");
      return CallArgument::From(j.get<float>());
    case CallArgument::Kind::String:
      if (!j.is_string()) ctx.Fail("argument: expected a string");
      return CallArgument::From(j.get<std::string>());
    case CallArgument::Kind::Bool:
      if (!j.is_boolean()) ctx.Fail("argument: expected true or false");
      return CallArgument::From(j.get<bool>());
    case CallArgument::Kind::Object: {
      if (!j.is_string() && !j.is_null()) ctx.Fail("argument: expected an object path");
      CallArgument a;
      a.kind = CallArgument::Kind::Object;
      // Only the kind is set now; the fix-up queued by ReadPersistentCalls fills in objectValue.
      return a;  // resolved later
    }
    case CallArgument::Kind::None: ctx.Fail("argument given to an operation that takes none");
  }
  return {};
}
}  // namespace

void ReadPersistentCalls(PersistentCalls& out, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_array()) ctx.Fail("expected a list of calls [{\"target\", \"component\", \"method\", \"arg\"}]");
  out.calls.clear();
  // Full size from the start, since each fix-up keeps a pointer to its element. The list must not
  // be resized or moved before the fix-ups have run.
  out.calls.resize(j.size());
  std::string outer = ctx.field;
  for (size_t i = 0; i < j.size(); ++i) {
    ctx.field = outer + "[" + std::to_string(i) + "]";
    const auto& item = j[i];
    if (!item.is_object()) ctx.Fail("expected a call object");
    // Unknown keys are refused, so a misspelt "args" fails instead of leaving the call without its
    // argument.
    for (auto it = item.begin(); it != item.end(); ++it)
      if (it.key() != "target" && it.key() != "component" && it.key() != "method" && it.key() != "arg")
        ctx.Fail("unknown key \"" + it.key() + "\" in a call");
    if (!item.contains("target") || !item["target"].is_string()) ctx.Fail("a call needs a \"target\" object path");
    if (!item.contains("component") || !item["component"].is_string()) ctx.Fail("a call needs a \"component\" type");
    if (!item.contains("method") || !item["method"].is_string()) ctx.Fail("a call needs a \"method\"");
    PersistentCall& call = out.calls[i];
    call.component = item["component"].get<std::string>();
    call.method = item["method"].get<std::string>();
    const TypeInfo* type = Registry::Instance().Find(call.component);
    if (!type) ctx.Fail("unknown component type \"" + call.component + "\"");
    const MethodInfo* method = type->FindMethod(call.method);
    if (!method) ctx.Fail(call.component + " has no operation \"" + call.method + "\"");
    call.type = type;
    call.operation = method;
    if (item.contains("arg")) {
      // Set for a null "arg" too: an object argument of null is then passed as no object, in place
      // of the caller's value.
      call.hasArgument = true;
      call.argument = ReadArgument(item["arg"], ctx, method->argument);
    }
    std::string targetPath = item["target"].get<std::string>();
    std::string argPath = call.hasArgument && method->argument == CallArgument::Kind::Object && item["arg"].is_string()
                              ? item["arg"].get<std::string>()
                              : "";
    PersistentCall* slot = &call;
    // The paths are captured by value, while `slot` refers to the element in out.calls.
    ctx.Defer([slot, targetPath, argPath, type](LoadContext& c) {
      GameObject* target = c.ResolveObject(targetPath);
      // ResolveObject returns null for an empty path, which other references allow but a call's
      // target does not.
      if (!target) c.Fail("a call needs a target");
      // Checked at load time, so that a wrong target is reported with its place in the file and
      // not only when the call is made.
      if (!ComponentOfType(*target, *type)) c.Fail("call target \"" + targetPath + "\" has no " + type->name);
      slot->target = target;
      if (!argPath.empty()) slot->argument.objectValue = c.ResolveObject(argPath);
    });
  }
  ctx.field = outer;
}

void RemapPersistentCalls(PersistentCalls& calls, const Remapper& r) {
  for (auto& c : calls.calls) {
    // Target and argument are remapped separately: a copied button may call an object inside its
    // own tree, which becomes the copy, with an argument outside it, which stays the original.
    if (Object* copy = r.Find(c.target.get())) c.target = static_cast<GameObject*>(copy);
    if (Object* copy = r.Find(c.argument.objectValue.get())) c.argument.objectValue = static_cast<GameObject*>(copy);
  }
}

}  // namespace detail
}  // namespace engine
