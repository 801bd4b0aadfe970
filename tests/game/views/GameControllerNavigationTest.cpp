// The navigation buttons wired by GameController to the real view stack:
// each click acts on the view current at that moment, and each view shows
// its own buttons.

#include <gtest/gtest.h>

#include <string>

#include "ViewFixture.h"
#include "engine/ui/Button.h"
#include "game/views/GameController.h"
#include "game/views/OperationView.h"

namespace game_test {
namespace {

class GameControllerNavigationTest : public ViewWorld {
 protected:
  GameControllerNavigationTest() {
    engine::World& world = engine->world();
    operation = world.CreateObject("Operation")->AddComponent<game::OperationView>();
    operation->LeftButton = world.CreateObject("Left", &operation->gameObject())->AddComponent<engine::Button>();
    operation->RightButton = world.CreateObject("Right", &operation->gameObject())->AddComponent<engine::Button>();
    operation->BackButton = world.CreateObject("Back", &operation->gameObject())->AddComponent<engine::Button>();
    engine::GameObject* object = world.CreateObject("GameController");
    object->SetActive(false);
    object->AddComponent<game::GameController>()->OperationView = operation;
    object->SetActive(true);
  }

  // The buttons shown: L(eft), R(ight), B(ack).
  std::string Shown() const {
    std::string s;
    if (operation->LeftButton->gameObject().activeSelf()) s += 'L';
    if (operation->RightButton->gameObject().activeSelf()) s += 'R';
    if (operation->BackButton->gameObject().activeSelf()) s += 'B';
    return s;
  }

  game::OperationView* operation = nullptr;
};

TEST_F(GameControllerNavigationTest, EachClickActsOnTheViewCurrentAtThatMoment) {
  OpenAndSettle("RoomB", game::ViewTransitionType::None);  // left RoomC, right RoomA; every wall shows back
  EXPECT_EQ(Shown(), "LRB");
  operation->ClickRightButton();
  operation->ClickLeftButton();  // RoomA is opening: input is blocked, the click is ignored
  Settle();
  EXPECT_EQ(CurrentName(), "RoomA");  // left RoomB, back RoomC
  EXPECT_EQ(Shown(), "LB");
  operation->ClickBackButton();
  Settle();
  EXPECT_EQ(CurrentName(), "RoomC");
  EXPECT_EQ(Shown(), "LRB");
}

}  // namespace
}  // namespace game_test
