#pragma once
// Placed in every scene: when it wakes, it creates each of the five
// persistent singletons that is missing from its object template. In a
// scene entered after the first one it creates nothing.

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

namespace game {

class Loader : public engine::Component {
 public:
  engine::Template gameManager;
  engine::Template screenManager;
  engine::Template soundManager;
  engine::Template activeUtility;
  engine::Template alertManager;

 protected:
  void Awake() override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterLoaderTypes();

}  // namespace game
