// The navigation buttons: which are shown, whether they react, and clicks
// bound to them in scene data.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneData.h"
#include "engine/ui/Button.h"
#include "game/scenes/GameManager.h"
#include "game/services/GameWorldFixture.h"
#include "game/views/OperationView.h"

namespace game_test {
namespace {

using game::ControlButton;

// Navigation buttons from scene data, each button's onClick bound to its click operation.
constexpr const char* kScene = R"({ "objects": [
  { "name": "Operation", "components": [ { "type": "OperationView",
      "LeftButton": "Operation/Left", "RightButton": "Operation/Right", "BackButton": "Operation/Back" } ],
    "children": [
      { "name": "Left", "components": [ { "type": "Button",
          "onClick": [ { "target": "Operation", "component": "OperationView", "method": "ClickLeftButton" } ] } ] },
      { "name": "Right", "components": [ { "type": "Button",
          "onClick": [ { "target": "Operation", "component": "OperationView", "method": "ClickRightButton" } ] } ] },
      { "name": "Back", "components": [ { "type": "Button",
          "onClick": [ { "target": "Operation", "component": "OperationView", "method": "ClickBackButton" } ] } ] } ] } ] })";

class OperationViewTest : public GameWorld {
 protected:
  OperationViewTest() {
    auto scene = engine::SceneData::ParseScene(nlohmann::json::parse(kScene), "Operation.json");
    view = engine.world().Adopt(std::move(scene.roots[0]))->GetComponent<game::OperationView>();
    view->OnClickLeftButton = [this] { clicks.push_back("left"); };
    view->OnClickRightButton = [this] { clicks.push_back("right"); };
    view->OnClickBackButton = [this] { clicks.push_back("back"); };
  }

  void ClickAll() {
    for (const auto& button : {view->LeftButton, view->RightButton, view->BackButton}) button->onClick.Invoke();
  }
  // The buttons shown: L(eft), R(ight), B(ack).
  std::string Shown() const {
    std::string s;
    if (view->LeftButton->gameObject().activeSelf()) s += 'L';
    if (view->RightButton->gameObject().activeSelf()) s += 'R';
    if (view->BackButton->gameObject().activeSelf()) s += 'B';
    return s;
  }

  game::OperationView* view = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(OperationViewTest, ButtonsShownAreExactlyTheBitsSet) {
  const std::pair<ControlButton, const char*> cases[] = {
      {ControlButton::Left | ControlButton::Back, "LB"},
      {ControlButton::None, ""},
      {ControlButton::Left | ControlButton::Right | ControlButton::Back, "LRB"},
      {ControlButton::Right, "R"},
  };
  for (const auto& [buttons, shown] : cases) {
    view->SetButtonsActivity(buttons);
    EXPECT_EQ(Shown(), shown);
  }
}

TEST_F(OperationViewTest, ClicksBoundInSceneDataRunTheCallbacksOnlyWhileEnabledAndInputIsFree) {
  ClickAll();
  EXPECT_EQ(clicks, (std::vector<std::string>{"left", "right", "back"}));

  clicks.clear();
  view->SetIsEnable(false);
  for (const auto& button : {view->LeftButton, view->RightButton, view->BackButton}) EXPECT_FALSE(button->interactable);
  ClickAll();
  view->SetIsEnable(true);
  EXPECT_TRUE(view->BackButton->interactable);
  auto* manager = Make<game::GameManager>("GameManager");
  manager->AddInputBlocker("Test");
  ClickAll();
  EXPECT_TRUE(clicks.empty());

  manager->RemoveInputBlocker("Test");
  view->OnClickRightButton = nullptr;
  ClickAll();
  EXPECT_EQ(clicks, (std::vector<std::string>{"left", "back"}));
}

TEST_F(OperationViewTest, MissingButtonsAreSkipped) {
  auto* bare = Make<game::OperationView>("Bare");
  bare->SetIsEnable(false);
  bare->SetButtonsActivity(ControlButton::Left);
  bare->ClickLeftButton();
  EXPECT_FALSE(bare->IsEnable());
}

}  // namespace
}  // namespace game_test
