// What a rule that gives and uses up items leaves saved: killed at any of its
// storage steps, a restart holds each item exactly as often as the rules that
// are done gave it; on a full disk the run goes on as it would, and the player
// is told once.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Storage.h"
#include "engine/ui/Text.h"
#include "game/data/EventCsv.h"
#include "game/data/ItemDataCsv.h"
#include "game/events/RuleRunFixture.h"
#include "game/ui/AlertManager.h"
#include "game/ui/ItemController.h"
#include "support/KillAtStorageStep.h"

namespace game_test {
namespace {

using game::EventController;

class RuleProgress : public RuleRunTest {
 protected:
  RuleProgress() {
    WriteEvents({{"e1", false}, {"e2", false}});
    // The tap gives the memo and uses the key up; a detect rule made due by
    // it gives a second memo of its own.
    WriteFullRules({{.id = "r1", .eventId = "e1", .result = "GetItem", .param1 = "memo01", .deleteItems = "key01"},
                    {.id = "r2", .eventId = "e2", .trigger = "DetectEvent", .result = "GetItem", .conditions = "e1",
                     .param1 = "memo01"}});
  }

  // A player holding the key, nothing done.
  void FreshPlayer() {
    for (const auto& entry : std::filesystem::directory_iterator(saved_.Path())) std::filesystem::remove_all(entry.path());
    game::CsvCache::ResetForTesting();
    HoldItems({});
    Inventory().GetItem(game::ItemDataCsv::GetCsv().GetItemById("key01"), false);
  }

  static long Held(const std::string& id) {
    const auto& items = game::ItemCsv::GetCsv().All();
    return std::count_if(items.begin(), items.end(), [&id](const auto& item) { return item->Id() == id; });
  }
};

TEST_F(RuleProgress, AKilledRunNeitherLosesNorDoublesAnItem) {
  FreshPlayer();
  int steps = 0;
  {
    testing_support::KillAtStorageStep count(saved_.Path(), 1000);
    events->ExecEvent("e1");
    StepSeconds(0.5);
    steps = count.Steps();
  }
  ASSERT_TRUE(EventController::IsDone("e2"));
  for (int at = 1; at <= steps; ++at) {
    SCOPED_TRACE("killed at step " + std::to_string(at) + " of " + std::to_string(steps));
    FreshPlayer();
    {
      testing_support::KillAtStorageStep kill(saved_.Path(), at);
      events->ExecEvent("e1");
      StepSeconds(0.5);
      kill.Restore();
    }
    game::CsvCache::ResetForTesting();
    const bool tapDone = EventController::IsDone("e1"), detectDone = EventController::IsDone("e2");
    EXPECT_TRUE(tapDone || !detectDone);
    EXPECT_EQ(Held("key01"), tapDone ? 0 : 1);
    EXPECT_EQ(Held("memo01"), (tapDone ? 1 : 0) + (detectDone ? 1 : 0));
  }
}

TEST_F(RuleProgress, OnAFullDiskTheRunGoesOnAndThePlayerIsToldOnce) {
  UseGameContent();  // the popup's template
  engine.world().Instantiate(*engine::TemplateLibrary::Get("Prefabs/AlertManager"));
  UseTestResources();
  FreshPlayer();
  engine::Storage::SetWriteFaultForTesting([] { throw engine::StorageError("No space left on device"); });
  events->ExecEvent("e1");
  StepSeconds(0.5);
  engine::Storage::SetWriteFaultForTesting(nullptr);
  EXPECT_TRUE(EventController::IsDone("e1"));
  EXPECT_TRUE(EventController::IsDone("e2")) << "the detect rule it made due still ran";
  EXPECT_EQ(ItemTable(), (std::vector<std::string>{"memo01", "memo01"})) << "the key is used up all the same";
  EXPECT_EQ(Inventory().ItemsView->Items.size(), 2u);
  EXPECT_TRUE(Logged("could not save Item and Event (their journal): No space left on device"));
  game::Popup& popup = *game::AlertManager::Instance()->Popup;
  ASSERT_TRUE(popup.gameObject().activeSelf());
  EXPECT_EQ(popup.MessageText->text, "データを保存できませんでした。\n空き容量を確認してください。");
  popup.Close();

  engine::Storage::SetWriteFaultForTesting([] { throw engine::StorageError("No space left on device"); });
  Inventory().DeleteItem("memo01");
  StepSeconds(0.5);
  engine::Storage::SetWriteFaultForTesting(nullptr);
  EXPECT_FALSE(popup.gameObject().activeSelf()) << "once per session";
  Inventory().DeleteItem("memo01");
  game::CsvCache::ResetForTesting();
  EXPECT_TRUE(ItemTable().empty()) << "the next save that works writes everything";
  EXPECT_TRUE(EventController::IsDone("e2"));
}

}  // namespace
}  // namespace game_test
