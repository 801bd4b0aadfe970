/*
 * Shows the title card and brings it to an end. Starting a card plays its state, shows the panel
 * and starts a timer; the animation event and the timer both lead to OnAnimationFinish, where
 * playing_ lets the first one hide the card and raise onFinish and turns the later one away.
 */
#include "game/scenes/TitleView.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Text.h"
#include "game/services/SoundManager.h"

namespace game {

engine::Animator* TitleView::Animator() {
  // Looked up on first use and kept; a failed lookup is tried again on the next call.
  if (!_animator) _animator = gameObject().GetComponent<engine::Animator>();
  return _animator.get();
}

void TitleView::StartTitleAnimation(const std::string& text1, const std::string& text2) {
  // Set before anything else, because the early endings below go through OnAnimationFinish, which
  // does nothing while this is false.
  playing_ = true;
  engine::Animator* animator = Animator();
  // A missing animator and a missing state both give a negative index, so one branch below handles
  // both.
  const int state = animator ? animator->states.IndexOf(kAnimationState) : -1;
  if (animator && state >= 0) animator->Play(kAnimationState);
  gameObject().SetActive(true);
  if (Text1) Text1->text = text1;
  if (Text2) Text2->text = text2;
  if (state < 0) {
    engine::log::Error("TitleView " + gameObject().Path() + ": no animation state \"" + kAnimationState +
                       "\"; the title card ends at once");
    OnAnimationFinish();
    return;
  }
  if (!gameObject().activeInHierarchy()) {
    // Nothing would play it or time it out.
    engine::log::Error("TitleView " + gameObject().Path() + ": the card's parent is inactive; the title card ends at once");
    OnAnimationFinish();
    return;
  }
  // A state 2 seconds long is timed out after 2.5 seconds.
  StartRoutine(EndWithoutEvent(animator->states.list[state].length + kMissingEventMargin));
}

engine::Routine TitleView::EndWithoutEvent(float seconds) {
  co_await engine::WaitSeconds(seconds);
  if (!playing_) co_return;
  engine::log::Warning("TitleView " + gameObject().Path() + ": \"" + kAnimationState +
                       "\" ended without calling OnAnimationFinish; the title card ends now");
  OnAnimationFinish();
}

void TitleView::OnAnimationFinish() {
  if (!playing_) return;
  // Cleared before the listeners run, so a listener may start the next card without its flag being
  // wiped afterwards.
  playing_ = false;
  gameObject().SetActive(false);
  onFinish.Invoke();
}

void TitleView::PlaySound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(std::string("sound_logo"));
}

void RegisterTitleViewTypes() {
  engine::RegisterComponent<TitleView>("TitleView", [](auto& t) {
    t.Field("Text1", &TitleView::Text1);
    t.Field("Text2", &TitleView::Text2);
    t.Method("OnAnimationFinish", &TitleView::OnAnimationFinish);
    t.Method("PlaySound", &TitleView::PlaySound);
  });
}

}  // namespace game
