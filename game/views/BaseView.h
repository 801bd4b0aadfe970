#pragma once
// The base of every view (a room wall, a panorama, a close-up): its kind,
// the name it was loaded by, the navigation buttons it wants, the child that
// holds its touch areas, and the hooks the room views override.
//
// Forward() makes the view the front, touchable view (its touch areas on);
// Backward() leaves it visible but untouchable (something covers it).
//
// OpenAnimation/CloseAnimation end when an animation event of the view's
// template calls OnOpenAnimationFinish/OnCloseAnimationFinish. A completion
// given to them runs once and is then unsubscribed.

#include <functional>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "game/views/ViewTypes.h"

namespace engine {
class Animator;
class Image;
class TransitionEffect;
}  // namespace engine

namespace game {

class BaseView : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // Seconds an animation may run past its state's length before its
  // completion is given up waiting for the end event.
  static constexpr float kAnimationEndMargin = 0.5f;

  game::ViewType ViewType = game::ViewType::Default;
  std::string DisplayName;
  // The asset name the view was loaded by; set by ViewController.
  std::string ViewName;
  ControlButton ControlButtons = ControlButton::None;
  engine::Action<> onOpenAnimationFinish;
  engine::Action<> onCloseAnimationFinish;
  // The child holding every touch area of the view.
  engine::Ref<engine::GameObject> _eventInterfaces;
  // The view's picture; carries its transition effect.
  engine::Ref<engine::Image> Image;

  bool IsEnabledEventInterfaces() const;
  void SetIsEnabledEventInterfaces(bool enabled);
  // Width of Image in canvas units (its size offset's x); 0 without Image.
  float ImageWidth() const;
  // The transition effect on Image; nullptr when it has none.
  engine::TransitionEffect* TransitionEffect();

  virtual void MoveLeft() {}
  virtual void MoveRight() {}
  virtual void Back() {}
  virtual void Forward();
  virtual void Backward();
  virtual void OpenAnimation(Callback onFinish);
  virtual void CloseAnimation(Callback onFinish);

  // Plays the transition effect on Image (show or hide) and calls onFinish
  // after its duration; without an effect, logs and calls onFinish at once.
  void OpenTransitionEffect(Callback onFinish);
  void CloseTransitionEffect(Callback onFinish);
  // Called by animation events at the end of the open and close animations.
  void OnOpenAnimationFinish();
  void OnCloseAnimationFinish();

 protected:
  virtual void OnOpenTransitionStart() {}
  virtual void OnOpenTransitionFinish() {}
  virtual void OnCloseTransitionStart() {}
  virtual void OnCloseTransitionFinish() {}
  // Where a view hands the buttons it wants: the GameController, or its
  // operation view directly. Nothing when the scene has no GameController.
  enum class ButtonsTarget { GameController, OperationView };
  static void ShowControlButtons(ControlButton buttons, ButtonsTarget target);
  // The animator on the view's own object; nullptr when it has none.
  engine::Animator* Animator();
  // Subscribes onFinish to `finished` once and plays `state`. A missing
  // animator or state completes at once (an error); an end event that does
  // not come within the state's length plus kAnimationEndMargin completes
  // with a warning.
  void PlayAnimation(const std::string& state, engine::Action<>& finished, Callback onFinish);

 private:
  void PlayTransitionEffect(bool show, Callback onFinish);

  engine::Ref<engine::TransitionEffect> _transitionEffect;
  engine::Ref<engine::Animator> animator_;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterBaseViewTypes();

}  // namespace game
