#pragma once
// Asks for the advertising-identifier permission two seconds after it
// starts, on the platforms that have one. This build's platforms (Android
// and desktops) have none, so the request does nothing.

#include "engine/core/Component.h"

namespace game {

class IDFA : public engine::Component {
 protected:
  void Start() override;

 private:
  static void RequestIDFA();
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterIDFATypes();

}  // namespace game
