#pragma once
// The base of the modal answer panels: a title, an OK button and an answer
// callback. Open shows the panel, resets its values and holds a disabling
// entry of the interface gating until the panel closes; OK closes it and
// hands the panel's current value, as a string, to the callback.
//
// Callers open first and set the panel up right after (Open resets the
// values). An Open while the panel is open is ignored: the first title and
// callback stay. The gating entry is also given back when the panel is
// destroyed while open.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/views/InterfaceViews.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class GameController;

class InputBase : public engine::Component {
 public:
  using AnswerCallback = std::function<void(const std::string&)>;

  engine::Ref<engine::Text> TitleText;
  // Its caption is the first text on its object or below it.
  engine::Ref<engine::Button> OkButton;
  AnswerCallback onAnswer;
  InterfaceViews disabledViews = InterfaceViews::Operation | InterfaceViews::ItemList | InterfaceViews::Event;
  std::int32_t disabledKey = 0;

  std::string Title() const;
  void SetTitle(const std::string& title);
  std::string OkButtonTitle() const;
  void SetOkButtonTitle(const std::string& title);

  void Open(const std::string& title, AnswerCallback answer);
  // An empty `okButtonTitle` keeps the caption the button has.
  void Open(const std::string& title, const std::string& okButtonTitle, AnswerCallback answer);
  void Close();
  // Closes, answers with CurrentValue(), then plays "text_tap".
  void Ok();
  // The panel's close button: closes without an answer (the caller hears
  // nothing, so its attempt simply ends), then plays "text_tap".
  void Cancel();

  virtual std::string CurrentValue() const { return ""; }
  // Clears the title and the answer callback.
  virtual void InitValues();

 protected:
  void OnDestroy() override;
  static void PlaySelectSound();

 private:
  engine::Text* OkLabel() const;
  void ReleaseGating();

  // The controller holding this panel's disabling entry while open.
  engine::Ref<GameController> gating_;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterInputBaseTypes();

}  // namespace game
