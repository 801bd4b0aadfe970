// The solvability check over small content folders (tests/fixtures/solve/),
// each checked for the exact report.

#include "game/tools/solve/SolveReport.h"
#include "game/tools/solve/SolveScript.h"

#include <gtest/gtest.h>

#include "game/data/TableTestFixture.h"

namespace game_test {
namespace {

class SolveReportTest : public TableTest {
 protected:
  std::vector<game::solve::SolveResult> SolveFixture(const char* fixture,
                                                     std::vector<game::solve::TouchAreas>* areas = nullptr) {
    const std::filesystem::path content = std::filesystem::path(TEST_FIXTURE_DIR) / "solve" / fixture;
    engine::ResourceStore::SetRoot(content / "Resources");
    game::CsvCache::ResetForTesting();
    return game::solve::SolveContent(content, "", areas);
  }

  // The report of every chapter of the fixture, with the time left out.
  std::string Report(const char* fixture) {
    std::string text;
    for (game::solve::SolveResult result : SolveFixture(fixture)) {
      result.milliseconds = 0;
      text += game::solve::FormatReport(result);
    }
    return text;
  }

  // Searches chapter 1 (events e1001..e1003) over the given rules, with the
  // areas A and B and the riddle Lock in view; the report without the time.
  std::string SolveRules(const std::string& rules, std::vector<std::string> riddles = {"Lock"}) const {
    WriteResource("ItemData", "Id,Name,Text,TextGroupId\na,a,,\nb,b,,\n");
    WriteResource("EventData",
                  "Id,EventId,Trigger,Result,Effect,EventNames,Conditions,Param1,Param2,Param3,DeleteItems,"
                  "DeleteConditions,Sound,SoundKey\n" + rules);
    game::CsvCache::ResetForTesting();
    const game::solve::PlayModel model({"A", "B"}, {}, std::move(riddles));
    const game::solve::ChapterScope scope{"1", {"e1001", "e1002", "e1003"}, {}, ""};
    game::solve::SolveResult result = game::solve::Solve(model, scope);
    result.milliseconds = 0;
    return game::solve::FormatReport(result);
  }
};

TEST_F(SolveReportTest, ReportsEachFixture) {
  struct Case {
    const char* fixture;
    const char* report;
  };
  const Case cases[] = {
      // The box lies in a close-up opened from the room.
      {"solvable",
       "chapter 1: solvable in 2 moves, 3 states explored (0.0 ms)\n"
       "  1. tap Box -> r1\n"
       "  2. tap Door with key -> r2\n"},
      // The same, with the shelf opened by a component listing a plain area.
      {"view_through_component",
       "chapter 1: solvable in 2 moves, 3 states explored (0.0 ms)\n"
       "  1. tap Box -> r1\n"
       "  2. tap Door with key -> r2\n"},
      {"unsolvable",
       "chapter 1: not solvable, 1 states explored (0.0 ms)\n"
       "chapter 1: rules no reachable state runs: r1\n"
       "chapter 1: items no reachable state holds: key\n"
       "chapter 1: events no reachable state has done: e1001\n"},
      // The one key used up on the chest leaves none for the door.
      {"deadend",
       "chapter 1: solvable in 2 moves, 4 states explored (0.0 ms)\n"
       "  1. tap Box -> r1\n"
       "  2. tap Door with key -> r3\n"
       "chapter 1: 1 dead ends, the first after: tap Box -> r1; tap Chest with key -> r2\n"},
      // The attic's view, with a map and a text, is linked from nowhere.
      {"unreachable",
       "chapter 1: solvable in 1 moves, 2 states explored (0.0 ms)\n"
       "  1. tap Door -> r1\n"
       "chapter 1: rules no reachable state runs: r2 r3\n"
       "chapter 1: items no reachable state holds: map\n"
       "chapter 1: events no reachable state has done: e1002 e1003\n"
       "chapter 1: text groups no reachable state shows: tg1\n"},
      // The safe's riddle lies in a view linked from nowhere; the keeper is
      // tapped by the character's key.
      {"riddle",
       "chapter 1: solvable in 2 moves, 4 states explored (0.0 ms)\n"
       "  1. tap OldKeeper -> r4\n"
       "  2. solve riddle Lock -> r1\n"
       "     then r3 on its own\n"
       "chapter 1: rules no reachable state runs: r2\n"
       "chapter 1: events no reachable state has done: e1002\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Report(c.fixture), c.report) << c.fixture;
}

// The room's door needs the key from the box on the shelf, a view away; the
// key sits behind a second item so that its slot is not the first.
TEST_F(SolveReportTest, WritesTheSolutionAsAScriptSkeleton) {
  std::vector<game::solve::TouchAreas> areas;
  const auto results = SolveFixture("script", &areas);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(game::solve::FormatScript(results[0], areas[0]),
            "# chapter 1: skeleton of the shortest solution (walks left to fill in)\n"
            "# 1. tap Door -> r1\n"
            "tap-object Canvas/Views/Room/EventInterfaces/Door\n"
            "#    then r2 on its own\n"
            "# 2. tap Box -> r3\n"
            "# walk to Shelf\n"
            "tap-object Canvas/Views/Shelf/Front/EventInterfaces/Box\n"
            "# 3. tap item key with note -> r4\n"
            "tap-object Canvas/Items/Slot1\n"
            "tap-object Canvas/Items/Slot1\n"
            "tap-object Canvas/Items/Slot0\n"
            "tap-object Canvas/ItemView/Panel/Item\n"
            "# wait for the result, then tap-object Canvas/ItemView/Panel/Close\n"
            "# 4. tap Door with key -> r5\n"
            "# walk to Room\n"
            "tap-object Canvas/Items/Slot1\n"
            "tap-object Canvas/Views/Room/EventInterfaces/Door\n");
}

TEST_F(SolveReportTest, NamesAViewWithoutAddress) {
  Report("unreachable");
  EXPECT_TRUE(log_.Contains("solve: view Cellar has no catalog address"));
}

TEST_F(SolveReportTest, DetectRulesFireOnTheirOwnAfterAMove) {
  const std::string rules =
      "r1,e1001,Riddle,None,None,Lock,,,,,,,False,\n"
      "r2,e1002,DetectEvent,ChapterClear,None,,e1001,,,,,,False,\n";
  EXPECT_EQ(SolveRules(rules),
            "chapter 1: solvable in 1 moves, 2 states explored (0.0 ms)\n"
            "  1. solve riddle Lock -> r1\n"
            "     then r2 on its own\n"
            "chapter 1: events no reachable state has done: e1003\n");
  // A riddle in no reachable view cannot be solved.
  EXPECT_EQ(SolveRules(rules, {}).rfind("chapter 1: not solvable", 0), 0u);
}

TEST_F(SolveReportTest, CombinesItemsAsTheGameMatchesThem) {
  const std::string gainBoth =
      "r1,e1001,Tap,GetItem,None,A,,a,,,,,False,\n"
      "r2,e1002,Tap,GetItem,None,B,,b,,,,,False,\n";
  struct Case {
    const char* clearRule;
    const char* lastMove;  // nullptr: the chapter cannot be cleared
  };
  const Case cases[] = {
      {"r3,e1003,UseItemTwoWay,ChapterClear,None,,,,b a,,,,False,", "tap item a with b -> r3"},
      {"r3,e1003,UseItemOneWay,ChapterClear,None,,,,b a,,,,False,", "tap item b with a -> r3"},
      {"r3,e1003,PossesionItems,ChapterClear,None,A,,,a b,,,,False,", "tap A -> r3"},
      {"r3,e1003,PossesionItems,ChapterClear,None,A,,,a a,,,,False,", nullptr},  // one a only
      {"r3,e1003,UseItem,ChapterClear,None,A,e1009,,a,,,,False,", nullptr},    // e1009 never done
  };
  for (const Case& c : cases) {
    const std::string report = SolveRules(gainBoth + c.clearRule + "\n");
    if (c.lastMove)
      EXPECT_NE(report.find(std::string("3. ") + c.lastMove + "\n"), std::string::npos) << c.clearRule << report;
    else
      EXPECT_EQ(report.rfind("chapter 1: not solvable", 0), 0u) << c.clearRule << report;
  }
}

}  // namespace
}  // namespace game_test
