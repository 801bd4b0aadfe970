#pragma once
// The event engine's calls into the subsystems built on top of it: the
// inventory, the event execution and the text controller. Each of those
// installs its entry for itself when it comes up and empties it when it goes.
// While an entry is empty, or its owner is destroyed, the engine carries on as
// if nothing stood behind it: no item is selected or held, a matched rule is
// not run, no text is shown.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/data/EventDataCsv.h"

namespace game {

// One entry: a function and the object that installed it; called only while
// that object lives.
template <class Signature>
class Link;

template <class R, class... Args>
class Link<R(Args...)> {
 public:
  using Function = std::function<R(Args...)>;

  void Set(const engine::Object& owner, Function function) {
    owner_ = owner.LifetimeToken();
    function_ = std::move(function);
  }

  // Installed, and its owner lives.
  explicit operator bool() const { return function_ && !owner_.expired(); }
  // Without a live entry: R's default (nothing, "", false).
  R operator()(Args... args) const {
    if (!*this) return R();
    return function_(std::forward<Args>(args)...);
  }

 private:
  Function function_;
  std::weak_ptr<const void> owner_;
};

struct EventLinks {
  // The inventory's selected item id; "" when none is selected.
  Link<std::string()> SelectedItemId;
  // Whether the inventory holds every listed item (an id listed twice needs
  // two such items).
  Link<bool(const std::vector<std::string>& itemIds)> IsPossessionItems;
  // Runs a rule; calls `onFinish` once when its result has completed.
  Link<void(const std::shared_ptr<EventData>& rule, std::function<void()> onFinish)> ExecEvent;
  // Runs a text group / shows one line, without a finish callback.
  Link<void(const std::string& groupId)> ShowTextByGroupId;
  Link<void(const std::string& text)> ShowText;

  // The links of the running game.
  static EventLinks& Current();
};

}  // namespace game
