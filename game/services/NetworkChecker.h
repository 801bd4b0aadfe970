#pragma once
// Shows the device's internet reachability as the title of an alert
// (called from scene data).

#include "engine/core/Component.h"

namespace game {

class NetworkChecker : public engine::Component {
 public:
  void Check();
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterNetworkCheckerTypes();

}  // namespace game
