// The inventory bar and its controller: pages, selection, gains and losses
// saved at once, what the event rules see.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/Button.h"
#include "game/data/ItemCsv.h"
#include "game/scenes/GameManager.h"
#include "game/ui/ItemSceneFixture.h"

namespace game_test {
namespace {

using Shown = std::vector<std::string>;

// Plays the inventory bar together with its controller. Gain() hands items to the controller,
// which adds them to the saved item table and to the bar; the bar shows four at a time, with the
// arrow moving between pages. A tap on a slot selects its item, and a second tap opens the
// close-up and clears the selection. Page and selection live in the bar and are shared by these
// steps, so the tests check them after gains, losses, disabling and blocked input. Reloading the
// scene after a cache reset shows what was really saved.
class ItemsViewTest : public ItemScene {
 protected:
  ItemsViewTest() { Load(); }
};

TEST_F(ItemsViewTest, PagesShowFourItemsEachAndTheNextArrowWrapsAfterTheLastPage) {
  // Each list in pages ends with the view after a wrap. Nine items fill three pages, so its fourth
  // list is page 0 again.
  struct Case {
    int count;
    bool arrow;
    std::vector<Shown> pages;  // page 0, then after each NextPage
  } cases[] = {
      {0, false, {{"-", "-", "-", "-"}, {"-", "-", "-", "-"}}},
      {4, false, {{"i1", "i2", "i3", "i4"}, {"i1", "i2", "i3", "i4"}}},
      {5, true, {{"i1", "i2", "i3", "i4"}, {"i5", "-", "-", "-"}, {"i1", "i2", "i3", "i4"}}},
      {9, true, {{"i1", "i2", "i3", "i4"}, {"i5", "i6", "i7", "i8"}, {"i9", "-", "-", "-"}, {"i1", "i2", "i3", "i4"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // The bar is reused from row to row and the loop below leaves it on whatever page its last
    // NextPage() reached, so each row starts again from page 0.
    Bar().CurrentItemPage = 0;
    Bar().SetItems(Records(c.count));
    EXPECT_EQ(Bar().NextArrowButton->interactable, c.arrow);
    // Going back from the first page stays there; unlike NextPage() it does not wrap.
    Bar().PrevPage();
    EXPECT_EQ(Bar().CurrentItemPage, 0);
    for (size_t p = 0; p < c.pages.size(); ++p) {
      EXPECT_EQ(Slots(), c.pages[p]) << "page step " << p;
      Bar().NextPage();
    }
  }
}

TEST_F(ItemsViewTest, FirstTapSelectsSecondTapOpensTheCloseUpAndClearsTheSelection) {
  Gain({"i1", "i2", "i3"});
  TapSlot(3);  // empty
  EXPECT_EQ(Bar().SelectedItemIndex, -1);
  TapSlot(1);
  EXPECT_EQ(Controller().SelectedItemId(), "i2");
  EXPECT_TRUE(Controller().IsSelected("i2"));
  EXPECT_EQ(YellowSlot(), 1);
  TapSlot(2);
  EXPECT_EQ(Controller().SelectedItemId(), "i3");
  EXPECT_EQ(YellowSlot(), 2);
  EXPECT_FALSE(CloseUpOpen());

  std::vector<int> opened;
  // The original handler is kept and called inside the wrapper, so the test records the index and
  // the close-up still opens.
  auto open = Bar().OnOpenItem;
  Bar().OnOpenItem = [&](int index) {
    opened.push_back(index);
    open(index);
  };
  TapSlot(2);
  EXPECT_EQ(opened, std::vector<int>{2});
  EXPECT_EQ(Bar().SelectedItemIndex, -1);
  EXPECT_EQ(YellowSlot(), -1);
  EXPECT_TRUE(CloseUpOpen());
  EXPECT_EQ(CloseUp().lookItemId, "i3");
  driver.Frames(1);
  EXPECT_EQ(CloseUps(), Shown{"CloseUp_i3"});
}

TEST_F(ItemsViewTest, GainingAFifthItemWithOpenItemShowsItsPageSelectedAndOpensItsCloseUp) {
  Gain({"i1", "i2", "i3", "i4"});
  Gain({"i5"}, true);
  // The fifth item has index 4: 4 / 4 gives page 1 and 4 % 4 gives slot 0, the slot expected to be
  // yellow.
  EXPECT_EQ(Bar().CurrentItemPage, 1);
  EXPECT_EQ(Slots(), (Shown{"i5", "-", "-", "-"}));
  EXPECT_EQ(YellowSlot(), 0);
  EXPECT_EQ(Controller().SelectedItemId(), "i5");
  EXPECT_TRUE(CloseUpOpen());
  driver.Frames(1);
  EXPECT_EQ(CloseUps(), Shown{"CloseUp_i5"});
}

TEST_F(ItemsViewTest, DeletingClearsTheSelectionAndLeavesAnEmptiedLastPage) {
  Gain({"i1", "i2", "i3", "i4", "i5"});
  Bar().NextPage();
  TapSlot(0);
  EXPECT_EQ(Controller().SelectedItemId(), "i5");
  Controller().DeleteItem("i5");
  // i5 was alone on page 1, so deleting it leaves that page empty and the bar must step back to
  // page 0.
  EXPECT_EQ(Bar().CurrentItemPage, 0);
  EXPECT_EQ(Slots(), (Shown{"i1", "i2", "i3", "i4"}));
  EXPECT_FALSE(Bar().NextArrowButton->interactable);

  TapSlot(0);
  Controller().DeleteItem("i9");  // not owned: still clears the selection
  EXPECT_EQ(Bar().SelectedItemIndex, -1);
  EXPECT_EQ(Ids(Bar().Items), (Shown{"i1", "i2", "i3", "i4"}));

  // With nothing owned the page must still be 0, not a page before the first.
  for (const char* id : {"i1", "i2", "i3", "i4"}) Controller().DeleteItem(id);
  EXPECT_EQ(Bar().CurrentItemPage, 0);
  EXPECT_EQ(Slots(), (Shown{"-", "-", "-", "-"}));
}

TEST_F(ItemsViewTest, PossessionCountsEveryOwnedRecordSoDuplicatesCount) {
  // Asking for i1 twice needs two records of it, so owning one is not enough. Owning i1 twice does
  // not stand in for i2 either, though the totals match. Asking for nothing is held even by an
  // empty inventory.
  struct Case {
    std::vector<std::string> owned, asked;
    bool held;
  } cases[] = {
      {{"i1", "i1"}, {"i1", "i2"}, false},
      {{"i1", "i2", "i3"}, {"i1", "i2"}, true},
      {{"i1"}, {"i1", "i1"}, false},
      {{"i2", "i1", "i1"}, {"i1", "i1"}, true},
      {{}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.owned) + " asked " + testing::PrintToString(c.asked));
    // Loops over a copy, because DeleteItem() changes Bar().Items during the loop. The copied
    // pointers also keep each record alive while it is being deleted.
    for (const auto& item : std::vector(Bar().Items)) Controller().DeleteItem(*item);
    Gain(c.owned);
    EXPECT_EQ(Controller().IsPossessionItems(c.asked), c.held);
  }
  // GetItem of an owned item adds a second record, to the table and to the bar.
  Gain({"i1", "i1"});
  // The last row above owned nothing, so these two records are the entire table.
  EXPECT_EQ(Ids(game::ItemCsv::GetCsv().All()), (Shown{"i1", "i1"}));
  EXPECT_EQ(Ids(Bar().Items), (Shown{"i1", "i1"}));
  EXPECT_TRUE(Controller().IsPossessionItem("i1"));
  EXPECT_FALSE(Controller().IsPossessionItem("i2"));
}

TEST_F(ItemsViewTest, GainsAndLossesAreSavedAtOnceAndComeBackAfterARestart) {
  Gain({"i1", "i2", "i3"});
  Controller().DeleteItem("i1");
  // Drops the tables held in memory, so the next read has to come from the save and not from what
  // the test just changed.
  game::CsvCache::ResetForTesting();
  EXPECT_EQ(Ids(game::ItemCsv::GetCsv().All()), (Shown{"i2", "i3"}));
  driver.LoadScene("Inventory");
  EXPECT_EQ(Ids(Bar().Items), (Shown{"i2", "i3"}));
  EXPECT_EQ(Slots(), (Shown{"i2", "i3", "-", "-"}));
}

TEST_F(ItemsViewTest, WhileTheItemListIsDisabledSlotsIgnoreTapsButTheNextArrowWorks) {
  Gain({"i1", "i2", "i3", "i4", "i5"});
  Bar().SetIsEnable(false);
  TapSlot(0);
  EXPECT_EQ(Bar().SelectedItemIndex, -1);
  EXPECT_TRUE(Bar().NextArrowButton->interactable);
  driver.TapObject("Canvas/Bar/Next");
  EXPECT_EQ(Bar().CurrentItemPage, 1);

  Bar().SetIsEnable(true);
  TapSlot(0);
  // Slot 0 means i5 here because the arrow moved the bar to page 1 while the slots were disabled.
  EXPECT_EQ(Controller().SelectedItemId(), "i5");

  Controller().DeleteItem("i5");
  Bar().SetIsEnable(false);
  EXPECT_FALSE(Bar().NextArrowButton->interactable);  // one page only
}

TEST_F(ItemsViewTest, TapsAreIgnoredWhilePlayerInputIsBlocked) {
  Gain({"i1", "i2", "i3", "i4", "i5"});
  // Two taps open the close-up and clear the selection, so a selected index of -1 later proves
  // that the blocked tap on slot 1 had no effect.
  TapSlot(0);
  TapSlot(0);
  ASSERT_TRUE(CloseUpOpen());
  game::GameManager::Instance()->AddInputBlocker("test");
  TapSlot(1);
  driver.TapObject("Canvas/Bar/Next");
  driver.TapObject("Canvas/Panel/CloseButton");
  EXPECT_EQ(Bar().SelectedItemIndex, -1);
  EXPECT_EQ(Bar().CurrentItemPage, 0);
  EXPECT_TRUE(CloseUpOpen());
  game::GameManager::Instance()->RemoveInputBlocker("test");
  // The same tap that was ignored a moment ago now closes the panel, which ties the refusal to the
  // blocker and not to the button.
  driver.TapObject("Canvas/Panel/CloseButton");
  EXPECT_FALSE(CloseUpOpen());
}

TEST_F(ItemsViewTest, TheControllerIsTheScenesUntilTheSceneGoes) {
  EXPECT_EQ(game::ItemController::Instance(), &Controller());
  Gain({"i1"});
  TapSlot(0);
  EXPECT_EQ(game::ItemController::Instance()->SelectedItemId(), "i1");

  // A second controller must not take over Instance(). Its object is gone a frame later, while the
  // first one stays in charge throughout.
  driver.world().CreateObject("Second")->AddComponent<game::ItemController>();
  EXPECT_EQ(game::ItemController::Instance(), &Controller());
  driver.Frames(1);
  EXPECT_EQ(driver.Find("Second"), nullptr);

  driver.LoadScene("Empty");
  EXPECT_EQ(game::ItemController::Instance(), nullptr);
}

TEST_F(ItemsViewTest, ASavedItemMissingFromTheItemDataOrWithoutAnIconIsLoggedAndStillShown) {
  // Written straight into the save, past the controller. The temporary stream closes at the end of
  // this statement, so the file is complete before the scene loads it.
  std::ofstream(data.Path() / "Item") << "Id,Name,State\nghost,幽霊,0\nnoicon,絵のない品,0\ni1,品1,0\n";
  game::CsvCache::ResetForTesting();
  driver.LoadScene("Inventory");
  EXPECT_TRUE(Logged("\"ghost\" is not in the item data"));
  EXPECT_FALSE(Logged("\"noicon\" is not in the item data"));
  EXPECT_TRUE(Logged("item \"noicon\" has no icon (Sprites/Items/noicon_icon)"));
  // Both items without an icon keep their slots, so i1 stays third and slot positions still match
  // the item list.
  EXPECT_EQ(Slots(), (Shown{"?", "?", "i1", "-"}));
  // A slot with no picture can still be tapped and selected.
  TapSlot(0);
  EXPECT_EQ(Controller().SelectedItemId(), "ghost");
}

TEST_F(ItemsViewTest, ABarWithFewerSlotsThanFourIsLoggedAndShowsWhatItHas) {
  // Built while inactive, so that it wakes with its three frames.
  engine::GameObject* holder = driver.world().CreateObject("Holder", &driver.Get("Canvas"));
  holder->SetActive(false);
  auto* bar = driver.world().CreateObject("ShortBar", holder)->AddComponent<game::ItemsView>();
  for (int s = 0; s < 3; ++s) {
    auto* frame = driver.world().CreateObject("Slot", &bar->gameObject())->AddComponent<game::ItemFrame>();
    frame->Frame = frame->gameObject().AddComponent<engine::Image>();
    frame->ItemImage = frame->gameObject().AddComponent<engine::Image>();
    bar->itemFrames.push_back(frame);
  }
  holder->SetActive(true);
  EXPECT_TRUE(Logged("ItemsView Canvas/Holder/ShortBar: buttons has 0 entries"));
  EXPECT_TRUE(Logged("ItemsView Canvas/Holder/ShortBar: itemFrames has 3 entries"));
  bar->SetItems(Records(5));
  // Index 3 is a valid slot of the four on a page even though this bar has no frame for it, so the
  // selection is accepted with nothing to colour.
  bar->SelectItem(3);  // the slot without a frame
  EXPECT_EQ(bar->SelectedItemIndex, 3);
  // Slots run from 0 to 3, so 4 is refused with a log entry and the earlier selection stays.
  bar->SelectItem(4);
  EXPECT_TRUE(Logged("SelectItem(4) names no slot"));
  EXPECT_EQ(bar->SelectedItemIndex, 3);
  bar->NextPage();
  // A page still steps by four items, not by the three frames present: the second page starts with
  // i5, and i4 falls in the slot that has no frame.
  EXPECT_EQ(bar->itemFrames[0]->ItemImage->sprite.path, "Sprites/Items/i5_icon");
}

}  // namespace
}  // namespace game_test
