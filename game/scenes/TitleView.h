#pragma once
// The chapter's title card: a panel with two lines ("Chapter 3" and the
// chapter's title) played by its animator's state "TitleAnimation", whose
// last animation event calls OnAnimationFinish. When that event never comes
// (a state without it, or no such state), the card still ends, after the
// state's length plus a short margin, with a warning: the music waiting for
// it starts and the card never stays over the room.

#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

class TitleView : public engine::Component {
 public:
  static constexpr const char* kAnimationState = "TitleAnimation";
  // Seconds past the state's length before the card is ended without its event.
  static constexpr float kMissingEventMargin = 0.5f;

  engine::Ref<engine::Text> Text1;
  engine::Ref<engine::Text> Text2;
  // Raised once the card has ended.
  engine::Action<> onFinish;

  void StartTitleAnimation(const std::string& text1, const std::string& text2);
  // Called by the animation event at the end of "TitleAnimation".
  void OnAnimationFinish();
  // Called from the card's animation: the sound key "sound_logo".
  void PlaySound();

  // The card is showing and has not ended.
  bool IsPlaying() const { return playing_; }

 private:
  engine::Animator* Animator();
  engine::Routine EndWithoutEvent(float seconds);

  engine::Ref<engine::Animator> _animator;
  bool playing_ = false;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterTitleViewTypes();

}  // namespace game
