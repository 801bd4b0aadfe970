#pragma once
// The scene's views: loads a view template by its name (its address in the
// asset catalog), creates it under ViewContainer, plays its open transition
// and makes it the current view. One Default view is open at a time, with a
// stack of Square close-ups over it; opening a Default view replaces them
// all, closing a close-up goes back to the view it was opened from. Views
// that are left are destroyed and their template released.

#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "game/views/ViewTypes.h"

namespace game {

class BaseView;
class EffectView;
class SquareView;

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
  void CloseSquareView(SquareView& view);
  void BackView();

 protected:
  void Awake() override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterViewControllerTypes();

}  // namespace game
