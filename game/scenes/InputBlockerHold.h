#pragma once
// An input blocker of the game manager held while this object lives, or
// until Release(): a blocker taken on a path that may throw, be answered or
// be abandoned is given back on every one of them.
//
//   auto hold = std::make_shared<InputBlockerHold>("ChaptersView");
//   popup.onClose.Add([hold] { hold->Release(); });

#include <string>

namespace game {

class InputBlockerHold {
 public:
  // Adds `key` to the game manager's blockers (nothing without a manager).
  explicit InputBlockerHold(std::string key);
  ~InputBlockerHold() { Release(); }
  InputBlockerHold(const InputBlockerHold&) = delete;
  InputBlockerHold& operator=(const InputBlockerHold&) = delete;

  // Removes the key once; later calls do nothing.
  void Release();
  bool IsHeld() const { return held_; }

 private:
  std::string key_;
  bool held_ = false;
};

}  // namespace game
