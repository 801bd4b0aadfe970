#pragma once
// The scene's text scripts: dialogue, narration and item descriptions. A
// script is a list of steps (TextData rows of one group, or plain strings
// each shown as a text); the controller opens the dialogue window, hides and
// disables the interface parts that must not be used meanwhile, reads the
// steps one by one (waiting for each that takes time) and at the end calls
// the caller back, gives the interface back and closes the window.
//
// One script runs at a time: a script started while another runs (also from
// within its onFinish) waits and starts once the running one has finished.
// A bad step (an unknown action, "Flash", "AddCharacter" without a position,
// a number that does not parse) is logged and skipped, so every script ends.
// Completions that arrive after their script ended, or after the controller
// is gone, do nothing; the gating entries are removed exactly once, also when
// the controller or the window is destroyed mid-script.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/TextDataCsv.h"
#include "game/text/TextLog.h"
#include "game/views/InterfaceViews.h"

namespace game {

class GameController;
class TextView;

class TextController : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // The scene's controller; nullptr when none is live.
  static TextController* Instance();

  engine::Ref<game::TextView> TextView;
  // The groups shown in this scene so far, each once, in first-shown order.
  std::vector<std::string> TextGroupIdLogs;
  // Every line shown in this scene, with its speaker, for the text log.
  TextLog Log;
  InterfaceViews InactiveViews =
      InterfaceViews::Operation | InterfaceViews::ItemList | InterfaceViews::Menu | InterfaceViews::Event;
  // The running script's steps and the index of the next one to read.
  std::int32_t CurrentTextDataListIndex = 0;
  TextDataCsv::Records TextDataList;
  // The running script's finish step, called when the reading reaches its end.
  Callback onFinishReadDataList;

  // Plain texts, one "Text" step each, with the skip button shown.
  void ShowText(const std::string& text, Callback onFinish = {});
  void ShowText(const std::vector<std::string>& textList, Callback onFinish = {});
  // The group's steps; the skip button only when the group was shown before in this scene.
  void ShowTextByGroupId(const std::string& groupId, Callback onFinish = {});

  // A script is open (from its start until its finish step has run).
  bool IsRunning() const { return running_; }

  // The delay between opening the window and reading the first step.
  static constexpr float kOpenDelay = 0.55f;
  // The fades of "Blackout" on either side of its covered wait.
  static constexpr float kBlackoutFade = 0.5f;

 protected:
  void Awake() override;
  // Ends a script whose window was destroyed under it.
  void Update() override;
  void OnDestroy() override;

 private:
  struct Script {
    TextDataCsv::Records steps;
    bool skip = false;
    Callback onFinish;
  };

  static TextDataCsv::Records CreateTextDataByTextList(const std::vector<std::string>& textList);
  void StartText(Script script);
  void ReadTextDataList();
  // Starts `step`'s operation with ReadNext() as its completion; false when
  // the step takes no time or was skipped, so the pass reads on.
  bool Dispatch(const TextData& step);
  bool Blackout(const TextData& step);
  // Runs `action` after `seconds` (ActiveUtility), or at once without one.
  void Delay(float seconds, Callback action);
  // The finish step: the caller's callback, then the gating removed and the
  // window closed; then a queued script starts.
  void Finish();
  void RemoveGating();
  // `action` as a completion of the running script: it does nothing once
  // that script has ended or the controller is gone.
  Callback Guard(Callback action);
  // A completion that reads on in the running script.
  Callback ReadNext();

  bool running_ = false;
  // The name the running script set last, for the log.
  std::string speaker_;
  // Counts started scripts; completions compare it to know their script.
  std::uint64_t serial_ = 0;
  Callback scriptOnFinish_;
  std::deque<Script> queued_;
  // The gating entries of the running script and the controller holding them.
  engine::Ref<GameController> gating_;
  std::optional<std::int32_t> inactiveKey_;
  std::optional<std::int32_t> disableKey_;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterTextControllerTypes();

}  // namespace game
