#pragma once
// The dialogue window of a scene: the main text, a name tab for the speaker,
// a tap indicator, a skip button and three portrait containers (left,
// centre, right). It types a text out one character (code point) at a time,
// stops at every line break and at the end until the player taps, and fades
// portraits in and out. Every operation that takes time reports its end
// through its completion callback; the text controller reads its next step
// there.
//
// A pointer-down anywhere on the window is the player's tap (DownEvent); the
// skip button's click is bound to Skip in scene data.
//
// What waits (typing, fades, portrait loads) never reaches a destroyed
// window: the typing routine ends with the window, and fade and load
// completions hold the window's lifetime token. A portrait that cannot be
// loaded, a position without a container, or a container destroyed while its
// portrait loads is logged and its operation completes without a portrait, so
// the script reads on.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerEvents.h"
#include "game/text/CharacterPosition.h"

namespace engine {
class Text;
}

namespace game {

class ActiveUtility;

class TextView : public engine::Component, public engine::IPointerDownHandler {
 public:
  using Callback = std::function<void()>;

  engine::Ref<engine::GameObject> NamePanel;
  engine::Ref<engine::GameObject> TapText;
  engine::Ref<engine::GameObject> SkipButton;
  // Indexed by CharacterPosition; each carries a CanvasGroup.
  std::vector<engine::Ref<engine::GameObject>> CharacterContainers;
  engine::Ref<engine::Text> NameText;
  engine::Ref<engine::Text> MainText;
  float CharacterFadeDuration = 0.2f;
  // Pause after each typed character, normally and once skip was pressed.
  // The normal pause is that of the "Normal" text speed; the player's
  // saved speed, read as each text starts, scales it (TextSpeed.h).
  float IntervalForCharacterDisplay = 0.05f;
  float SkipTextInterval = 0.01f;
  // Portraits loaded since the last reset, one entry per load.
  std::vector<std::string> AssetNames;
  // Characters (code points) of CurrentText shown so far.
  std::int32_t LastUpdateCharacter = 0;
  bool IsNewLine = false;
  bool IsTextEnd = false;
  bool IsSkip = false;
  // The text being typed, line breaks already converted.
  std::string CurrentText;
  Callback onTextFinish;

  // The font size of the main and name texts for a screen of that aspect
  // (width / height): 30 above 0.5, 28 above 0.47, else 24.
  static float FontSizeForAspect(float aspect);
  // A Text step's parameter as the window types it: "\n" written out (a
  // backslash and an n) becomes a line break.
  static std::string ConvertLineBreaks(const std::string& text);

  // Empties and shows the window, leaving skip mode.
  void ShowTextView();
  void Close();
  // Shows the name tab with `name`, or hides it when `name` is empty.
  void SetNameText(const std::string& name);
  void ShowSkipButton(bool show);
  // Types `text` ("\n" written as backslash and n marks a line break);
  // `onFinish` when it has been read.
  void ReadText(const std::string& text, Callback onFinish);
  // Loads the portrait template `assetName` into the container of `posText`
  // and fades the container in; `onFinish` when the fade has finished.
  void AddCharacter(const std::string& assetName, const std::string& posText, Callback onFinish);
  // Fades out the container of `posText` and removes its portraits.
  void RemoveCharacter(const std::string& posText, Callback onFinish);
  // Empties the window and releases the portraits' assets.
  void ResetTextView();
  // The player's tap on the window.
  void DownEvent();
  // The skip button's click: the rest of the script types fast and is read without taps.
  void Skip();

  void OnPointerDown(const engine::PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ReadLine();
  engine::Routine TypeCharacter();
  // Clears the text and calls onTextFinish: the current text has been read.
  void FinishText();
  // Calls onTextFinish once; state is set before, since it may start the next text.
  void CallTextFinish();
  // The container at `posText`'s position, or nullptr after logging that there is none.
  engine::GameObject* Container(const std::string& posText) const;
  void ShowPortrait(engine::GameObject& container, const std::string& assetName, Callback onFinish);
  // What fades `container`; nullptr after logging when there is no utility
  // or the container has no CanvasGroup (it then shows or goes at once).
  ActiveUtility* Fader(const engine::GameObject& container) const;
  void ReleaseAssets();
  // `callback` wrapped to run only while this window lives.
  Callback WhileAlive(Callback callback) const;

  // Bytes of CurrentText shown so far (LastUpdateCharacter whole code points).
  size_t shownBytes_ = 0;
  // The pause of the current text at the player's speed.
  float characterInterval_ = 0.05f;
  engine::RoutineHandle typing_;
  // Counts resets, so that a portrait arriving after one is not placed.
  int resets_ = 0;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterTextViewTypes();

}  // namespace game
