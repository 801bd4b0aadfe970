#pragma once
// Spins its object by a fixed angle every frame, after the updates (so the
// speed follows the frame rate: 120 degrees per second at 60 frames per
// second with the default angle).

#include "engine/core/Component.h"

namespace game {

class RotateAnimation : public engine::Component {
 public:
  float angle = 2;  // degrees per frame
  bool rot = true;  // clockwise on screen; false turns the other way

 protected:
  void LateUpdate() override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterRotateAnimationTypes();

}  // namespace game
