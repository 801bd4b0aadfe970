#pragma once
// A debug shortcut through the four scenes, with the loads the game's own
// flow uses for each step:
//   TitleScene -> MainScene          LoadSceneAsyncWithLabel (progress text)
//   MainScene -> IntermediaryScene   LoadScene, 2 s / 2 s
//   IntermediaryScene -> EndingScene LoadScene, 3 s / 4 s
//   EndingScene -> TitleScene        LoadScene, 3 s / 3 s
// Ignored while a load (or anything else holding an input blocker) runs.

namespace game {

struct DebugSceneFlow {
  // Loads the scene after the active one ("TitleScene" after a scene not in
  // the cycle). False when nothing was started.
  static bool Next();
};

}  // namespace game
