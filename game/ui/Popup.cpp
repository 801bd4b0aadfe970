/*
 * Fills and shows one alert, then hides it. ShowAlert resets the texts, removes the button copies
 * of the alert before, activates the object, then places the message and picture and adds the
 * buttons; Close hides the parts and tells its listeners last. The object's own active flag is the
 * open state: ShowAlert tests it and Close clears it. Parts not set in scene data are skipped, but
 * adding a button needs a template.
 */
#include "game/ui/Popup.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/scene/FieldTraits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/ActiveUtility.h"
#include "game/services/SoundManager.h"
#include "game/ui/PopupButton.h"

namespace game {
namespace {

// The two characters backslash and n become a line break.
std::string WithLineBreaks(std::string text) {
  // The search resumes one past the match because the two characters have shrunk to one: in a\nb
  // the match is at 1, and the next search starts at 2, on the b.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text;
}

void SetShown(const engine::Component* part, bool shown) {
  if (part) part->gameObject().SetActive(shown);
}

}  // namespace

void Popup::ShowAlert(const std::string& title, const std::string& message, Buttons buttons) {
  ShowAlert(title, message, nullptr, std::move(buttons));
}

void Popup::ShowAlert(const std::string& title, const std::string& message, const engine::SpriteRef* sprite, Buttons buttons) {
  if (gameObject().activeSelf()) return;
  SetShown(Canvas.get(), true);
  InitPopup();
  gameObject().SetActive(true);
  if (TitleText) {
    TitleText->text = title;
    SetShown(TitleText.get(), !title.empty());
  }
  if (MessageText) {
    MessageText->text = WithLineBreaks(message);
    PlaceMessage(sprite != nullptr && Image);
  }
  if (Image) {
    if (sprite) Image->sprite = *sprite;
    SetShown(Image.get(), sprite != nullptr);
  }
  // Only an absent list gets the default button; a list that is present but empty gives an alert
  // with no buttons.
  if (!buttons) {
    // The callback outlives this call, so it holds a Ref and tests it when clicked.
    engine::Ref<Popup> self = this;
    buttons = std::vector<PopupButtonParams>{{"OK", [self] {
                                                if (self) self->Close();
                                              }}};
  }
  for (const PopupButtonParams& button : *buttons) AddButton(button);
}

void Popup::InitPopup() {
  // Close only hides the button copies, so they last until the next alert clears them here.
  if (Container) ActiveUtility::DestroyChildObjects(Container.get());
  if (TitleText) TitleText->text.clear();
  if (MessageText) MessageText->text.clear();
}

void Popup::PlaceMessage(bool underPicture) {
  engine::RectTransform& rect = MessageText->gameObject().rect;
  // The layout is saved on the first call and restored on each one, so offsets never add up. An
  // offset of 60 changes y by 30 and the height by 60.
  if (!messageRect_) messageRect_ = rect;
  rect = *messageRect_;
  if (!underPicture) return;
  rect.anchoredPosition.y += PictureMessageOffset / 2;
  rect.sizeDelta.y -= PictureMessageOffset;
}

void Popup::AddButton(const PopupButtonParams& button) {
  if (!ButtonPrefabs) throw std::logic_error("Popup on " + gameObject().Path() + ": no ButtonPrefabs template");
  engine::GameObject* copy = engine::Instantiate(*ButtonPrefabs.root, Container.get());
  auto* popupButton = copy->GetComponent<PopupButton>();
  if (!popupButton) throw std::logic_error("Popup: the template " + ButtonPrefabs.path + " has no PopupButton");
  popupButton->SetText(button.Title);
  // The caller's callback is copied into the button, as the list it came from is gone once
  // ShowAlert returns.
  popupButton->onClick = [onClick = button.onClick] {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundType::Select);
    if (onClick) onClick();
  };
}

void Popup::Close() {
  gameObject().SetActive(false);
  if (Image) {
    SetShown(Image.get(), false);
    Image->sprite = {};
  }
  SetShown(Canvas.get(), false);
  // Raised last, so a listener can show the next alert: the object is already inactive, and no
  // later step here hides the new alert. A Close while nothing is shown raises it too.
  onClose.Invoke();
}

void RegisterPopupTypes() {
  engine::RegisterComponent<Popup>("Popup", [](auto& t) {
    t.Field("Canvas", &Popup::Canvas);
    t.Field("TitleText", &Popup::TitleText);
    t.Field("MessageText", &Popup::MessageText);
    t.Field("Image", &Popup::Image);
    t.Field("ButtonPrefabs", &Popup::ButtonPrefabs);
    t.Field("Container", &Popup::Container);
    t.Field("PictureMessageOffset", &Popup::PictureMessageOffset);
    t.Method("Close", &Popup::Close);
  });
}

}  // namespace game
