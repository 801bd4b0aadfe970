/*
 * Types dialogue in a routine that pauses between characters and stops at a line break or at the
 * end of the text, where a tap starts it again or reports the text as read. shownBytes_ carries
 * the position from one run to the next, and IsNewLine and IsTextEnd decide what a tap does.
 * Portraits load in the background, are placed in a container and faded in; their names stay in
 * AssetNames until a reset or the window's end releases them.
 */
#include "game/text/TextView.h"

#include <memory>

#include "engine/canvas/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/services/ActiveUtility.h"
#include "game/services/AddressableAssetLoader.h"
#include "game/services/SoundManager.h"
#include "game/text/TextSpeed.h"

namespace game {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

std::string TextView::ConvertLineBreaks(const std::string& text) {
  std::string converted;
  converted.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // The bound on i + 1 keeps a lone backslash at the end as it is. Four characters a, backslash,
    // n, b become three. Backslashes have no escape: two of them and an n give one backslash and a
    // line break.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      converted += '\n';
      ++i;
    } else {
      converted += text[i];
    }
  }
  return converted;
}

float TextView::FontSizeForAspect(float aspect) {
  // The limits themselves fall to the smaller size. 1080 x 1920 is 0.5625 and gives 30, 1080 x
  // 2280 is about 0.474 and gives 28, 1080 x 2340 is about 0.46 and gives 24.
  if (aspect > 0.5f) return 30;
  if (aspect > 0.47f) return 28;
  return 24;
}

void TextView::Awake() {
  const engine::Vec2 screen = engine::Screen::Size();
  const float size = FontSizeForAspect(screen.y > 0 ? screen.x / screen.y : 0.5625f);
  if (MainText) MainText->fontSize = size;
  if (NameText) NameText->fontSize = size;
}

// Covers the portraits already placed; one still loading is released by its own load completion.
void TextView::OnDestroy() { ReleaseAssets(); }

// The window is activated last, so it appears already empty.
void TextView::ShowTextView() {
  ResetTextView();
  IsSkip = IsNewLine = IsTextEnd = false;
  LastUpdateCharacter = 0;
  shownBytes_ = 0;
  CurrentText.clear();
  gameObject().SetActive(true);
}

void TextView::Close() { gameObject().SetActive(false); }

void TextView::SetNameText(const std::string& name) {
  SetActive(NamePanel, !name.empty());
  SetText(NameText, name);
}

void TextView::ShowSkipButton(bool show) { SetActive(SkipButton, show); }

// ReadLine goes on from shownBytes_, so the position must return to 0 before it is called. An
// empty text types nothing but still waits for a tap before onFinish.
void TextView::ReadText(const std::string& text, Callback onFinish) {
  SetText(MainText, "");
  LastUpdateCharacter = 0;
  shownBytes_ = 0;
  CurrentText = ConvertLineBreaks(text);
  onTextFinish = std::move(onFinish);
  IsTextEnd = false;
  characterInterval_ = CharacterInterval(SavedTextSpeed(), IntervalForCharacterDisplay);
  ReadLine();
}

void TextView::ReadLine() {
  SetActive(TapText, false);
  // Left true, this flag would keep the last line from setting IsTextEnd, and taps would start
  // ReadLine again instead of finishing the text.
  IsNewLine = false;
  // Two typing routines at once would both advance shownBytes_.
  StopRoutine(typing_);
  typing_ = StartRoutine(TypeCharacter());
}

engine::Routine TextView::TypeCharacter() {
  while (shownBytes_ < CurrentText.size()) {
    // Kept because shownBytes_ moves on before the line break test below. Advancing by whole code
    // points keeps substr from cutting a character: after a two-byte é at the start, shownBytes_
    // is 2 and LastUpdateCharacter is 1.
    const size_t start = shownBytes_;
    shownBytes_ = start + engine::DecodeUtf8(CurrentText, start).length;
    ++LastUpdateCharacter;
    SetText(MainText, CurrentText.substr(0, shownBytes_));
    // No pause at all types the line at once, up to its break.
    if (const float pause = IsSkip ? SkipTextInterval : characterInterval_; pause > 0) co_await engine::WaitSeconds(pause);
    // Tested after the pause, so the tap sign appears one interval after the break was typed.
    if (CurrentText[start] == '\n') {
      IsNewLine = true;
      break;
    }
  }
  if (IsSkip) {
    SetActive(TapText, false);
    IsTextEnd = false;
    CallTextFinish();
    co_return;
  }
  // Reached without a break, so the text is used up. A text that ends in a line break takes two
  // taps: the first runs the loop over nothing and sets IsTextEnd, the second finishes.
  if (!IsNewLine) IsTextEnd = true;
  SetActive(TapText, true);
}

void TextView::FinishText() {
  SetText(MainText, "");
  SetActive(TapText, false);
  IsTextEnd = false;
  CallTextFinish();
}

void TextView::CallTextFinish() {
  // Taken out first: the callback may already start the next text, which sets a new one.
  Callback done = std::move(onTextFinish);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly to make a
  // second call do nothing.
  onTextFinish = nullptr;
  if (done) done();
}

void TextView::OnPointerDown(const engine::PointerEventData&) { DownEvent(); }

// While characters are being typed neither flag is set, so a tap does nothing; it does not hurry
// the line.
void TextView::DownEvent() {
  if (IsSkip) return;
  if (IsNewLine) {
    ReadLine();
    return;
  }
  if (!IsTextEnd) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(std::string("text_tap"));
  FinishText();
}

// A routine still typing picks up the flag at its next character. When the window is waiting for a
// tap no routine is running, so the step a tap would have taken is started here.
void TextView::Skip() {
  if (IsSkip) return;
  IsSkip = true;
  if (IsTextEnd) FinishText();
  else if (IsNewLine) ReadLine();
}

engine::GameObject* TextView::Container(const std::string& posText) const {
  // As size_t a negative position becomes a huge index, which the bounds test below rejects too.
  const auto index = static_cast<size_t>(ConvertToCharacterPosition(posText));
  if (index < CharacterContainers.size() && CharacterContainers[index]) return CharacterContainers[index].get();
  engine::log::Error("TextView " + gameObject().Path() + ": no portrait container " + std::to_string(index) +
                     " for the position \"" + posText + "\" (CharacterContainers has " +
                     std::to_string(CharacterContainers.size()) + " entries); the step goes on without it");
  return nullptr;
}

// The returned function holds the token itself, so its test touches no member of a window that may
// be gone.
TextView::Callback TextView::WhileAlive(Callback callback) const {
  return [alive = LifetimeToken(), callback = std::move(callback)] {
    if (!alive.expired() && callback) callback();
  };
}

void TextView::AddCharacter(const std::string& assetName, const std::string& posText, Callback onFinish) {
  engine::GameObject* container = Container(posText);
  if (!container) {
    if (onFinish) onFinish();
    return;
  }
  // The load may end much later, so the completion holds references it can test and the reset
  // count of this moment. If resets_ was 3 here and ShowTextView has made it 4, the portrait is
  // released instead of placed.
  AddressableAssetLoader::LoadAsset<engine::Template>(
      assetName,
      [view = engine::Ref<TextView>(this), target = engine::Ref<engine::GameObject>(container), assetName,
       resets = resets_, onFinish](const std::shared_ptr<const engine::Template>& portrait) {
        const bool waiting = view && !view->gameObject().IsDestroying() && view->resets_ == resets;
        if (waiting && target && !target->IsDestroying()) {
          if (portrait->root) view->world()->Instantiate(*portrait->root, target.get());
          else engine::log::Error("TextView " + view->gameObject().Path() + ": the portrait \"" + assetName + "\" is an empty template");
          view->ShowPortrait(*target, assetName, onFinish);
          return;
        }
        // The window was emptied or went, or its container went, while the portrait loaded.
        AddressableAssetLoader::ReleaseOne(assetName);
        // An emptied or destroyed window does not get onFinish; only the loss of the container
        // alone completes the step.
        if (!waiting) return;
        engine::log::Error("TextView " + view->gameObject().Path() + ": the portrait \"" + assetName +
                           "\" arrived after its container was destroyed; the step goes on without it");
        if (onFinish) onFinish();
      },
      WhileAlive([this, assetName, onFinish] {
        // Members may be used here because WhileAlive runs this only while the window lives.
        engine::log::Warning("TextView " + gameObject().Path() + ": the portrait \"" + assetName +
                             "\" could not be loaded; the script reads on without it");
        if (onFinish) onFinish();
      }));
}

void TextView::ShowPortrait(engine::GameObject& container, const std::string& assetName, Callback onFinish) {
  container.SetActive(true);
  ActiveUtility* utility = Fader(container);
  if (utility) utility->CanvasGroupFadeIn(&container, CharacterFadeDuration, WhileAlive(onFinish));
  AssetNames.push_back(assetName);
  // Without a fade nothing else would report the end. The name is already recorded, so a reset
  // started by onFinish releases it.
  if (!utility && onFinish) onFinish();
}

ActiveUtility* TextView::Fader(const engine::GameObject& container) const {
  ActiveUtility* utility = ActiveUtility::Instance();
  if (utility && container.GetComponent<engine::CanvasGroup>()) return utility;
  engine::log::Error("TextView " + gameObject().Path() + ": " + container.Path() +
                     (utility ? " has no CanvasGroup to fade" : ": no ActiveUtility to fade it") +
                     "; the portrait appears or goes at once");
  return nullptr;
}

void TextView::RemoveCharacter(const std::string& posText, Callback onFinish) {
  engine::GameObject* container = Container(posText);
  if (!container) {
    if (onFinish) onFinish();
    return;
  }
  // Shared by the fade and the immediate path. The container may be destroyed during the fade, so
  // it is tested again. The portraits' assets stay in AssetNames until the next reset.
  auto removed = [container = engine::Ref<engine::GameObject>(container), onFinish = std::move(onFinish)] {
    if (container) {
      ActiveUtility::DestroyChildObjects(container.get());
      container->SetActive(false);
    }
    if (onFinish) onFinish();
  };
  if (ActiveUtility* utility = Fader(*container))
    utility->CanvasGroupFadeOut(container, CharacterFadeDuration, WhileAlive(std::move(removed)));
  else
    removed();
}

void TextView::ResetTextView() {
  ++resets_;
  SetActive(NamePanel, false);
  SetActive(TapText, false);
  SetText(NameText, "");
  SetText(MainText, "");
  for (const auto& container : CharacterContainers) {
    if (!container) continue;
    ActiveUtility::DestroyChildObjects(container.get());
    container->SetActive(false);
  }
  ReleaseAssets();
}

void TextView::ReleaseAssets() {
  // A portrait loaded twice is listed and released twice; clearing the list keeps a later call
  // from releasing it again.
  for (const auto& name : AssetNames) AddressableAssetLoader::Release(name);
  AssetNames.clear();
}

void RegisterTextViewTypes() {
  engine::RegisterComponent<TextView>("TextView", [](auto& t) {
    t.Field("NamePanel", &TextView::NamePanel);
    t.Field("TapText", &TextView::TapText);
    t.Field("SkipButton", &TextView::SkipButton);
    t.Field("CharacterContainers", &TextView::CharacterContainers);
    t.Field("NameText", &TextView::NameText);
    t.Field("MainText", &TextView::MainText);
    t.Field("CharacterFadeDuration", &TextView::CharacterFadeDuration);
    t.Field("IntervalForCharacterDisplay", &TextView::IntervalForCharacterDisplay);
    t.Field("SkipTextInterval", &TextView::SkipTextInterval);
    t.Method("DownEvent", &TextView::DownEvent);
    t.Method("Skip", &TextView::Skip);
  });
}

}  // namespace game
