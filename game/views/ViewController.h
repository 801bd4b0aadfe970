#pragma once
// The scene's views: loads a view template by its name (its address in the
// asset catalog), creates it under ViewContainer, plays its open transition
// and makes it the current view. One Default view is open at a time, with a
// stack of Square close-ups over it; opening a Default view replaces them
// all, closing a close-up goes back to the view it was opened from. Views
// that are left are destroyed and their template released, one load per
// view, by identity (a view reopened under the same name is a new one).
//
// One open runs at a time: an OpenView while another is loading or in its
// transition is logged and queued, and starts in the frame after the one
// before it ended. A template that cannot be loaded leaves no blocker and
// keeps the current view. A view destroyed during its transition, the
// controller destroyed while it waits, or a hook that throws, gives back the
// blockers the open or close held.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "game/views/ViewTransition.h"
#include "game/views/ViewTypes.h"

namespace engine {
struct Template;
}

namespace game {

class BaseView;
class EffectView;
class SquareView;
class ViewPrefetcher;

class ViewController : public engine::Component {
 public:
  // The scene's controller; nullptr when none is live.
  static ViewController* Instance();

  engine::Ref<BaseView> CurrentView;
  engine::Ref<engine::GameObject> ViewContainer;
  engine::Action<const std::string&> onDidClose;
  engine::Action<const std::string&> onDidOpen;
  engine::Action<const std::string&> onWillOpen;
  engine::Action<const std::string&> onWillClose;
  engine::Ref<game::EffectView> EffectView;
  std::vector<engine::Ref<BaseView>> OpenViews;

  void OpenView(const std::string& assetName, ViewTransitionType type);
  // Closes a close-up back to its PreviousView; one already closing is ignored.
  void CloseSquareView(SquareView& view);
  void BackView();

  // Whether an open is loading or in its transition.
  bool IsOpening() const { return opening_; }
  // Opens asked for while another was under way, not started yet.
  size_t QueuedOpenCount() const { return queued_.size(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct QueuedOpen {
    std::string assetName;
    ViewTransitionType type;
  };
  struct PendingClose {
    engine::Ref<SquareView> view;
    TransitionFinishPtr finish;
  };

  void StartOpen(const std::string& assetName, ViewTransitionType type);
  void OnTemplateLoaded(const std::string& assetName, ViewTransitionType type,
                        const std::shared_ptr<const engine::Template>& view);
  void OnTemplateFailed(const std::string& assetName);
  // Creates the view of a loaded template, inactive; nullptr (logged, the load released) when it is not a view.
  BaseView* CreateView(const std::string& assetName, const engine::Template& view);
  // Ends the open of `view` (MakeFront), and the open also when that throws.
  void FinishOpen(BaseView& view);
  // Puts `view` in front: the views it replaces go, it gets Forward() and becomes CurrentView.
  void MakeFront(BaseView& view);
  void EndOpen();
  // CurrentView or, when it was destroyed from outside, the top live open view.
  BaseView* FrontView() const;
  bool IsClosing(const SquareView& view) const;
  void DestroyView(BaseView& view);
  void DestroyOpenViews(const BaseView& ignoreView);
  // Gives back the load of a view this controller created.
  void ReleaseLoad(const BaseView& view);
  // Gives back the loads of views destroyed from outside (or during a transition).
  void ReleaseDeadLoads();
  // Gives back what opens and closes whose view died still hold.
  void AbandonDeadTransitions();

  bool opening_ = false;
  bool loading_ = false;  // "OpenView" held
  std::string openingName_;
  engine::Ref<BaseView> openingView_;
  TransitionFinishPtr openFinish_;
  std::deque<QueuedOpen> queued_;
  std::vector<PendingClose> closes_;
  // One load per view created and not yet released, by identity.
  struct HeldLoad {
    engine::Ref<BaseView> view;
    std::string name;
  };
  std::vector<HeldLoad> heldLoads_;
  std::shared_ptr<ViewPrefetcher> prefetcher_;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterViewControllerTypes();

}  // namespace game
