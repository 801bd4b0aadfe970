#pragma once
// The base of the scripted puzzles. An event rule with the result "Original"
// hands its event id to the event controller, which announces it; the
// script whose EventId matches runs Trigger(). Running does not mark the
// event done: a script calls Done() when it is solved, so a failed attempt
// reruns when the rule is triggered again.
//
// The helpers below keep a script's waits safe: text callbacks and panel
// answers that arrive after the component is gone are dropped, and an input
// blocker taken for a wait is removed when the wait ends, whether or not the
// component still exists.

#include <functional>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "game/ui/input/InputBase.h"
#include "game/ui/input/InputView.h"

namespace game {

class EventController;

class EventOriginal : public engine::Component {
 public:
  using Step = std::function<void()>;

  std::string EventId;
  // The handler subscribed to EventController.onExecOriginalEvent at start.
  std::function<void(const std::string&)> onExec;

  virtual void Trigger() {}
  virtual void Init() {}
  // Marks EventId done; an id the event table lacks is logged.
  void Done();

  // The wait between a panel's answer and the script's reaction.
  static constexpr float kAnswerDelay = 0.5f;

 protected:
  void Start() override;
  void OnDestroy() override;

  // Shows the text group, then runs `then` unless this component is gone.
  // A scene without a text controller logs it and goes straight on.
  void ShowTextThen(const std::string& groupId, Step then = {});
  // Holds the player input blocker `key` for kAnswerDelay seconds, removes
  // it, then runs `then` unless this component is gone.
  void AfterBlockedWait(const std::string& key, Step then);
  // A content error naming this script's object and event.
  void Report(const std::string& what) const;
  // Opens the panel `which` of the scene's input view with `title`; the
  // answer reaches `answer` only while this component lives. Returns the
  // panel when it opened now (the caller sets it up), nullptr when it was
  // open already or is missing (logged).
  template <class Panel>
  Panel* OpenPanel(engine::Ref<Panel> InputView::*which, const std::string& title, InputBase::AnswerCallback answer);

  // `step` wrapped so that it does nothing once this component is gone.
  template <class... Args>
  std::function<void(Args...)> WhileAlive(std::function<void(Args...)> step);

 private:
  InputView* Panels();
  bool Opens(InputBase* panel, const std::string& title, InputBase::AnswerCallback answer);

  engine::Ref<EventController> controller_;
  engine::ListenerId listener_ = 0;
};

template <class... Args>
std::function<void(Args...)> EventOriginal::WhileAlive(std::function<void(Args...)> step) {
  return [self = engine::Ref<EventOriginal>(this), step = std::move(step)](Args... args) {
    if (self) step(args...);
  };
}

template <class Panel>
Panel* EventOriginal::OpenPanel(engine::Ref<Panel> InputView::*which, const std::string& title, InputBase::AnswerCallback answer) {
  InputView* panels = Panels();
  Panel* panel = panels ? (panels->*which).get() : nullptr;
  return Opens(panel, title, std::move(answer)) ? panel : nullptr;
}

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEventOriginalTypes();

}  // namespace game
