#pragma once
// The scene's text scripts: dialogue, narration and item descriptions. A
// script is a list of steps (TextData rows of one group, or plain strings
// each shown as a text); the controller opens the dialogue window, hides and
// disables the interface parts that must not be used meanwhile, reads the
// steps one by one (waiting for each that takes time) and at the end calls
// the caller back, gives the interface back and closes the window.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/TextDataCsv.h"
#include "game/views/InterfaceViews.h"

namespace game {

class TextView;

class TextController : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // The scene's controller; nullptr when none is live.
  static TextController* Instance();

  engine::Ref<game::TextView> TextView;
  // The groups shown in this scene so far, each once, in first-shown order.
  std::vector<std::string> TextGroupIdLogs;
  InterfaceViews InactiveViews =
      InterfaceViews::Operation | InterfaceViews::ItemList | InterfaceViews::Menu | InterfaceViews::Event;

  void ShowText(const std::string& text, Callback onFinish = {});
  void ShowText(const std::vector<std::string>& textList, Callback onFinish = {});
  void ShowTextByGroupId(const std::string& groupId, Callback onFinish = {});

 protected:
  void Awake() override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterTextControllerTypes();

}  // namespace game
