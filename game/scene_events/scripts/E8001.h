#pragma once
// The four-letter word lock, asked on the character panel with letters;
// input blocker "E8001".

#include "game/scene_events/scripts/PanelLock.h"

namespace game {

class E8001 : public PanelLock {
 public:
  E8001();

 protected:
  void Ask(InputBase::AnswerCallback answer) override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterE8001Types();

}  // namespace game
