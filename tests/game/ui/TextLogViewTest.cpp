// The text log over the main scene: opened from the menu (gated as its
// other buttons), the newest lines at the bottom, scrolled by drag and by
// its buttons within the log, closed back to the room.

#include <string>

#include "engine/ui/Text.h"
#include "game/text/TextController.h"
#include "game/ui/TextLogView.h"
#include "game/ui/input/InputSceneFixture.h"

namespace game_test {
namespace {

class TextLogViewTest : public InputScene {
 protected:
  static constexpr const char* kLog = "Canvas/TextLogView";
  game::TextLogView& Log() { return driver.Get<game::TextLogView>(kLog); }
  void AddLines(int count) {
    for (int i = 0; i < count; ++i) game::TextController::Instance()->Log.Add(i % 2 ? "ミオ" : "", "line" + std::to_string(i));
  }
  std::string Slot(int i) { return driver.Get<engine::Text>(std::string(kLog) + "/Panel/Line" + std::to_string(i)).text; }
  std::string Name(int i) { return driver.Get<engine::Text>(std::string(kLog) + "/Panel/Name" + std::to_string(i)).text; }
  bool LogOpen() { return driver.Get(kLog).activeSelf(); }
};

TEST_F(TextLogViewTest, OpensFromTheMenuWithTheNewestLinesAtTheBottom) {
  game::TextController::Instance()->Log.Clear();  // the scene's opening lines
  AddLines(10);
  driver.TapObject("Canvas/Menu/Log");
  ASSERT_TRUE(LogOpen());
  EXPECT_EQ(Slot(0), "line4");
  EXPECT_EQ(Slot(5), "line9");
  EXPECT_EQ(Name(5), "ミオ");
  EXPECT_EQ(Name(4), "");
  EXPECT_FALSE(driver.Get("Canvas/TextLogView/Panel/Empty").activeSelf());

  struct Step {
    const char* what;
    float dragY;  // a drag on the panel by this much; 0: the button below
    const char* button;
    std::size_t first;
  } steps[] = {
      {"a drag down of two slots shows older lines", 380, nullptr, 2},
      {"beyond the oldest it stops", 2000, nullptr, 0},
      {"the newer button", 0, "Newer", 1},
      {"a drag up shows newer lines, up to the newest", -2000, nullptr, 4},
      {"the older button", 0, "Older", 3},
  };
  for (const Step& s : steps) {
    if (s.button)
      driver.TapObject(std::string(kLog) + "/Panel/" + s.button);
    else
      driver.Drag({300, 900}, {300, 900 + s.dragY}, 20);
    EXPECT_EQ(Log().FirstShown(), s.first) << s.what;
    EXPECT_EQ(Slot(0), "line" + std::to_string(s.first)) << s.what;
  }
  driver.TapObject(std::string(kLog) + "/Panel/Close");
  EXPECT_FALSE(LogOpen());
}

TEST_F(TextLogViewTest, EmptyLogSaysSoAndBlockedInputOpensNothing) {
  game::TextController::Instance()->Log.Clear();
  game::GameManager::Instance()->AddInputBlocker("Test");
  driver.TapObject("Canvas/Menu/Log");
  EXPECT_FALSE(LogOpen());
  game::GameManager::Instance()->RemoveInputBlocker("Test");
  driver.TapObject("Canvas/Menu/Log");
  ASSERT_TRUE(LogOpen());
  EXPECT_TRUE(driver.Get("Canvas/TextLogView/Panel/Empty").activeSelf());
  EXPECT_EQ(Slot(0), "");
}

}  // namespace
}  // namespace game_test
