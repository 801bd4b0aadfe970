#pragma once
// The open and close transitions of views, one per ViewTransitionType.
//
// Every open transition carries its own completion (a TransitionFinish):
// it runs at most once, whatever calls it (an effect delay, an animation
// event, a timeout), and an open that overlaps another cannot take over the
// other's completion. An open holds the input blocker "OpenTransition" until
// its completion has run (or thrown) or has been abandoned.

#include <functional>
#include <memory>

#include "game/views/ViewTypes.h"

namespace game {

class BaseView;

// A completion that runs once: Run() calls onFinish and then the cleanup;
// Abandon() (the view died before its transition ended) only the cleanup.
// Later calls of either do nothing.
class TransitionFinish {
 public:
  using Callback = std::function<void()>;

  TransitionFinish(Callback onFinish, Callback cleanup);
  void Run();
  void Abandon();
  bool IsDone() const { return done_; }

 private:
  Callback onFinish_;
  Callback cleanup_;
  bool done_ = false;
};

using TransitionFinishPtr = std::shared_ptr<TransitionFinish>;

class ViewTransition {
 public:
  using Callback = std::function<void()>;

  // Seconds of each half (cover, uncover) of the Effect open of Default views.
  static constexpr float FadeDuration = 0.3f;
  // Seconds of the group-opacity fade of the Fade close of Square views.
  static constexpr float SquareFadeDuration = 0.25f;

  // Activates nextView by `type` and runs onFinish when the transition has
  // ended. `currentView` is not used by any kind. Fade, Alpha and an
  // unresolved Default only activate the view and complete at once; so does
  // a transition that fails on its way (logged as an error).
  static TransitionFinishPtr OpenTransition(BaseView& nextView, BaseView* currentView, ViewTransitionType type,
                                            Callback onFinish);
  // Takes no input blocker (its caller holds one). None, Alpha, Default and
  // Fade on a view that is not Square complete at once.
  static void CloseTransition(BaseView& targetView, ViewTransitionType type, Callback onFinish);

 private:
  static void PlayOpen(BaseView& nextView, ViewTransitionType type, const TransitionFinishPtr& finish);
  static void OpenBehindEffectLayer(BaseView& nextView, const TransitionFinishPtr& finish);
};

}  // namespace game
