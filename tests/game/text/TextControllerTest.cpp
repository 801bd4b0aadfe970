// Text scripts through the controller: opening and closing the window,
// gating, the skip button, the action language, the log of shown lines,
// bad steps and scripts started while another runs.

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/text/TextSceneFixture.h"

namespace game_test {
namespace {

// Runs scripts through the text controller in a headless scene and watches the window, the gating
// entries and the callbacks. Run starts a group and clears `finished`, which the script's callback
// sets; the other helpers step frames until the window waits for a tap or the script has called
// back. Tests that pass their own callback to ShowText share the same flag and must clear it
// themselves before using it again. A tap acts at once, so many checks follow it without stepping
// a frame.
class TextControllerTest : public TextScene {
 protected:
  // Starts the group's script; `finished` tells when it has called back.
  void Run(const std::string& group) {
    // Cleared before the start, or the result of an earlier run would end the next wait
    // immediately.
    finished = false;
    Controller().ShowTextByGroupId(group, [this] { finished = true; });
  }
  // Runs the group up to its first wait for a tap.
  void RunToFirstText(const std::string& group) {
    Run(group);
    Until([&] { return Waiting(); });
  }
  // Taps through texts until the script has called back.
  void ReadToTheEnd() {
    // The condition does the tapping itself, once for each stop it meets. `finished` is read after
    // the tap, because the last tap runs the callback before it returns.
    Until([&] {
      if (Waiting()) Tap();
      return finished;
    });
  }
  bool SkipShown() { return Active("Canvas/Window/Skip"); }
  bool NameShown() { return Active("Canvas/Window/NameTab"); }

  bool finished = false;
};

TEST_F(TextControllerTest, ShowTextOpensTheWindowGatesAndClosesAfterTheTap) {
  size_t gatingAtFinish = 0;
  bool openAtFinish = false;
  Controller().ShowText("こんにちは", [&] {
    finished = true;
    gatingAtFinish = GatingEntries();
    openAtFinish = Open();
  });
  EXPECT_TRUE(Open());
  // A text passed in directly offers the skip button at once, while a group does so only when it
  // has been shown before.
  EXPECT_TRUE(SkipShown());
  EXPECT_FALSE(NameShown());
  EXPECT_EQ(GatingEntries(), 2u);
  // The window stays empty for 0.55 s before the first step.
  const int frames = Until([&] { return !Shown().empty(); });
  // 0.55 s at 60 frames a second is 33 frames, and the first character appears in the frame that
  // ends the delay.
  EXPECT_EQ(frames, 33);
  Until([&] { return Waiting(); });
  EXPECT_FALSE(finished);
  Tap();
  EXPECT_TRUE(finished);
  // The caller's callback runs before the window closes and the interface returns.
  EXPECT_TRUE(openAtFinish);
  EXPECT_EQ(gatingAtFinish, 2u);
  EXPECT_FALSE(Open());
  EXPECT_EQ(GatingEntries(), 0u);
  EXPECT_FALSE(Controller().IsRunning());
}

TEST_F(TextControllerTest, SkipButtonOnlyForAGroupShownBeforeInThisScene) {
  // The first run finds no record of the group and the two later ones do. The log compared below
  // still holds the name once after three runs.
  for (bool expected : {false, true, true}) {
    Run("names");
    EXPECT_EQ(SkipShown(), expected);
    ReadToTheEnd();
  }
  EXPECT_EQ(Controller().TextGroupIdLogs, std::vector<std::string>{"names"});
  // The new scene brings a new controller with an empty record, so the group counts as unseen
  // again.
  driver.LoadScene("Text");
  Controller().ShowTextByGroupId("names");
  EXPECT_FALSE(SkipShown());
}

TEST_F(TextControllerTest, SkipButtonReadsTheRestOfTheScriptWithoutTaps) {
  Controller().ShowText(std::vector<std::string>{"一つ目", "二つ目\\n三つ目"}, [&] { finished = true; });
  Until([&] { return Waiting(); });
  driver.TapObject("Canvas/Window/Skip");
  // Also stops if the window waits for a tap again, so a script that skip did not carry to its end
  // fails the next check instead of running into the frame limit.
  Until([&] { return finished || Waiting(); });
  EXPECT_TRUE(finished);
  EXPECT_EQ(GatingEntries(), 0u);
}

TEST_F(TextControllerTest, LogKeepsEveryShownLineWithItsSpeaker) {
  Run("log");
  ReadToTheEnd();
  Controller().ShowText("古い鍵だ。");
  Until([&] { return Waiting(); });
  Tap();
  const auto& entries = Controller().Log.Entries();
  // The text with a line break counts as one entry, stored with a real newline.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].Name + "|" + entries[0].Text, "ミオ|鍵はどこ？\nさがしてみて");
  EXPECT_EQ(entries[1].Name + "|" + entries[1].Text, "|引き出しが開いた。");
  EXPECT_EQ(entries[2].Name + "|" + entries[2].Text, "|古い鍵だ。") << "a plain text has no speaker";
}

TEST_F(TextControllerTest, SetNameStepsTakeNoTime) {
  RunToFirstText("names");
  EXPECT_EQ(Shown(), "こんにちは");
  EXPECT_FALSE(NameShown());  // the empty name hid the tab again
  ReadToTheEnd();

  RunToFirstText("endsWithName");
  Tap();
  EXPECT_TRUE(finished);  // the trailing SetName ends the script in the same pass
}

TEST_F(TextControllerTest, EmptyScriptEndsAfterTheOpeningDelay) {
  // An unknown group runs as a script without steps: the window opens, waits its 33 frames and
  // closes without a tap.
  Run("no such group");
  EXPECT_EQ(Until([&] { return finished; }), 33);
  EXPECT_FALSE(Open());
  EXPECT_EQ(GatingEntries(), 0u);
}

TEST_F(TextControllerTest, BadStepsAreLoggedAndSkipped) {
  RunToFirstText("unknown");
  // Arriving at this text shows that none of the bad steps before it ended the script or held it
  // up.
  EXPECT_EQ(Shown(), "最後");
  EXPECT_TRUE(Logged("ERROR:TextData:Actionが不正な値です ==>Shout"));
  EXPECT_TRUE(Logged("step \"u2\" of group \"unknown\" (Flash \"\"): Flash has no effect"));
  EXPECT_TRUE(Logged("step \"u3\" of group \"unknown\" (AddCharacter \"Face\"): needs an asset name and a position"));
  EXPECT_TRUE(Logged("step \"u4\" of group \"unknown\" (Wait \"0.5s\"): the parameter is not a number"));
  EXPECT_TRUE(Logged("step \"u5\" of group \"unknown\" (Fadeout \"abc\"): the parameter is not a number"));
  // Not finite: such a wait would never end.
  EXPECT_TRUE(Logged("step \"u7\" of group \"unknown\" (Wait \"nan\"): the parameter is not a number"));
  EXPECT_TRUE(Logged("step \"u8\" of group \"unknown\" (Fadein \"inf\"): the parameter is not a number"));
  ReadToTheEnd();
  EXPECT_EQ(GatingEntries(), 0u);
}

TEST_F(TextControllerTest, MissingPortraitReadsOn) {
  RunToFirstText("missing");
  EXPECT_EQ(Shown(), "続き");
  EXPECT_TRUE(Logged("読み込みに失敗しました:Broken"));
  ReadToTheEnd();
}

TEST_F(TextControllerTest, PortraitScriptShowsAndRemovesThePortrait) {
  RunToFirstText("portrait");
  EXPECT_TRUE(Active("Canvas/Window/Left"));
  EXPECT_EQ(driver.Get("Canvas/Window/Left").children().size(), 1u);
  ReadToTheEnd();
  EXPECT_FALSE(Active("Canvas/Window/Left"));
  // Nobody holds the portrait's asset any more once the script has ended.
  EXPECT_EQ(driver.engine().GetSystem<engine::AddressableAssets>()->HolderCount("Face"), 0u);
}

TEST_F(TextControllerTest, BlackoutTakesItsSecondsPlusTwoHalfSecondFades) {
  Run("blackout");
  // Counting starts when the fader appears, which leaves the opening delay out of the measure.
  Until([&] { return Active("Screen/Fade"); });
  const int frames = Until([&] { return finished; });
  // 0.5 s out, 2 s covered, 0.5 s in; each completion lands a frame after its time.
  EXPECT_GE(frames, 180);
  // Three seconds are 180 frames, and three completions of a frame each make 183.
  EXPECT_LE(frames, 183);
  EXPECT_FALSE(Active("Screen/Fade"));
}

TEST_F(TextControllerTest, WaitStepWaitsItsSeconds) {
  Run("wait");
  // Passes the opening delay, so that the count covers the step alone: 90 frames are 1.5 s.
  driver.Seconds(0.55f);
  const int frames = Until([&] { return finished; });
  EXPECT_GE(frames, 90);
  EXPECT_LE(frames, 91);
}

TEST_F(TextControllerTest, ScriptStartedWhileAnotherRunsWaitsForItsFinish) {
  std::vector<std::string> order;
  const auto second = [&] {
    Controller().ShowText("二つ目", [&] {
      order.push_back("second");
      EXPECT_EQ(GatingEntries(), 2u);
    });
  };
  // The second script is started either right after the first or from inside its callback. Both
  // must give the same order, with one window and one pair of gating entries at a time.
  for (bool fromOnFinish : {false, true}) {
    SCOPED_TRACE(fromOnFinish ? "started from onFinish" : "started back to back");
    order.clear();
    Controller().ShowText("一つ目", [&] {
      order.push_back("first");
      if (fromOnFinish) second();
    });
    if (!fromOnFinish) second();
    Until([&] { return Waiting(); });
    EXPECT_EQ(Shown(), "一つ目");
    // Two and not four: a queued script adds no entries while it waits.
    EXPECT_EQ(GatingEntries(), 2u);
    Tap();
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    // The tap that ends the first script also opens the window for the second, so the interface
    // does not come back in between.
    EXPECT_TRUE(Open());  // the second script's window
    EXPECT_EQ(GatingEntries(), 2u);
    Until([&] { return Waiting(); });
    EXPECT_EQ(Shown(), "二つ目");
    Tap();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(Open());
    EXPECT_EQ(GatingEntries(), 0u);
  }
}

TEST_F(TextControllerTest, QueuedScriptsAllCallBackWhenTheWindowGoes) {
  std::vector<std::string> order;
  for (const char* name : {"running", "queued 1", "queued 2"})
    Controller().ShowText(name, [&order, name] { order.push_back(name); });
  // Without the window no script can be read, but callers still wait for their callbacks, so the
  // running script and both queued ones finish in order.
  engine::Destroy(&driver.Get("Canvas/Window"));
  driver.Frames(2);
  EXPECT_EQ(order, (std::vector<std::string>{"running", "queued 1", "queued 2"}));
  EXPECT_FALSE(Controller().IsRunning());
  EXPECT_EQ(GatingEntries(), 0u);
}

TEST_F(TextControllerTest, GatingEntriesAreRemovedExactlyOnceOnEveryPath) {
  // An entry of someone else's, which the scripts must leave alone.
  const std::int32_t foreign = Gating().AddInactiveInterfaceViews(game::InterfaceViews::Menu);

  Controller().ShowText("a", [&] { finished = true; });
  engine::Destroy(&driver.Get("Canvas/Window"));
  Until([&] { return finished; });
  EXPECT_TRUE(Logged("the dialogue window was destroyed during a script"));
  EXPECT_EQ(Gating().InactiveInterfaceViewsDictionary.size(), 1u);
  EXPECT_TRUE(Gating().InactiveInterfaceViewsDictionary.contains(foreign));
  EXPECT_TRUE(Gating().DisableInterfaceViewsDictionary.empty());

  // Loading the scene again gives a new gating controller; the first foreign entry is gone with
  // the old one. The next foreign entry goes into the other dictionary, so both kinds are covered.
  driver.LoadScene("Text");
  const std::int32_t foreignAgain = Gating().AddDisableInterfaceViews(game::InterfaceViews::Item);
  finished = false;
  Controller().ShowText("b", [&] { finished = true; });
  Controller().ShowText("queued", [&] { finished = true; });
  // Here the object with the controller goes and not the window. The gating entries are still
  // removed and the window closes, but neither the running nor the queued script calls back.
  engine::Destroy(&driver.Get("Texts"));
  driver.Seconds(2);  // the pending opening delay comes and goes
  EXPECT_FALSE(finished);
  EXPECT_FALSE(Open());
  EXPECT_TRUE(Gating().InactiveInterfaceViewsDictionary.empty());
  EXPECT_EQ(Gating().DisableInterfaceViewsDictionary.size(), 1u);
  EXPECT_TRUE(Gating().DisableInterfaceViewsDictionary.contains(foreignAgain));
}

}  // namespace
}  // namespace game_test
