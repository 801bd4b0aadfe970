// The navigation buttons: which are shown, whether they react, clicks
// bound to them in scene data, and clicks wired by GameController to the
// real view stack.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ViewFixture.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Button.h"
#include "game/scenes/GameManager.h"
#include "game/services/GameWorldFixture.h"
#include "game/views/GameController.h"
#include "game/views/OperationView.h"

namespace game_test {
namespace {

using game::ControlButton;

// The buttons shown: L(eft), R(ight), B(ack).
std::string Shown(const game::OperationView& view) {
  // The letters are appended in a fixed order, so a shown set has exactly one spelling, such as
  // "LB" and never "BL". activeSelf reads the button object's own flag, whatever the state of its
  // parents.
  std::string s;
  if (view.LeftButton->gameObject().activeSelf()) s += 'L';
  if (view.RightButton->gameObject().activeSelf()) s += 'R';
  if (view.BackButton->gameObject().activeSelf()) s += 'B';
  return s;
}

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

// Runs the operation view as scene data builds it. A click travels from the button's onClick
// through the binding in kScene to the view's click operation and from there to a callback, which
// records a word in clicks.
class OperationViewTest : public GameWorld {
 protected:
  OperationViewTest() {
    auto scene = engine::SceneData::ParseScene(nlohmann::json::parse(kScene), "Operation.json");
    // The parsed root is moved into the world, which owns it from here on; view is a plain pointer
    // into that tree and must not be used after the object is destroyed.
    view = engine.world().Adopt(std::move(scene.roots[0]))->GetComponent<game::OperationView>();
    view->OnClickLeftButton = [this] { clicks.push_back("left"); };
    view->OnClickRightButton = [this] { clicks.push_back("right"); };
    view->OnClickBackButton = [this] { clicks.push_back("back"); };
  }

  void ClickAll() {
    // Invokes the events directly, in the order left, right, back, on which the expected lists
    // depend.
    for (const auto& button : {view->LeftButton, view->RightButton, view->BackButton}) button->onClick.Invoke();
  }
  game::OperationView* view = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(OperationViewTest, ButtonsShownAreExactlyTheBitsSet) {
  // The cases run on one view without a reset in between, so they cover hiding as well as showing:
  // "LB" to "" hides two buttons, "" to "LRB" shows three, and "R" then hides the outer two.
  const std::pair<ControlButton, const char*> cases[] = {
      {ControlButton::Left | ControlButton::Back, "LB"},
      {ControlButton::None, ""},
      {ControlButton::Left | ControlButton::Right | ControlButton::Back, "LRB"},
      {ControlButton::Right, "R"},
  };
  for (const auto& [buttons, shown] : cases) {
    view->SetButtonsActivity(buttons);
    EXPECT_EQ(Shown(*view), shown);
  }
}

TEST_F(OperationViewTest, ClicksBoundInSceneDataRunTheCallbacksOnlyWhileEnabledAndInputIsFree) {
  ClickAll();
  EXPECT_EQ(clicks, (std::vector<std::string>{"left", "right", "back"}));

  clicks.clear();
  view->SetIsEnable(false);
  for (const auto& button : {view->LeftButton, view->RightButton, view->BackButton}) EXPECT_FALSE(button->interactable);
  // These clicks arrive while the view is disabled. The check that clicks is empty comes later and
  // covers this round and the one under the input blocker together.
  ClickAll();
  view->SetIsEnable(true);
  EXPECT_TRUE(view->BackButton->interactable);
  auto* manager = Make<game::GameManager>("GameManager");
  // The view is enabled again by now, so the blocker alone has to stop the next round.
  manager->AddInputBlocker("Test");
  ClickAll();
  EXPECT_TRUE(clicks.empty());

  manager->RemoveInputBlocker("Test");
  // An empty callback must be skipped without disturbing the others: the same three clicks now
  // record two words.
  view->OnClickRightButton = nullptr;
  ClickAll();
  EXPECT_EQ(clicks, (std::vector<std::string>{"left", "back"}));
}

TEST_F(OperationViewTest, MissingButtonsAreSkipped) {
  // None of the three button fields is assigned here, so these calls meet null buttons, and the
  // click also has no callback to run. The enabled state is still stored.
  auto* bare = Make<game::OperationView>("Bare");
  bare->SetIsEnable(false);
  bare->SetButtonsActivity(ControlButton::Left);
  bare->ClickLeftButton();
  EXPECT_FALSE(bare->IsEnable());
}

// The buttons wired by GameController over the view stack of ViewWorld.
class NavigationTest : public ViewWorld {
 protected:
  NavigationTest() {
    engine::World& world = engine->world();
    operation = world.CreateObject("Operation")->AddComponent<game::OperationView>();
    operation->LeftButton = world.CreateObject("Left", &operation->gameObject())->AddComponent<engine::Button>();
    operation->RightButton = world.CreateObject("Right", &operation->gameObject())->AddComponent<engine::Button>();
    operation->BackButton = world.CreateObject("Back", &operation->gameObject())->AddComponent<engine::Button>();
    engine::GameObject* object = world.CreateObject("GameController");
    // The object is inactive while the controller is added, so whatever the controller does on
    // activation already finds its OperationView set.
    object->SetActive(false);
    object->AddComponent<game::GameController>()->OperationView = operation;
    object->SetActive(true);
  }

  game::OperationView* operation = nullptr;
};

TEST_F(NavigationTest, EachClickActsOnTheViewCurrentAtThatMoment) {
  OpenAndSettle("RoomB", game::ViewTransitionType::None);  // left RoomC, right RoomA; every wall shows back
  EXPECT_EQ(Shown(*operation), "LRB");
  operation->ClickRightButton();
  operation->ClickLeftButton();  // RoomA is opening: input is blocked, the click is ignored
  Settle();
  // Had the second click been taken, RoomB's left neighbour RoomC would have been opened as well
  // and RoomA would not be the current view.
  EXPECT_EQ(CurrentName(), "RoomA");  // left RoomB, back RoomC
  EXPECT_EQ(Shown(*operation), "LB");
  operation->ClickBackButton();
  Settle();
  EXPECT_EQ(CurrentName(), "RoomC");
  EXPECT_EQ(Shown(*operation), "LRB");
}

}  // namespace
}  // namespace game_test
