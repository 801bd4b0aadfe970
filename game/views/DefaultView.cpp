/*
 * Turns a press of a navigation button into a request to the ViewController for the neighbour
 * named in scene data. The three moves share one helper that ignores an empty name, so a wall
 * without that neighbour stays where it is. Which buttons show is worked out again at start and
 * whenever the view comes to the front, because the buttons belong to the operation view and may
 * still show what another view asked for.
 */
#include "game/views/DefaultView.h"

#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/views/ViewController.h"

namespace game {
namespace {

void Open(const BaseView& from, const std::string& name, ViewTransitionType type) {
  if (name.empty()) return;
  ViewController* controller = ViewController::Instance();
  if (!controller) {
    engine::log::Error("view " + from.ViewName + ": no ViewController to open view \"" + name + "\"");
    return;
  }
  controller->OpenView(name, type);
}

}  // namespace

void DefaultView::MoveLeft() { Open(*this, LeftViewName, ViewTransitionType::None); }

void DefaultView::MoveRight() { Open(*this, RightViewName, ViewTransitionType::None); }

void DefaultView::Back() { Open(*this, BackViewName, ViewTransitionType::Effect); }

void DefaultView::Forward() {
  BaseView::Forward();
  UpdateControlButtons();
}

void DefaultView::Start() { UpdateControlButtons(); }

// Rewrites only the Left and Right bits, so a Back bit from scene data survives. After a neighbour
// name changes at run time, this must run again before the buttons follow.
void DefaultView::UpdateControlButtons() {
  ControlButtons = WithFlag(ControlButtons, ControlButton::Left, !LeftViewName.empty());
  ControlButtons = WithFlag(ControlButtons, ControlButton::Right, !RightViewName.empty());
  ShowControlButtons(ControlButtons, ButtonsTarget::OperationView);
}

void RegisterDefaultViewTypes() {
  engine::RegisterComponent<DefaultView>("DefaultView", [](auto& t) {
    t.template Base<BaseView>();
    t.Field("LeftViewName", &DefaultView::LeftViewName);
    t.Field("RightViewName", &DefaultView::RightViewName);
    t.Field("BackViewName", &DefaultView::BackViewName);
    t.Method("UpdateControlButtons", &DefaultView::UpdateControlButtons);
  });
}

}  // namespace game
