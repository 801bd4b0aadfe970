// A chapter entered from the command line: on a folder with no progress
// before it, the chapters before it count as played, as the chapter list
// sets them; saved progress is left as it is.

#include <gtest/gtest.h>

#include <string>

#include "game/data/EventCsv.h"
#include "game/scenes/GameManager.h"
#include "game/services/GameWorldFixture.h"

namespace game_test {
namespace {

class StartChapterTest : public GameWorld {
 protected:
  ~StartChapterTest() override { game::GameManager::SetStartChapter(""); }
  void StartAt(const std::string& chapter) {
    game::GameManager::SetStartChapter(chapter);
    FromTemplate("Prefabs/GameManager");
    Step();
  }
  static bool Done(const char* id) { return game::EventCsv::GetCsv().IsDone(id); }
};

TEST_F(StartChapterTest, FolderWithoutProgressGetsTheEarlierChaptersPlayed) {
  StartAt("3");
  EXPECT_TRUE(Done("e1001"));
  EXPECT_TRUE(Done("e2030"));
  EXPECT_FALSE(Done("e3001"));
  EXPECT_TRUE(Logged("no progress before chapter 3"));
  ASSERT_NE(game::GameManager::Instance()->CurrentChapter, nullptr);
  EXPECT_EQ(game::GameManager::Instance()->CurrentChapter->Number, "3");
}

TEST_F(StartChapterTest, SavedProgressIsLeftAsItIs) {
  game::EventCsv::GetCsv().Done("e2001");
  StartAt("3");
  EXPECT_FALSE(Done("e1001"));
  EXPECT_TRUE(Done("e2001"));
  EXPECT_FALSE(Logged("no progress before"));
}

}  // namespace
}  // namespace game_test
