// Placeholder until its implementation lands.
#include "game/views/GameController.h"

namespace game {
GameController* GameController::Instance() { return nullptr; }
std::int32_t GameController::AddInactiveInterfaceViews(InterfaceViews) { return 0; }
void GameController::RemoveInactiveInterfaceViews(std::int32_t) {}
std::int32_t GameController::AddDisableInterfaceViews(InterfaceViews) { return 0; }
void GameController::RemoveDisableInterfaceViews(std::int32_t) {}
void GameController::UpdateControlButtons(ControlButton) {}
void GameController::ChapterClear() {}
void GameController::GameClear() {}
engine::Vec2 GameController::CanvasSize() const { return {1080, 1920}; }
void GameController::Awake() {}
void RegisterGameControllerTypes() {}
}  // namespace game
