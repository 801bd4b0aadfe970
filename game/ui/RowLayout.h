#pragma once
// Lays out its object's active children in one centred row, left to right
// in child order, `spacing` canvas units apart, each keeping its own size
// and vertically centred. Runs after the updates, so children added or
// removed during a frame are placed before it is drawn.

#include "engine/core/Component.h"

namespace game {

class RowLayout : public engine::Component {
 public:
  float spacing = 40;

 protected:
  void LateUpdate() override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterRowLayoutTypes();

}  // namespace game
