// Placeholder until its implementation lands.
#include "game/views/ViewController.h"

namespace game {
ViewController* ViewController::Instance() { return nullptr; }
void ViewController::OpenView(const std::string&, ViewTransitionType) {}
void ViewController::CloseSquareView(SquareView&) {}
void ViewController::BackView() {}
void ViewController::Awake() {}
void RegisterViewControllerTypes() {}
}  // namespace game
