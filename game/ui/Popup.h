#pragma once
// The game's one modal alert: a title, a message, an optional picture and a
// row of buttons, on a canvas of its own. At most one alert is shown: a
// request while one is shown is dropped, not queued.
//
// Message texts may hold the two characters backslash and n for a line
// break. Without a button list the alert gets one "OK" button that closes
// it; buttons given by the caller do not close it by themselves. Every
// button plays the Select sound before its own callback.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SpriteRef.h"
#include "engine/scene/Template.h"
#include "game/ui/PopupButtonParams.h"

namespace engine {
class Canvas;
class Image;
class Text;
}  // namespace engine

namespace game {

class Popup : public engine::Component {
 public:
  // Raised at the end of every Close().
  engine::Action<> onClose;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> MessageText;
  engine::Ref<engine::Image> Image;
  // The button template (an object with a PopupButton); one copy per button.
  engine::Template ButtonPrefabs;
  // Parent of the button copies, which lays them out.
  engine::Ref<engine::GameObject> Container;
  // While a picture is shown the message box's top edge moves down by this
  // many canvas units, so that the text stands under the picture.
  float PictureMessageOffset = 0;

  using Buttons = std::optional<std::vector<PopupButtonParams>>;
  void ShowAlert(const std::string& title, const std::string& message, Buttons buttons = std::nullopt);
  void ShowAlert(const std::string& title, const std::string& message, const engine::SpriteRef* sprite, Buttons buttons);
  void Close();

 private:
  void InitPopup();
  void AddButton(const PopupButtonParams& button);
  // The message box as laid out in scene data, or moved under the picture.
  void PlaceMessage(bool underPicture);

  std::optional<engine::RectTransform> messageRect_;  // as laid out in scene data
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterPopupTypes();

}  // namespace game
