// The interface gating of the main scene: the two maps of gating entries,
// where only the entry with the largest key counts, the parts they hide or
// disable, the navigation buttons wired to the current view, and the canvas
// size.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/scene_events/EventDetector.h"
#include "game/scenes/GameManager.h"
#include "game/services/GameWorldFixture.h"
#include "game/ui/ItemView.h"
#include "game/ui/ItemsView.h"
#include "game/views/BaseView.h"
#include "game/views/GameController.h"
#include "game/views/MenuView.h"
#include "game/views/OperationView.h"
#include "game/views/ViewController.h"

namespace game_test {
namespace {

using game::GameController;
using game::InterfaceViews;

// Holds one part of each kind and a controller wired to them. Enabled() and Shown() turn the
// parts' state into a short string, so "OLIME" means everything is on and a missing letter names
// the part that is off.
class GameControllerTest : public GameWorld {
 protected:
  // The parts come first because MakeController copies these pointers into the controller.
  GameControllerTest() {
    operation = Make<game::OperationView>("Operation");
    operation->LeftButton = Make<engine::Button>("Left", &operation->gameObject());
    operation->RightButton = Make<engine::Button>("Right", &operation->gameObject());
    operation->BackButton = Make<engine::Button>("Back", &operation->gameObject());
    items = Make<game::ItemsView>("Items");
    item = Make<game::ItemView>("Item");
    menu = Make<game::MenuView>("Menu");
    detector = Make<game::EventDetector>("Detector");
    controller = MakeController(true);
  }

  // A controller woken after its fields are set, as scene data does.
  GameController* MakeController(bool withParts) {
    engine::GameObject* object = engine.world().CreateObject("GameController");
    // Must come before AddComponent, and the object must stay inactive until the last field is
    // set; otherwise the controller could wake with empty fields.
    object->SetActive(false);
    auto* c = object->AddComponent<GameController>();
    if (withParts) {
      c->OperationView = operation;
      c->ItemsView = items;
      c->ItemView = item;
      c->MenuView = menu;
      c->EventDetector = detector;
    }
    object->SetActive(true);
    return c;
  }

  // The parts that react: O(peration), L (item list), I(tem), M(enu), E(vent).
  std::string Enabled() const {
    // The letters are added in a fixed order, so the result can be compared as plain text: without
    // the item list it is "OIME".
    std::string s;
    if (operation->IsEnable()) s += 'O';
    if (items->IsEnable()) s += 'L';
    if (item->IsEnable()) s += 'I';
    if (menu->IsEnable) s += 'M';
    if (detector->IsEnable()) s += 'E';
    return s;
  }
  // The parts shown.
  std::string Shown() const {
    std::string s;
    // The pair type is written out because the parts have different classes and need their common
    // base for one list.
    for (auto [letter, part] : {std::pair<char, engine::Component*>{'O', operation}, {'L', items}, {'I', item}, {'M', menu}, {'E', detector}})
      if (part->gameObject().activeSelf()) s += letter;
    return s;
  }

  game::OperationView* operation = nullptr;
  game::ItemsView* items = nullptr;
  game::ItemView* item = nullptr;
  game::MenuView* menu = nullptr;
  game::EventDetector* detector = nullptr;
  GameController* controller = nullptr;
};

// Each case plays a list of changes on one of the two maps. After each step the parts must follow
// the entry with the largest key alone; entries below it wait and take effect again when it is
// removed.
TEST_F(GameControllerTest, OnlyTheEntryWithTheLargestKeyCountsInEitherMap) {
  struct Add {
    InterfaceViews views;
    // Compared with the value the add call returns, which callers keep for the later removal.
    int key;  // the key it gets
  };
  struct Remove {
    int key;
  };
  // Inside this test the name Step means this struct and hides the fixture's Step() function.
  struct Step {
    std::variant<Add, Remove> change;
    const char* parts;  // enabled parts after a disabling step, shown parts after a hiding step
  };
  struct Case {
    const char* name;
    bool hiding;
    std::vector<Step> steps;
  };
  // In the second case keys 0 and 1 are given and 0 is removed. The largest left is 1, so the next
  // key is 2; once 2 is removed, the next is 2 again. Keys are therefore unique among present
  // entries only, and a key kept after its removal may later belong to someone else.
  const Case cases[] = {
      {"All then Item: only Item counts until it goes",
       false,
       {{Add{InterfaceViews::All, 0}, ""}, {Add{InterfaceViews::Item, 1}, "OLME"}, {Remove{1}, ""}, {Remove{0}, "OLIME"}}},
      {"a new key is one more than the largest present",
       false,
       {{Add{InterfaceViews::Operation, 0}, "LIME"},
        {Add{InterfaceViews::Menu, 1}, "OLIE"},
        {Remove{0}, "OLIE"},
        {Add{InterfaceViews::Event, 2}, "OLIM"},
        {Remove{2}, "OLIE"},
        {Add{InterfaceViews::ItemList | InterfaceViews::Item, 2}, "OME"}}},
      {"keys start again at 0 once the map is empty",
       false,
       {{Add{InterfaceViews::All, 0}, ""}, {Remove{0}, "OLIME"}, {Add{InterfaceViews::Menu, 0}, "OLIE"}}},
      {"a missing key changes nothing", false, {{Add{InterfaceViews::Menu, 0}, "OLIE"}, {Remove{-1}, "OLIE"}, {Remove{5}, "OLIE"}}},
      {"hiding All leaves the item close-up shown",
       true,
       {{Add{InterfaceViews::All, 0}, "I"}, {Add{InterfaceViews::Event, 1}, "OLIM"}, {Remove{1}, "I"}, {Remove{0}, "OLIME"}}},
      {"hiding by a newer entry and a missing key",
       true,
       {{Add{InterfaceViews::Operation | InterfaceViews::Menu, 0}, "LIE"}, {Add{InterfaceViews::None, 1}, "OLIME"}, {Remove{-1}, "OLIME"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A reference to the controller's own map, since the case ends by emptying it directly.
    auto& map = c.hiding ? controller->InactiveInterfaceViewsDictionary : controller->DisableInterfaceViewsDictionary;
    ASSERT_TRUE(map.empty());
    for (size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE("step " + std::to_string(i));
      const Step& step = c.steps[i];
      // get_if gives null when the step holds a Remove, which leads to the other branch.
      if (const Add* add = std::get_if<Add>(&step.change)) {
        EXPECT_EQ(c.hiding ? controller->AddInactiveInterfaceViews(add->views) : controller->AddDisableInterfaceViews(add->views),
                  add->key);
      } else {
        const int key = std::get<Remove>(step.change).key;
        c.hiding ? controller->RemoveInactiveInterfaceViews(key) : controller->RemoveDisableInterfaceViews(key);
      }
      // A hiding step is judged by visibility and a disabling step by the enabled flags, as each
      // map controls one of the two.
      EXPECT_EQ(c.hiding ? Shown() : Enabled(), step.parts);
    }
    // Clearing the map does not touch the parts. Removing the missing key -1 makes the controller
    // apply the empty map, so the next case starts with everything on.
    map.clear();
    c.hiding ? controller->RemoveInactiveInterfaceViews(-1) : controller->RemoveDisableInterfaceViews(-1);
  }
}

TEST_F(GameControllerTest, EmptyMapsLeaveEveryPartShownAndEnabledAndRemovingAMissingKeyRefreshes) {
  EXPECT_EQ(Shown(), "OLIME");
  EXPECT_EQ(Enabled(), "OLIME");
  // Someone else switched parts off: a removal of a key never given puts the maps' state back.
  operation->SetIsEnable(false);
  menu->gameObject().SetActive(false);
  // The key is in neither map, yet the call still applies the map's state, which switches the
  // operation view back on.
  controller->RemoveDisableInterfaceViews(-1);
  controller->RemoveInactiveInterfaceViews(-1);
  EXPECT_EQ(Shown(), "OLIME");
  EXPECT_EQ(Enabled(), "OLIME");
}

TEST_F(GameControllerTest, HidingAndDisablingAreIndependent) {
  // The two maps number their entries separately, so hide and disable may be the same number; each
  // key must go back to the remove call of its own map.
  const int hide = controller->AddInactiveInterfaceViews(InterfaceViews::Event);
  EXPECT_FALSE(detector->gameObject().activeSelf());
  EXPECT_TRUE(detector->IsEnable()) << "hiding does not disable";

  const int disable = controller->AddDisableInterfaceViews(InterfaceViews::Event | InterfaceViews::Operation);
  controller->RemoveInactiveInterfaceViews(hide);
  EXPECT_TRUE(detector->gameObject().activeSelf());
  // The event detector is visible again but its disabling entry remains, so both O and E are
  // missing.
  EXPECT_EQ(Enabled(), "LIM") << "showing again does not enable";
  // Disabling the operation view reaches down to its buttons, which stop being interactable.
  EXPECT_FALSE(operation->LeftButton->interactable);

  controller->RemoveDisableInterfaceViews(disable);
  EXPECT_EQ(Enabled(), "OLIME");
  EXPECT_TRUE(operation->LeftButton->interactable);
}

TEST_F(GameControllerTest, MissingPartsAreSkippedAndEachIsLoggedOnce) {
  // A second controller does not take over while the first lives, so the fixture's one is
  // destroyed, and the step completes that before the bare one wakes.
  engine::Destroy(&controller->gameObject());
  Step();
  GameController* bare = MakeController(false);
  // Two rounds reach the missing parts repeatedly by adding, removing and updating buttons; the
  // count of each message must still be 1.
  for (int i = 0; i < 2; ++i) {
    bare->RemoveDisableInterfaceViews(bare->AddDisableInterfaceViews(InterfaceViews::All));
    bare->RemoveInactiveInterfaceViews(bare->AddInactiveInterfaceViews(InterfaceViews::All));
    bare->UpdateControlButtons(game::ControlButton::Left);
  }
  for (const char* field : {"OperationView", "ItemsView", "ItemView", "MenuView", "EventDetector"}) {
    SCOPED_TRACE(field);
    int count = 0;
    // The whole text is compared, so a message about another field or object does not count.
    for (const std::string& m : log.Messages(engine::log::Level::Error))
      count += m == std::string("GameController on GameController: ") + field + " is not set; it is skipped";
    EXPECT_EQ(count, 1);
  }
}

TEST_F(GameControllerTest, FirstControllerIsTheInstanceUntilItsSceneIsGone) {
  EXPECT_EQ(GameController::Instance(), controller);
  // The newcomer must not replace the instance, neither at once nor after the step.
  MakeController(true);
  Step();
  EXPECT_EQ(GameController::Instance(), controller);
  EXPECT_EQ(engine.world().Roots().back()->name, "GameController") << "the original stays";

  // The swap to an empty scene happens in the following step. The instance must then be null
  // rather than point at the destroyed controller.
  engine.world().ScheduleSceneSwap({});
  Step();
  EXPECT_EQ(GameController::Instance(), nullptr);
}

TEST_F(GameControllerTest, ClearNotificationsReachEverySubscriberInOrder) {
  // Raising the notification without subscribers must simply do nothing.
  controller->ChapterClear();  // nothing subscribed
  std::vector<std::string> heard;
  controller->onChapterClear.Add([&] { heard.push_back("chapter 1"); });
  controller->onChapterClear.Add([&] { heard.push_back("chapter 2"); });
  controller->onGameClear.Add([&] { heard.push_back("game"); });
  controller->ChapterClear();
  controller->GameClear();
  // Subscribers run in the order they were added, and "game" comes only from GameClear(), not from
  // the chapter notification.
  EXPECT_EQ(heard, (std::vector<std::string>{"chapter 1", "chapter 2", "game"}));
}

TEST_F(GameControllerTest, UpdateControlButtonsShowsTheViewsButtons) {
  // The flags combine into the full set: a button not named, here the right one, is hidden and not
  // left as it was.
  controller->UpdateControlButtons(game::ControlButton::Left | game::ControlButton::Back);
  EXPECT_TRUE(operation->LeftButton->gameObject().activeSelf());
  EXPECT_FALSE(operation->RightButton->gameObject().activeSelf());
  EXPECT_TRUE(operation->BackButton->gameObject().activeSelf());
}

TEST_F(GameControllerTest, CanvasSizeIsTheCanvasLaidOutSize) {
  EXPECT_EQ(controller->CanvasSize(), (engine::Vec2{1080, 1920})) << "no canvas";
  engine::GameObject* root = engine.world().CreateObject("Canvas");
  // Anchors from 0 to 1 with no size delta make the rect as large as its parent area, so the size
  // comes from the layout and not from sizeDelta.
  root->rect.anchorMin = {0, 0};
  root->rect.anchorMax = {1, 1};
  root->rect.sizeDelta = {0, 0};
  controller->canvas = root;
  EXPECT_EQ(controller->CanvasSize(), (engine::Vec2{1080, 1920})) << "stretched over the reference canvas";
  engine::GameObject* panel = engine.world().CreateObject("Panel", root);
  panel->rect.sizeDelta = {500, 800};
  controller->canvas = panel;
  EXPECT_EQ(controller->CanvasSize(), (engine::Vec2{500, 800}));
  // A zero size would be useless to callers, so the reference size is returned, as when no canvas
  // is set.
  panel->rect.sizeDelta = {0, 0};
  EXPECT_EQ(controller->CanvasSize(), (engine::Vec2{1080, 1920})) << "no size of its own";
}

// A view that notes the navigation it receives.
class RecordingView : public game::BaseView {
 public:
  // Must be set before the first navigation call, because the overrides use it without a null
  // check.
  std::vector<std::string>* heard = nullptr;
  void MoveLeft() override { heard->push_back(gameObject().name + " left"); }
  void MoveRight() override { heard->push_back(gameObject().name + " right"); }
  void Back() override { heard->push_back(gameObject().name + " back"); }
};

// The buttons look up the current view when clicked, not when wired. That is why changing
// CurrentView between clicks moves the calls from the first view to the second without any new
// wiring.
TEST_F(GameControllerTest, NavigationButtonsActOnTheViewCurrentAtTheClick) {
  operation->ClickLeftButton();  // no view controller: nothing happens
  auto* views = Make<game::ViewController>("ViewController");
  operation->ClickRightButton();  // no current view
  std::vector<std::string> heard;
  auto* first = Make<RecordingView>("First");
  auto* second = Make<RecordingView>("Second");
  // Both views write to one list, so the order across views can be checked too.
  first->heard = second->heard = &heard;

  views->CurrentView = first;
  operation->ClickRightButton();
  views->CurrentView = second;
  operation->ClickLeftButton();
  operation->ClickBackButton();
  // The game manager is created only here, so the clicks before it ran without one. With a blocker
  // added, the last click is ignored and "Second back" appears once.
  Make<game::GameManager>("GameManager")->AddInputBlocker("Test");
  operation->ClickBackButton();
  EXPECT_EQ(heard, (std::vector<std::string>{"First right", "Second left", "Second back"}));
}

}  // namespace
}  // namespace game_test
