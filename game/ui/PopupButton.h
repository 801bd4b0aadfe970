#pragma once
// A button of the popup: a caption and a click callback. OnClick is bound
// to the button's click in scene data.

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

class PopupButton : public engine::Component {
 public:
  engine::Ref<engine::Text> ButtonText;
  std::function<void()> onClick;

  std::string Text() const;
  void SetText(const std::string& text);

  void OnClick();
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterPopupButtonTypes();

}  // namespace game
