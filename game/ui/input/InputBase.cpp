/*
 * Runs the cycle the answer panels share: open, answer, close. Open activates the object, takes a
 * gating entry and stores the callback; Ok and Cancel both close through Close, which gives the
 * entry back, but only Ok calls the callback. Derived panels take part through the virtual
 * InitValues and CurrentValue.
 */
#include "game/ui/input/InputBase.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/SoundManager.h"
#include "game/views/GameController.h"

namespace game {

std::string InputBase::Title() const { return TitleText ? TitleText->text : ""; }

void InputBase::SetTitle(const std::string& title) {
  if (TitleText) TitleText->text = title;
}

engine::Text* InputBase::OkLabel() const {
  return OkButton ? OkButton->gameObject().GetComponentInChildren<engine::Text>(true) : nullptr;
}

std::string InputBase::OkButtonTitle() const {
  const engine::Text* label = OkLabel();
  return label ? label->text : "";
}

void InputBase::SetOkButtonTitle(const std::string& title) {
  if (engine::Text* label = OkLabel()) label->text = title;
}

void InputBase::Open(const std::string& title, AnswerCallback answer) { Open(title, "", std::move(answer)); }

void InputBase::Open(const std::string& title, const std::string& okButtonTitle, AnswerCallback answer) {
  if (gameObject().activeSelf()) return;
  if (!okButtonTitle.empty()) SetOkButtonTitle(okButtonTitle);
  // Must come before the title and callback are set, because it clears both; being virtual, it
  // also resets the derived panel's values.
  InitValues();
  SetTitle(title);
  gameObject().SetActive(true);
  if (GameController* controller = GameController::Instance()) {
    // Remembers which controller issued the key, so the entry goes back to that one. Without a
    // controller the panel still opens, holding no entry.
    gating_ = controller;
    disabledKey = controller->AddDisableInterfaceViews(disabledViews);
  }
  onAnswer = std::move(answer);
}

void InputBase::Close() {
  if (!gameObject().activeSelf()) return;
  gameObject().SetActive(false);
  ReleaseGating();
}

void InputBase::ReleaseGating() {
  if (GameController* controller = gating_.get()) controller->RemoveDisableInterfaceViews(disabledKey);
  // Makes a repeated release harmless: OnDestroy after Close finds no controller and does not
  // remove the key again.
  gating_ = nullptr;
}

void InputBase::Ok() {
  // Closing first lets the callback call Open, which ignores an active panel. Close leaves the
  // values alone, so CurrentValue() can still be read afterwards.
  Close();
  // The callback may open the panel again and so replace onAnswer.
  if (AnswerCallback answer = onAnswer) answer(CurrentValue());
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("text_tap");
}

void InputBase::Cancel() {
  if (!gameObject().activeSelf()) return;
  Close();
  onAnswer = nullptr;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("text_tap");
}

void InputBase::InitValues() {
  SetTitle("");
  onAnswer = nullptr;
}

void InputBase::OnDestroy() { ReleaseGating(); }

void InputBase::PlaySelectSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundType::Select);
}

void RegisterInputBaseTypes() {
  engine::RegisterComponent<InputBase>("InputBase", [](auto& t) {
    t.Field("TitleText", &InputBase::TitleText);
    t.Field("OkButton", &InputBase::OkButton);
    t.Field("disabledViews", &InputBase::disabledViews);
    t.Field("disabledKey", &InputBase::disabledKey);
    t.Method("Ok", &InputBase::Ok);
    t.Method("Cancel", &InputBase::Cancel);
  });
}

}  // namespace game
