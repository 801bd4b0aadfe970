#pragma once
// The three-digit number lock, asked on the digit panel; input blocker "E5008".

#include "game/scene_events/scripts/PanelLock.h"

namespace game {

class E5008 : public PanelLock {
 public:
  E5008();

 protected:
  void Ask(InputBase::AnswerCallback answer) override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterE5008Types();

}  // namespace game
