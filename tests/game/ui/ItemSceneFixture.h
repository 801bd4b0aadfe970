#pragma once
// The inventory in a small scene of its own (tests/fixtures/inventory): a bar
// of four slots with page arrows, the close-up panel with its item and close
// buttons, an item controller, an event controller and a game manager, over
// nine items "i1" to "i9" that have icons and close-ups, and "noicon"
// without either. Played through the headless driver, so taps go through
// the buttons' scene-data bindings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/ResourceStore.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Image.h"
#include "game/data/CsvCache.h"
#include "game/data/ItemDataCsv.h"
#include "game/services/AddressableAssetLoader.h"
#include "game/ui/ItemController.h"
#include "game/ui/ItemFrame.h"
#include "game/ui/ItemView.h"
#include "game/ui/ItemsView.h"
#include "support/TempFolder.h"

namespace game_test {

class ItemScene : public ::testing::Test {
 protected:
  ItemScene() {
    engine::log::SetConsoleEnabled(false);
    game::CsvCache::ResetForTesting();
    // The loader lives for the process; handles of an earlier test's engine mean nothing here.
    game::AddressableAssetLoader::Instance().Handles.clear();
  }
  ~ItemScene() override {
    game::CsvCache::ResetForTesting();
    engine::ResourceStore::SetRoot(TEST_CONTENT_DIR "/Resources");
  }

  void Load() { driver.LoadScene("Inventory"); }

  game::ItemController& Controller() { return driver.Get<game::ItemController>("Inventory"); }
  game::ItemsView& Bar() { return driver.Get<game::ItemsView>("Canvas/Bar"); }
  game::ItemView& CloseUp() { return driver.Get<game::ItemView>("Canvas/Panel"); }
  bool CloseUpOpen() { return driver.Get("Canvas/Panel").activeSelf(); }

  void Gain(const std::vector<std::string>& ids, bool openItem = false) {
    for (const auto& id : ids) Controller().GetItem(game::ItemDataCsv::GetCsv().GetItemById(id), openItem);
  }
  // Fresh records "i1" to "i<count>", in order.
  static std::vector<std::shared_ptr<game::Item>> Records(int count) {
    std::vector<std::shared_ptr<game::Item>> items;
    for (int i = 1; i <= count; ++i) items.push_back(std::make_shared<game::Item>("i" + std::to_string(i)));
    return items;
  }
  static std::vector<std::string> Ids(const std::vector<std::shared_ptr<game::Item>>& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item->Id());
    return ids;
  }

  void TapSlot(int slot) { driver.TapObject("Canvas/Bar/Slot" + std::to_string(slot)); }

  // What each slot shows: the item id of its icon, "?" for a shown slot
  // without an icon, "-" for an empty slot.
  std::vector<std::string> Slots() {
    std::vector<std::string> shown;
    for (int s = 0; s < 4; ++s) {
      const engine::Image& icon = *driver.Get<game::ItemFrame>("Canvas/Bar/Slot" + std::to_string(s)).ItemImage;
      std::string path = icon.sprite.path;
      const std::string prefix = "Sprites/Items/", suffix = "_icon";
      if (!icon.enabled()) shown.push_back("-");
      else if (path.empty()) shown.push_back("?");
      else shown.push_back(path.substr(prefix.size(), path.size() - prefix.size() - suffix.size()));
    }
    return shown;
  }
  // The slot whose frame has the selection colour, -1 for none.
  int YellowSlot() {
    int yellow = -1;
    for (int s = 0; s < 4; ++s)
      if (driver.Get<game::ItemFrame>("Canvas/Bar/Slot" + std::to_string(s)).Frame->color == Bar().selectedColor)
        yellow = s;
    return yellow;
  }
  // The names of the close-up instances under the panel's container.
  std::vector<std::string> CloseUps() {
    std::vector<std::string> names;
    for (const auto& child : driver.Get("Canvas/Panel/Container").children())
      if (!child->IsDestroying()) names.push_back(child->name);
    return names;
  }
  size_t Holders(const std::string& itemId) {
    return driver.engine().GetSystem<engine::AddressableAssets>()->HolderCount(itemId);
  }
  bool Logged(const std::string& part) const { return log.Mentions(part); }

  testing_support::TempFolder data;
  engine::log::Capture log;
  engine::testing::Driver driver{TEST_FIXTURE_DIR "/inventory", {.render = false}};
};

}  // namespace game_test
