// The item close-up: loads by item id, late loads released, a failed load
// leaving the panel open and closable, taps on the item reaching the rules.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "game/events/EventController.h"
#include "game/scene_events/EventDetector.h"
#include "game/services/ActiveUtility.h"
#include "game/ui/ItemSceneFixture.h"
#include "game/views/BaseView.h"
#include "game/views/GameController.h"
#include "game/views/ViewController.h"

namespace game_test {
namespace {

using Names = std::vector<std::string>;

// Opens, switches and closes the item close-up while its asset loads. Open() shows the panel at
// once and the item's instance arrives some frames later, so the tests step frames by hand to
// place a close, a second open or a destroy before the arrival. Ownership is then checked through
// the instances under the container, the asset system's holder count and the loader's own handle
// list. Later tests cover taps that reach the event rules, the enable switch, and the entry an
// open panel keeps in the game controller while it covers the current room view.
class ItemViewTest : public ItemScene {
 protected:
  ItemViewTest() { Load(); }

  // Looks in the loader's own list, whereas Holders() asks the engine's asset system. A test can
  // use both to see that neither side keeps the item.
  bool LoaderHolds(const std::string& itemId) {
    const auto& held = game::AddressableAssetLoader::Instance().Handles;
    return std::any_of(held.begin(), held.end(), [&](const auto& set) { return set.AssetName == itemId; });
  }
};

TEST_F(ItemViewTest, ALoadArrivingAfterTheCloseUpClosedIsReleasedAtOnce) {
  CloseUp().Open("i1");
  EXPECT_TRUE(CloseUpOpen());
  CloseUp().Close();
  driver.Frames(3);
  EXPECT_FALSE(CloseUpOpen());
  EXPECT_EQ(CloseUps(), Names{});
  EXPECT_EQ(Holders("i1"), 0u);
  EXPECT_FALSE(LoaderHolds("i1"));
}

TEST_F(ItemViewTest, ALoadArrivingAfterAnotherItemWasOpenedIsReleasedAndTheNewItemShown) {
  CloseUp().Open("i1");
  // No frame passes between the two calls, so i1 is still loading when i2 takes its place.
  CloseUp().Open("i2");
  driver.Frames(3);
  EXPECT_EQ(CloseUps(), Names{"CloseUp_i2"});
  EXPECT_EQ(CloseUp().lookItemId, "i2");
  EXPECT_EQ(Holders("i1"), 0u);
  EXPECT_EQ(Holders("i2"), 1u);

  CloseUp().Open("i3");  // switching with a close-up shown
  driver.Frames(3);
  EXPECT_EQ(CloseUps(), Names{"CloseUp_i3"});
  EXPECT_EQ(Holders("i2"), 0u);

  CloseUp().Close();
  driver.Frames(1);
  EXPECT_EQ(CloseUps(), Names{});
  EXPECT_EQ(Holders("i3"), 0u);
}

// Both requests carry the id "i1", so the id alone cannot tell the abandoned load from the wanted
// one. One instance must appear, and a single Close() must bring the holder count to zero.
TEST_F(ItemViewTest, ReopeningTheSameItemWhileItsFirstLoadIsUnderWayShowsItOnceAndReleasesBoth) {
  CloseUp().Open("i1");
  CloseUp().Close();
  CloseUp().Open("i1");
  driver.Frames(3);
  EXPECT_EQ(CloseUps(), Names{"CloseUp_i1"});
  CloseUp().Close();
  driver.Frames(1);
  EXPECT_EQ(Holders("i1"), 0u);
  EXPECT_FALSE(LoaderHolds("i1"));
}

TEST_F(ItemViewTest, ALateLoadIsNeverHeldPastTheFrameItArrives) {
  CloseUp().Open("i1");
  CloseUp().Close();
  // Looks after each frame, since a handle kept for a frame or two and then released would pass a
  // check made at the end.
  for (int frame = 0; frame < 5; ++frame) {
    driver.Frames(1);
    EXPECT_FALSE(LoaderHolds("i1")) << "frame " << frame;
  }
  EXPECT_EQ(Holders("i1"), 0u);
}

TEST_F(ItemViewTest, ALoadArrivingAfterThePanelWasDestroyedIsReleased) {
  // Opened and destroyed within one frame, so the panel is gone when the load arrives.
  driver.world().Post([this] {
    CloseUp().Open("i1");
    engine::Destroy(&driver.Get("Canvas/Panel"));
  });
  driver.Frames(3);
  EXPECT_EQ(driver.Find("Canvas/Panel"), nullptr);
  EXPECT_EQ(Holders("i1"), 0u);
}

TEST_F(ItemViewTest, AFailedLoadLeavesThePanelOpenAndEmptyAndCloseStillWorks) {
  std::vector<std::string> tapped;
  CloseUp().onTapItem = [&](const std::string& id) { tapped.push_back(id); };
  CloseUp().Open("gone");
  driver.Frames(3);
  EXPECT_TRUE(Logged("読み込みに失敗しました:gone"));
  EXPECT_TRUE(CloseUpOpen());
  EXPECT_EQ(CloseUps(), Names{});
  // The panel is open but holds no item, so the tap must not report the id that failed.
  driver.TapObject("Canvas/Panel/ItemButton");
  EXPECT_EQ(tapped, Names{});

  driver.TapObject("Canvas/Panel/CloseButton");
  EXPECT_FALSE(CloseUpOpen());
  EXPECT_EQ(CloseUp().disabledViewsKey, -1);
  EXPECT_EQ(CloseUp().lookItemId, "");
}

TEST_F(ItemViewTest, TappingTheShownItemAsksTheRulesWithTheBarsSelection) {
  driver.world().CreateObject("ActiveUtility")->AddComponent<game::ActiveUtility>();  // times the rule
  Gain({"i1", "i2"});
  // Slot 1 holds i2: the first tap selects it and the second opens it and clears the selection, so
  // the rules are asked about i2 with nothing selected.
  TapSlot(1);
  TapSlot(1);  // opens i2; nothing stays selected
  driver.TapObject("Canvas/Panel/ItemButton");
  // No rule for i2 alone: its description goes to the scene's text controller, which this scene lacks.
  EXPECT_TRUE(Logged("no TextController in the scene to describe the item \"i2\""));
  TapSlot(0);  // i1 used on the shown i2: the rule "i2 i1"
  driver.TapObject("Canvas/Panel/ItemButton");
  // The rule is timed, so it needs several frames before its event counts as done.
  driver.Frames(12);
  EXPECT_TRUE(game::EventController::IsDone("e1"));

  // The earlier tap on i2 logged the same words, which would spoil the check below.
  log.Clear();
  CloseUp().Open("i3");
  CloseUp().TapItem();  // before its close-up arrived: nothing to tap yet
  EXPECT_FALSE(Logged("describe the item"));
}

TEST_F(ItemViewTest, WhileDisabledTheCloseUpNeitherOpensNorClosesNorTakesTaps) {
  // Attached to the view so the test can see SetIsEnable() passed on to the detector.
  auto* detector = driver.Get("Canvas/Panel").AddComponent<game::EventDetector>();
  CloseUp().ItemEventDetector = detector;
  std::vector<std::string> tapped;
  CloseUp().onTapItem = [&](const std::string& id) { tapped.push_back(id); };

  CloseUp().SetIsEnable(false);
  EXPECT_FALSE(detector->IsEnable());
  CloseUp().Open("i1");
  EXPECT_FALSE(CloseUpOpen());

  CloseUp().SetIsEnable(true);
  CloseUp().Open("i1");
  driver.Frames(1);
  // Disabled with i1 already shown, so both the tap and the close are refused because of the
  // switch and not for lack of an item.
  CloseUp().SetIsEnable(false);
  CloseUp().TapItem();
  CloseUp().Close();
  EXPECT_TRUE(CloseUpOpen());
  EXPECT_EQ(tapped, Names{});

  CloseUp().SetIsEnable(true);
  EXPECT_TRUE(detector->IsEnable());
  CloseUp().TapItem();
  // Exactly one id: the tap made while disabled was dropped, not kept for later.
  EXPECT_EQ(tapped, Names{"i1"});
}

TEST_F(ItemViewTest, ACloseUpThatWouldDisableItselfWhenOpenIsAContentErrorWhenItWakes) {
  engine::GameObject* holder = driver.world().CreateObject("Holder");
  // The inactive parent holds back the new view's waking until its flags are set. A panel that
  // disabled its own Item views could not be closed, since Close() does nothing while the view is
  // disabled.
  holder->SetActive(false);
  auto* view = driver.world().CreateObject("Panel", holder)->AddComponent<game::ItemView>();
  view->disabledViewsWhenOpen = game::InterfaceViews::Item | game::InterfaceViews::Event;
  holder->SetActive(true);
  EXPECT_TRUE(Logged("ItemView Holder/Panel: disabledViewsWhenOpen includes Item"));
}

// A room view that notes when something covers it and when it is in front again.
class CoveredView : public game::BaseView {
 public:
  // Must be set before the view is covered or uncovered, as neither method checks for null. Rooms
  // share one list, which keeps the order of calls across different rooms.
  std::vector<std::string>* heard = nullptr;
  void Forward() override { heard->push_back(gameObject().name + " forward"); }
  void Backward() override { heard->push_back(gameObject().name + " backward"); }
};

// The close-up with the main scene's gating and view stack around it.
class ItemViewGatingTest : public ItemViewTest {
 protected:
  ItemViewGatingTest() {
    engine::GameObject* object = driver.world().CreateObject("GameController");
    // Kept inactive until ItemView is assigned, so the controller wakes with its reference in
    // place.
    object->SetActive(false);
    gating = object->AddComponent<game::GameController>();
    gating->ItemView = &CloseUp();
    object->SetActive(true);
    views = driver.world().CreateObject("ViewController")->AddComponent<game::ViewController>();
    views->CurrentView = Room("Room");
  }

  // Creates a room and connects it to the shared list; the caller decides whether it becomes the
  // current view.
  CoveredView* Room(const std::string& name) {
    auto* room = driver.world().CreateObject(name)->AddComponent<CoveredView>();
    room->heard = &heard;
    return room;
  }
  const std::map<std::int32_t, game::InterfaceViews>& Entries() const { return gating->DisableInterfaceViewsDictionary; }

  game::GameController* gating = nullptr;
  game::ViewController* views = nullptr;
  Names heard;
};

TEST_F(ItemViewGatingTest, AnOpenCloseUpHoldsOneEntryAndCoversTheViewCurrentAtEachStep) {
  CloseUp().Open("i1");
  driver.Frames(3);
  CloseUp().Open("i2");  // switching items keeps the one entry
  ASSERT_EQ(Entries().size(), 1u);
  EXPECT_EQ(Entries().begin()->second, game::InterfaceViews::Event);
  driver.TapObject("Canvas/Panel/CloseButton");
  EXPECT_TRUE(Entries().empty());

  // Changing the current view between two openings shows that the close-up covers whichever view
  // is current when it opens, not one remembered from before.
  views->CurrentView = Room("Other");
  CloseUp().Open("gone");  // its load fails
  driver.Frames(3);
  EXPECT_EQ(Entries().size(), 1u);
  driver.TapObject("Canvas/Panel/CloseButton");
  EXPECT_TRUE(Entries().empty());
  // Opening i1 and switching to i2 each send Room a backward, and the one close sends a single
  // forward. Other then gets one of each, even though its item failed to load.
  EXPECT_EQ(heard, (Names{"Room backward", "Room backward", "Room forward", "Other backward", "Other forward"}));
}

TEST_F(ItemViewGatingTest, DestroyingTheOpenPanelRemovesItsEntry) {
  CloseUp().Open("i1");
  driver.Frames(3);
  // Close() is not called here, so the entry has to go with the panel; if it stayed, the Event
  // views would remain disabled with nothing left to free them.
  engine::Destroy(&driver.Get("Canvas/Panel"));
  driver.Frames(1);
  EXPECT_TRUE(Entries().empty());
}

TEST_F(ItemViewGatingTest, ACloseUpOpenedBeforeItWokeNeverDisablesItself) {
  // The panel starts hidden, so its first Open is also its first activation.
  CloseUp().disabledViewsWhenOpen = game::InterfaceViews::All;
  // All contains both Item and Event. The Item flag must be taken out before the entry is made,
  // while Event stays in.
  CloseUp().Open("i1");
  ASSERT_EQ(Entries().size(), 1u);
  EXPECT_FALSE(game::HasFlag(Entries().begin()->second, game::InterfaceViews::Item));
  EXPECT_TRUE(game::HasFlag(Entries().begin()->second, game::InterfaceViews::Event));
  EXPECT_TRUE(Logged("disabledViewsWhenOpen includes Item"));
  // This tap works because Item was left out of the entry; otherwise the panel would be stuck
  // open.
  driver.TapObject("Canvas/Panel/CloseButton");
  EXPECT_FALSE(CloseUpOpen());
  EXPECT_TRUE(Entries().empty());
}

}  // namespace
}  // namespace game_test
