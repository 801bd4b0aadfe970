/*
 * Carries a view through opening and closing, either by an animation on its own object or by the
 * transition effect on its picture. An animation is completed by its end event, which invokes a
 * finish list, or by a timer when that event stays away; a shared record keeps the two from both
 * completing it. The effect reports no end here, so a delayed call of its duration completes it.
 * Both timers come from ActiveUtility, and each path has its own answer when there is none.
 */
#include "game/views/BaseView.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/TransitionEffect.h"
#include "game/services/ActiveUtility.h"
#include "game/views/GameController.h"
#include "game/views/OperationView.h"

namespace game {
namespace {

// A completion subscribed to an animation-finish list for one call: whoever
// comes first (the end event or a fallback) runs it and unsubscribes it.
struct OnceListener {
  engine::ListenerId id = 0;
  bool done = false;
  BaseView::Callback onFinish;

  static void Fire(const std::shared_ptr<OnceListener>& self, engine::Action<>& list) {
    if (self->done) return;
    // Marked before the callback runs, so a callback that invokes the same list again, or a timer
    // that comes later, finds the work done.
    self->done = true;
    list.Remove(self->id);
    if (self->onFinish) self->onFinish();
  }
};

std::shared_ptr<OnceListener> SubscribeOnce(engine::Action<>& list, BaseView::Callback onFinish) {
  auto listener = std::make_shared<OnceListener>();
  listener->onFinish = std::move(onFinish);
  // Add returns the id after the closure is built, so the closure reads it through the shared
  // record.
  listener->id = list.Add([listener, &list] { OnceListener::Fire(listener, list); });
  return listener;
}

// `action` after `seconds` through the timing utility; false when there is none.
bool After(float seconds, BaseView::Callback action) {
  ActiveUtility* utility = ActiveUtility::Instance();
  if (!utility) return false;
  utility->DelayAction(seconds, std::move(action));
  return true;
}

}  // namespace

bool BaseView::IsEnabledEventInterfaces() const { return _eventInterfaces && _eventInterfaces->activeSelf(); }

void BaseView::SetIsEnabledEventInterfaces(bool enabled) {
  if (_eventInterfaces) _eventInterfaces->SetActive(enabled);
}

float BaseView::ImageWidth() const { return Image ? Image->gameObject().rect.sizeDelta.x : 0.f; }

engine::TransitionEffect* BaseView::TransitionEffect() {
  // A found effect is kept; a failed lookup is not remembered, so the next call searches again.
  if (!_transitionEffect && Image) _transitionEffect = Image->GetComponent<engine::TransitionEffect>();
  return _transitionEffect.get();
}

engine::Animator* BaseView::Animator() {
  if (!animator_) animator_ = GetComponent<engine::Animator>();
  return animator_.get();
}

void BaseView::ShowControlButtons(ControlButton buttons, ButtonsTarget target) {
  GameController* game = GameController::Instance();
  if (!game) return;
  if (target == ButtonsTarget::GameController)
    game->UpdateControlButtons(buttons);
  else if (game->OperationView)
    game->OperationView->SetButtonsActivity(buttons);
}

void BaseView::Forward() { SetIsEnabledEventInterfaces(true); }

void BaseView::Backward() { SetIsEnabledEventInterfaces(false); }

// Plays nothing and sets no time limit: onFinish waits for the end event alone. An override that
// wants a clip and a timeout can go through PlayAnimation.
void BaseView::OpenAnimation(Callback onFinish) { SubscribeOnce(onOpenAnimationFinish, std::move(onFinish)); }

void BaseView::CloseAnimation(Callback onFinish) { SubscribeOnce(onCloseAnimationFinish, std::move(onFinish)); }

void BaseView::PlayAnimation(const std::string& state, engine::Action<>& finished, Callback onFinish) {
  // Subscribed before Play, so an end event cannot come ahead of the listener.
  std::shared_ptr<OnceListener> listener = SubscribeOnce(finished, std::move(onFinish));
  engine::Animator* animator = Animator();
  const int index = animator ? animator->states.IndexOf(state) : -1;
  if (index < 0) {
    engine::log::Error("view " + gameObject().Path() + " (" + ViewName + "): no animation state \"" + state +
                       "\"; its transition completes at once");
    OnceListener::Fire(listener, finished);
    return;
  }
  animator->Play(state);
  // A state 1.2 seconds long is given 1.7 seconds.
  const float wait = animator->states.list[static_cast<size_t>(index)].length + kAnimationEndMargin;
  engine::Ref<BaseView> self = this;
  const std::string what = "view " + gameObject().Path() + " (" + ViewName + "): animation \"" + state +
                           "\" ended without its finish event; its transition completes now";
  // The timer can outlast the view, so self is tested before finished, which is held by reference
  // and so has to belong to this view. If the end event came first, done is set and the timer does
  // nothing.
  const bool timed = After(wait, [self, listener, &finished, what] {
    if (!self || listener->done) return;
    engine::log::Warning(what);
    OnceListener::Fire(listener, finished);
  });
  // No timer means no fallback: the transition now completes only if the end event comes.
  if (!timed) engine::log::Warning("view " + ViewName + ": no ActiveUtility to time out animation \"" + state + "\"");
}

void BaseView::OpenTransitionEffect(Callback onFinish) {
  OnOpenTransitionStart();
  PlayTransitionEffect(true, std::move(onFinish));
}

void BaseView::CloseTransitionEffect(Callback onFinish) {
  OnCloseTransitionStart();
  PlayTransitionEffect(false, std::move(onFinish));
}

void BaseView::PlayTransitionEffect(bool show, Callback onFinish) {
  engine::Ref<BaseView> self = this;
  // The caller's callback runs before the view's own finish hook. If the view is gone when the
  // timer fires, neither runs.
  auto finish = [self, show, onFinish] {
    if (!self) return;
    if (onFinish) onFinish();
    if (show)
      self->OnOpenTransitionFinish();
    else
      self->OnCloseTransitionFinish();
  };
  engine::TransitionEffect* effect = TransitionEffect();
  if (!effect) {
    engine::log::Error("view " + gameObject().Path() + " (" + ViewName + "): Image has no TransitionEffect; the transition completes at once");
    finish();
    return;
  }
  // The layer covers the view's picture: an opening view is uncovered, a
  // closing one covered again.
  effect->effectFactor = show ? 1.f : 0.f;
  if (show)
    effect->Hide();
  else
    effect->Show();
  // After gets a copy of finish and returns false without running it, so the direct call below is
  // the single completion.
  if (!After(effect->duration, finish)) {
    engine::log::Warning("view " + ViewName + ": no ActiveUtility to time the transition effect; completing at once");
    finish();
  }
}

void BaseView::OnOpenAnimationFinish() { onOpenAnimationFinish.Invoke(); }

void BaseView::OnCloseAnimationFinish() { onCloseAnimationFinish.Invoke(); }

// The strings are the names by which scene data reaches the members, so a renamed member has to
// keep its string for existing data.
void RegisterBaseViewTypes() {
  engine::RegisterComponent<BaseView>("BaseView", [](auto& t) {
    t.Field("ViewType", &BaseView::ViewType);
    t.Field("DisplayName", &BaseView::DisplayName);
    t.Field("ViewName", &BaseView::ViewName);
    t.Field("ControlButtons", &BaseView::ControlButtons);
    t.Field("_eventInterfaces", &BaseView::_eventInterfaces);
    t.Field("Image", &BaseView::Image);
    t.Method("MoveLeft", &BaseView::MoveLeft);
    t.Method("MoveRight", &BaseView::MoveRight);
    t.Method("Back", &BaseView::Back);
    t.Method("Forward", &BaseView::Forward);
    t.Method("Backward", &BaseView::Backward);
    t.Method("OnOpenAnimationFinish", &BaseView::OnOpenAnimationFinish);
    t.Method("OnCloseAnimationFinish", &BaseView::OnCloseAnimationFinish);
  });
}

}  // namespace game
