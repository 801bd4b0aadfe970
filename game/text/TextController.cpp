// Placeholder until its implementation lands.
#include "game/text/TextController.h"

#include "game/services/SceneSingleton.h"

namespace game {
TextController* TextController::Instance() { return SceneSingleton<TextController>::Get(); }
void TextController::ShowText(const std::string& text, Callback onFinish) { ShowText(std::vector<std::string>{text}, std::move(onFinish)); }
void TextController::ShowText(const std::vector<std::string>&, Callback onFinish) { if (onFinish) onFinish(); }
void TextController::ShowTextByGroupId(const std::string&, Callback onFinish) { if (onFinish) onFinish(); }
void TextController::Awake() { SceneSingleton<TextController>::Claim(*this); }
void RegisterTextControllerTypes() {}
}  // namespace game
