#pragma once
// Calls stored in scene data and invoked later: target object, component
// type, operation and at most one argument.
//
//   "onClick": [ { "target": "Canvas/Door", "component": "Door", "method": "Open" },
//                { "target": "Canvas/Door", "component": "Door", "method": "SetKey", "arg": "red" } ]
//
// A call without "arg" on a signal that carries a value receives that value.

#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/CallArgument.h"
#include "engine/core/GameObject.h"
#include "engine/scene/FieldTraits.h"

namespace engine {

struct PersistentCall {
  Ref<GameObject> target;
  // Resolved when the call is read; the names stay for messages.
  const TypeInfo* type = nullptr;
  const MethodInfo* operation = nullptr;
  std::string component;
  std::string method;
  bool hasArgument = false;
  CallArgument argument;

  // Calls the operation on the target's first component of the type. Logs
  // an error and does nothing when the target or its component is gone.
  void Invoke(const CallArgument* dynamic = nullptr) const;
};

struct PersistentCalls {
  std::vector<PersistentCall> calls;
  void Invoke(const CallArgument* dynamic = nullptr) const {
    for (auto& c : calls) c.Invoke(dynamic);
  }
  bool Empty() const { return calls.empty(); }
};

// A callback field that scene data fills with persistent calls and code
// subscribes to at run time. Persistent calls run first, then listeners in
// subscription order.
template <class... Args>
class Signal {
 public:
  PersistentCalls persistent;
  Action<Args...> listeners;

  ListenerId AddListener(typename Action<Args...>::Handler h) { return listeners.Add(std::move(h)); }
  void RemoveListener(ListenerId id) { listeners.Remove(id); }
  void RemoveAllListeners() { listeners.Clear(); }

  void Invoke(Args... args) {
    if constexpr (sizeof...(Args) == 1) {
      CallArgument dynamic = CallArgument::From(args...);
      persistent.Invoke(&dynamic);
    } else {
      persistent.Invoke();
    }
    listeners.Invoke(args...);
  }
};

namespace detail {
void ReadPersistentCalls(PersistentCalls& out, const nlohmann::json& j, LoadContext& ctx);
void RemapPersistentCalls(PersistentCalls& calls, const Remapper& r);
}  // namespace detail

template <>
struct FieldTraits<PersistentCalls> {
  static void Read(PersistentCalls& out, const nlohmann::json& j, LoadContext& ctx) { detail::ReadPersistentCalls(out, j, ctx); }
  static void Remap(PersistentCalls& calls, const Remapper& r) { detail::RemapPersistentCalls(calls, r); }
};

template <class... Args>
struct FieldTraits<Signal<Args...>> {
  static void Read(Signal<Args...>& out, const nlohmann::json& j, LoadContext& ctx) {
    detail::ReadPersistentCalls(out.persistent, j, ctx);
  }
  // A copy keeps the calls from data; its listeners start empty (Action).
  static void Remap(Signal<Args...>& s, const Remapper& r) { detail::RemapPersistentCalls(s.persistent, r); }
};

}  // namespace engine
