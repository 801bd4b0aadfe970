/*
 * Plays the open and close of views. An open takes an input blocker, wraps the caller's completion
 * in a shared TransitionFinish and passes it down to the effect, animation or screen layer that
 * ends it, so the first to call Run gives the blocker back and later calls are ignored. A close
 * takes no blocker and hands the plain callback to the view or to the fade, or calls it at once.
 */
#include "game/views/ViewTransition.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/ActiveUtility.h"
#include "game/views/BaseView.h"
#include "game/views/EffectView.h"
#include "game/views/ViewController.h"
#include "game/views/ViewInputBlocker.h"

namespace game {

TransitionFinish::TransitionFinish(Callback onFinish, Callback cleanup)
    : onFinish_(std::move(onFinish)), cleanup_(std::move(cleanup)) {}

// done_ is set before the callback, so an onFinish that leads back here, or to Abandon, returns at
// once. The cleanup comes after onFinish, so input stays blocked while the completion runs.
void TransitionFinish::Run() {
  if (done_) return;
  done_ = true;
  try {
    if (onFinish_) onFinish_();
  } catch (...) {
    // The blocker goes back even when the completion fails.
    if (cleanup_) cleanup_();
    throw;
  }
  if (cleanup_) cleanup_();
}

void TransitionFinish::Abandon() {
  if (done_) return;
  done_ = true;
  if (cleanup_) cleanup_();
}

TransitionFinishPtr ViewTransition::OpenTransition(BaseView& nextView, BaseView*, ViewTransitionType type,
                                                   Callback onFinish) {
  BlockViewInput("OpenTransition");
  auto finish = std::make_shared<TransitionFinish>(std::move(onFinish), [] { UnblockViewInput("OpenTransition"); });
  // A transition that fails on its way (broken scene data) still shows the
  // view and completes, so that no blocker or pending open stays behind.
  try {
    PlayOpen(nextView, type, finish);
  } catch (const std::exception& e) {
    if (finish->IsDone()) throw;  // the completion itself failed; its blocker is back
    engine::log::Error("view " + nextView.ViewName + ": its open transition failed (" + e.what() +
                       "); the view opens at once");
    // PlayOpen may have thrown before it activated the view, so the view is activated here, ahead
    // of the completion.
    nextView.gameObject().SetActive(true);
    finish->Run();
  }
  return finish;
}

void ViewTransition::PlayOpen(BaseView& nextView, ViewTransitionType type, const TransitionFinishPtr& finish) {
  // The copy of the pointer keeps the completion alive for as long as the view holds the callback,
  // even if the caller drops the returned one.
  auto complete = [finish] { finish->Run(); };
  switch (type) {
    case ViewTransitionType::Effect:
      if (nextView.ViewType == ViewType::Square) {
        nextView.gameObject().SetActive(true);
        nextView.OpenTransitionEffect(complete);
      } else {
        OpenBehindEffectLayer(nextView, finish);
      }
      break;
    case ViewTransitionType::Animation:
      // The size is reset before activation, so nothing that runs on activation sees the old
      // value.
      nextView.gameObject().rect.sizeDelta = {0, 0};
      nextView.gameObject().SetActive(true);
      nextView.OpenAnimation(complete);
      break;
    case ViewTransitionType::None:
    case ViewTransitionType::Fade:
    case ViewTransitionType::Alpha:
    case ViewTransitionType::Default:
      nextView.gameObject().SetActive(true);
      complete();
      break;
  }
}

// The scene's effect layer covers the screen, the view is shown under it,
// the layer uncovers it. A view destroyed meanwhile is skipped, but the
// layer still uncovers the screen.
void ViewTransition::OpenBehindEffectLayer(BaseView& nextView, const TransitionFinishPtr& finish) {
  ViewController* controller = ViewController::Instance();
  engine::Ref<EffectView> layer = controller ? controller->EffectView : engine::Ref<EffectView>();
  if (!layer) {
    engine::log::Warning("view " + nextView.ViewName + ": no EffectView on the ViewController; opening without the fade");
    nextView.gameObject().SetActive(true);
    finish->Run();
    return;
  }
  engine::Ref<BaseView> view = &nextView;
  // With 0.3 s for each half, the view becomes active about 0.3 s in and the completion runs at
  // about 0.6 s.
  layer->FadeOut(FadeDuration, [layer, view, finish] {
    // Without the layer there is no second half whose end could run the completion, so it runs
    // here.
    if (!layer) {
      if (view) view->gameObject().SetActive(true);
      finish->Run();
      return;
    }
    if (view) view->gameObject().SetActive(true);
    layer->FadeIn(FadeDuration, [view, finish] {
      if (view) finish->Run();
    });
  });
}

void ViewTransition::CloseTransition(BaseView& targetView, ViewTransitionType type, Callback onFinish) {
  switch (type) {
    case ViewTransitionType::Effect:
      targetView.CloseTransitionEffect(std::move(onFinish));
      return;
    case ViewTransitionType::Animation:
      targetView.CloseAnimation(std::move(onFinish));
      return;
    case ViewTransitionType::Fade:
      // onFinish is moved only inside the branch. With no ActiveUtility, or on a view that is not
      // Square, it is still whole when the last line calls it.
      if (ActiveUtility* utility = ActiveUtility::Instance(); utility && targetView.ViewType == ViewType::Square) {
        utility->CanvasGroupFadeOut(&targetView.gameObject(), SquareFadeDuration, std::move(onFinish));
        return;
      }
      break;
    case ViewTransitionType::None:
    case ViewTransitionType::Alpha:
    case ViewTransitionType::Default:
      break;
  }
  if (onFinish) onFinish();
}

}  // namespace game
