#pragma once
// The event engine's calls into the subsystems built on top of it: the
// inventory, the event execution and the text controller. Each of those
// installs its entry when it comes up and empties it when it goes. While an
// entry is empty the engine carries on as if nothing stood behind it: no item
// is selected or held, a matched rule is not run, no text is shown.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/EventDataCsv.h"

namespace game {

struct EventLinks {
  // The inventory's selected item id; "" when none is selected.
  std::function<std::string()> SelectedItemId;
  // Whether the inventory holds every listed item (an id listed twice needs
  // two such items).
  std::function<bool(const std::vector<std::string>& itemIds)> IsPossessionItems;
  // Runs a rule; calls `onFinish` once when its result has completed.
  std::function<void(const std::shared_ptr<EventData>& rule, std::function<void()> onFinish)> ExecEvent;
  // Runs a text group / shows one line, without a finish callback.
  std::function<void(const std::string& groupId)> ShowTextByGroupId;
  std::function<void(const std::string& text)> ShowText;

  // The links of the running game.
  static EventLinks& Current();
};

}  // namespace game
