#pragma once
// A scene for the view stack over a content folder of its own: a catalog of
// small view templates (room walls, close-ups with and without their
// animation end events, a view template that is broken), a GameManager for
// the input blockers, the timing utility, an effect layer and the
// ViewController with its container. Background work runs in lockstep.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AddressableAssets.h"
#include "engine/core/BackgroundWorker.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "game/views/ViewController.h"
#include "support/TempFolder.h"

namespace game_test {

// One room wall as a template: root `name` with a DefaultView.
std::string RoomTemplate(const std::string& name, const std::string& left, const std::string& right,
                         const std::string& back, const std::string& closeUpKey = "");
// A close-up as a template, root object `objectName`; `states` is the
// Animator's state list ("" for no Animator).
std::string CloseUpTemplate(const std::string& objectName, const std::string& states);
// Open and close states of `length` seconds; the end events call `objectName`'s finish methods when `withEvents`.
std::string CloseUpStates(const std::string& objectName, float length, bool withEvents);

class ViewWorld : public ::testing::Test {
 protected:
  ViewWorld();
  ~ViewWorld() override;

  void Step(int frames = 1);
  std::optional<int> StepUntil(const std::function<bool()>& done, int limit = 600);
  // Opens `name` and steps until no open runs and no input blocker is held.
  void OpenAndSettle(const std::string& name, game::ViewTransitionType type);
  // Steps until no open or close runs and no input blocker is held.
  void Settle();

  bool InputEnabled() const;
  // Whether a logged line contains `part`.
  bool Logged(const std::string& part) const;
  std::vector<std::string> OpenNames() const;
  std::string CurrentName() const;
  // Live views of that name under the container.
  int LiveViews(const std::string& name) const;
  // Loads of that name held by the asset loader for the views.
  int HeldLoads(const std::string& name) const;
  // The live view of that name under the container, or nullptr.
  game::BaseView* ViewNamed(const std::string& name) const;
  void WriteTemplate(const std::string& name, const std::string& json);

  testing_support::TempFolder data;
  testing_support::TempFolder content{false};
  engine::LockstepScope lockstep;
  engine::log::Capture log;
  std::optional<engine::Engine> engine;
  engine::AddressableAssets* assets = nullptr;
  game::ViewController* views = nullptr;
  engine::GameObject* container = nullptr;
};

}  // namespace game_test
