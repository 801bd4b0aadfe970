/*
 * Plays text scripts in the dialogue window, one step after another. StartText opens the window
 * and gates the interface, or queues the script while another runs; after a delay ReadTextDataList
 * feeds the steps to Dispatch. A step that takes time is given ReadNext as its completion, which
 * resumes the reading, while other steps let the loop go on. Finish calls the caller back, undoes
 * the gating, closes the window and starts the next queued script. running_ and serial_ tie every
 * guarded completion to the script that made it.
 */
#include "game/text/TextController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <optional>
#include <string_view>

#include "engine/core/FloatChars.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/data/TextSplit.h"
#include "game/services/ActiveUtility.h"
#include "game/services/SceneSingleton.h"
#include "game/text/TextView.h"
#include "game/views/GameController.h"
#include "game/views/ScreenManager.h"

namespace game {
namespace {

// A decimal number with "." as the point whatever the locale; nothing when
// `text` (blanks around it aside) is not one finite number, since a wait of
// "nan" or "inf" seconds would never end.
std::optional<float> ParseSeconds(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  // Cuts the blanks at both ends: for " 1.5 " first is 1 and the last non-blank is 3, so 3
  // characters remain.
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  float value = 0;
  const auto [end, error] = engine::FromChars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "1.5s" is refused rather than read as 1.5.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string StepName(const TextData& step) {
  return "step \"" + step.Id() + "\" of group \"" + step.Group + "\" (" + step.Action + " \"" + step.Params + "\")";
}

// The step's seconds, or nothing after logging that its Params is no number.
std::optional<float> SecondsOf(const TextData& step) {
  std::optional<float> seconds = ParseSeconds(step.Params);
  if (!seconds) engine::log::Error("TextController: " + StepName(step) + ": the parameter is not a number of seconds; the step is skipped");
  return seconds;
}

ScreenManager* Screen(const TextData& step) {
  ScreenManager* screen = ScreenManager::Instance();
  if (!screen) engine::log::Error("TextController: " + StepName(step) + ": no ScreenManager; the step is skipped");
  return screen;
}

}  // namespace

TextController* TextController::Instance() { return SceneSingleton<TextController>::Get(); }

void TextController::Awake() { SceneSingleton<TextController>::Claim(*this); }

void TextController::Update() {
  // A step waiting on a destroyed window might never complete, so the loss is looked for each
  // frame. Finish still calls the caller back and frees the interface.
  if (running_ && !TextView) {
    engine::log::Error("TextController " + gameObject().Path() + ": the dialogue window was destroyed during a script; the script ends");
    Finish();
  }
}

void TextController::OnDestroy() {
  // Neither the queued scripts nor the running one get their onFinish when the controller is
  // destroyed.
  queued_.clear();
  if (!running_) return;
  // From here on the guarded completions of this script do nothing.
  running_ = false;
  RemoveGating();
  if (TextView) {
    TextView->Close();
    TextView->ResetTextView();
  }
}

void TextController::ShowText(const std::string& text, Callback onFinish) {
  ShowText(std::vector<std::string>{text}, std::move(onFinish));
}

void TextController::ShowText(const std::vector<std::string>& textList, Callback onFinish) {
  StartText({CreateTextDataByTextList(textList), true, std::move(onFinish)});
}

void TextController::ShowTextByGroupId(const std::string& groupId, Callback onFinish) {
  // Looked up before the id is added, so the first request for a group has no skip button and a
  // second one has it. The id is logged on request, even if the script then has to queue.
  const bool seen = std::find(TextGroupIdLogs.begin(), TextGroupIdLogs.end(), groupId) != TextGroupIdLogs.end();
  if (!seen) TextGroupIdLogs.push_back(groupId);
  StartText({TextDataCsv::GetCsv().GetByGroupId(groupId), seen, std::move(onFinish)});
}

TextDataCsv::Records TextController::CreateTextDataByTextList(const std::vector<std::string>& textList) {
  TextDataCsv::Records steps;
  for (const auto& text : textList) {
    auto step = std::make_shared<TextData>();
    step->Action = "Text";
    step->Params = text;
    steps.push_back(std::move(step));
  }
  return steps;
}

void TextController::StartText(Script script) {
  if (running_) {
    queued_.push_back(std::move(script));
    return;
  }
  if (!TextView) {
    engine::log::Error("TextController " + gameObject().Path() + ": no dialogue window; a script of " +
                       std::to_string(script.steps.size()) + " steps is not shown");
    // running_ is still false here, so a script started by this callback does not queue behind the
    // one that could not open.
    if (script.onFinish) script.onFinish();
    return;
  }
  running_ = true;
  // Completions left over from the script before carry the old number: one made under serial 1
  // does nothing once serial 2 runs.
  ++serial_;
  scriptOnFinish_ = std::move(script.onFinish);
  TextView->ShowTextView();
  TextView->ShowSkipButton(script.skip);
  speaker_.clear();
  // A scene without interface gating (no GameController) shows the window alone.
  if (GameController* controller = GameController::Instance()) {
    // Kept with the two keys so that RemoveGating asks the same controller that issued them.
    // Without one the keys stay empty and there is nothing to remove.
    gating_ = controller;
    inactiveKey_ = controller->AddInactiveInterfaceViews(InactiveViews);
    disableKey_ = controller->AddDisableInterfaceViews(InterfaceViews::Item);
  }
  // The steps travel inside the guarded action and replace TextDataList only when the delay is
  // over. An empty list therefore still opens the window and finishes after the delay.
  Delay(kOpenDelay, Guard([this, steps = std::move(script.steps)] {
          onFinishReadDataList = Guard([this] { Finish(); });
          CurrentTextDataListIndex = 0;
          TextDataList = steps;
          ReadTextDataList();
        }));
}

void TextController::ReadTextDataList() {
  while (true) {
    if (!TextView) {
      engine::log::Error("TextController " + gameObject().Path() + ": the dialogue window is gone; the script ends");
      Finish();
      return;
    }
    if (static_cast<size_t>(CurrentTextDataListIndex) >= TextDataList.size()) {
      // Moved out before the call because Finish clears this member, which would otherwise destroy
      // the function while it runs.
      Callback finish = std::move(onFinishReadDataList);
      onFinishReadDataList = nullptr;
      if (finish) finish();
      return;
    }
    // The index moves on before Dispatch, since a completion may run inside it and read the next
    // step from there. The shared pointer keeps the step alive even if TextDataList is replaced
    // meanwhile.
    const std::shared_ptr<TextData> step = TextDataList[CurrentTextDataListIndex++];
    // True means the step's completion reads on, or already has; looping here as well would read
    // steps twice.
    if (Dispatch(*step)) return;
  }
}

bool TextController::Dispatch(const TextData& step) {
  const std::string& action = step.Action;
  if (action == "Text") {
    // Logged under the name of the last SetName, or an empty one before any. In front of "::" the
    // name TextView means the class, not the member.
    Log.Add(speaker_, TextView::ConvertLineBreaks(step.Params));
    TextView->ReadText(step.Params, ReadNext());
  } else if (action == "SetName") {
    speaker_ = step.Params;
    TextView->SetNameText(step.Params);
    return false;
  } else if (action == "AddCharacter") {
    const std::vector<std::string> words = SplitToStrings(step.Params, ' ');
    // Words after the second are ignored.
    if (words.size() < 2) {
      engine::log::Error("TextController: " + StepName(step) + ": needs an asset name and a position; the step is skipped");
      return false;
    }
    TextView->AddCharacter(words[0], words[1], ReadNext());
  } else if (action == "RemoveCharacter") {
    TextView->RemoveCharacter(step.Params, ReadNext());
  } else if (action == "Fadeout" || action == "Fadein") {
    const std::optional<float> seconds = SecondsOf(step);
    // The screen is looked up only for a valid number, so a bad step logs one error; a null screen
    // covers both failures.
    ScreenManager* screen = seconds ? Screen(step) : nullptr;
    if (!screen) return false;
    if (action == "Fadeout") screen->FadeOut(*seconds, ReadNext());
    else screen->FadeIn(*seconds, ReadNext());
  } else if (action == "Wait") {
    const std::optional<float> seconds = SecondsOf(step);
    if (!seconds) return false;
    Delay(*seconds, ReadNext());
  } else if (action == "Blackout") {
    return Blackout(step);
  } else if (action == "Flash") {
    engine::log::Warning("TextController: " + StepName(step) + ": Flash has no effect; the script reads on");
    return false;
  } else {
    engine::log::Info("ERROR:TextData:Actionが不正な値です ==>" + action + " (" + StepName(step) + "; skipped)");
    return false;
  }
  return true;
}

bool TextController::Blackout(const TextData& step) {
  ScreenManager* screen = Screen(step);
  if (!screen) return false;
  // The seconds are read once the screen is covered; a bad number uncovers it at once.
  screen->FadeOut(kBlackoutFade, Guard([this, step] {
                    const float covered = SecondsOf(step).value_or(0.f);
                    Delay(covered, Guard([this] {
                            // Looked up again, as the ScreenManager may have gone during the wait.
                            // Without it the script reads on, so that it still ends.
                            if (ScreenManager* screen = ScreenManager::Instance()) {
                              screen->FadeIn(kBlackoutFade, ReadNext());
                              return;
                            }
                            engine::log::Error("TextController: no ScreenManager to uncover the blackout");
                            ReadTextDataList();
                          }));
                  }));
  return true;
}

void TextController::Delay(float seconds, Callback action) {
  if (ActiveUtility* utility = ActiveUtility::Instance()) {
    utility->DelayAction(seconds, std::move(action));
    return;
  }
  engine::log::Error("TextController " + gameObject().Path() + ": no ActiveUtility; a wait of " +
                     std::to_string(seconds) + " s is left out");
  // Runs inside the caller, so a "Wait" step reads on before its Dispatch has returned.
  action();
}

TextController::Callback TextController::Guard(Callback action) {
  return [self = engine::Ref<TextController>(this), serial = serial_, action = std::move(action)] {
    // self is tested first, since the other two checks and the action itself use the controller.
    if (self && self->running_ && self->serial_ == serial) action();
  };
}

TextController::Callback TextController::ReadNext() {
  return Guard([this] { ReadTextDataList(); });
}

void TextController::Finish() {
  // Taken out of the member first, so this callback cannot be called a second time.
  Callback onFinish = std::move(scriptOnFinish_);
  scriptOnFinish_ = nullptr;
  onFinishReadDataList = nullptr;
  // The caller's callback runs while the window is still open; whatever it
  // throws must not keep the interface hidden.
  if (onFinish) {
    try {
      // running_ is still true here, so a script started by the callback is queued and opens only
      // after this window has closed.
      onFinish();
    } catch (const std::exception& e) {
      engine::log::Error("TextController " + gameObject().Path() + ": a script's finish callback failed: " + e.what());
    }
  }
  RemoveGating();
  if (TextView) {
    TextView->Close();
    TextView->ResetTextView();
  }
  running_ = false;
  // A queued script that cannot open (no window) calls back at once; the next one then starts.
  while (!running_ && !queued_.empty()) {
    Script next = std::move(queued_.front());
    queued_.pop_front();
    StartText(std::move(next));
  }
}

void TextController::RemoveGating() {
  // A controller going with the scene takes its entries along.
  GameController* controller = gating_.get();
  if (controller && !controller->gameObject().IsDestroying()) {
    if (inactiveKey_) controller->RemoveInactiveInterfaceViews(*inactiveKey_);
    if (disableKey_) controller->RemoveDisableInterfaceViews(*disableKey_);
  }
  gating_ = nullptr;
  // With the keys emptied, a repeated call removes nothing.
  inactiveKey_.reset();
  disableKey_.reset();
}

void RegisterTextControllerTypes() {
  engine::RegisterComponent<TextController>("TextController", [](auto& t) {
    t.Field("TextView", &TextController::TextView);
    t.Field("InactiveViews", &TextController::InactiveViews);
  });
}

}  // namespace game
