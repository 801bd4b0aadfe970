// The ambient props on the virtual clock: the lamps' blink programme and its
// end with the event "e9016", the television's picture cycle behind its
// event point, and the music switched by events done.

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/events/EventController.h"
#include "game/scene_events/EventPoint.h"
#include "game/scene_events/RoomPropsFixture.h"
#include "game/scene_events/props/Tv.h"

namespace game_test {
namespace {

using nlohmann::json;

// Every time in the lamp programme is a multiple of 0.25 s, so the lamp tests count in quarters: 8
// s is 32 quarters, or 480 frames.
constexpr int kFramesPerQuarter = 15;  // 0.25 s at 60 frames a second

// ---------------------------------------------------------------- lamps

const engine::Color kUnlit{0.2f, 0.2f, 0.2f, 1};
// Lamp i is given colour i. The four differ from each other and from kUnlit, so Watch can tell a
// lamp lit in another lamp's colour from one lit correctly.
const std::array<engine::Color, 4> kLit{{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}}};

json ColorJson(engine::Color c) { return {c.r, c.g, c.b, c.a}; }

class LampsTest : public RoomPropsTest {
 protected:
  // The event starts as not done. A test that wants it done on entry must write the table again
  // before BuildLamps.
  LampsTest() { WriteEvents({{"e9016", false}}); }

  // Lamps with `images` images and `colors` colours; the images under their own root "Panel".
  void BuildLamps(size_t images = 4, size_t colors = 4) {
    // `colors` may be at most 4, the size of kLit. `images` may differ from it, which leaves some
    // lamps without an image or a colour.
    json imagePaths = json::array(), colorList = json::array();
    std::vector<json> panel;
    for (size_t i = 0; i < images; ++i) {
      imagePaths.push_back("Panel/Lamp" + std::to_string(i));
      panel.push_back(Object("Lamp" + std::to_string(i), {{{"type", "Image"}, {"color", ColorJson(kUnlit)}}}));
    }
    for (size_t i = 0; i < colors; ++i) colorList.push_back(ColorJson(kLit[i]));
    // The images hang under a second root and not under "Lamps", so a test can destroy the
    // component's object and still read the images it was driving.
    BuildRoom({}, {Object("Lamps", {{{"type", "Lamps"},
                                      {"Colors", colorList},
                                      {"Images", imagePaths},
                                      {"DefaultColor", ColorJson(kUnlit)}}}),
                   Object("Panel", {}, panel)});
    start = engine::Time::frameCount();  // the lamps started in this frame
  }

  // Looks the image up afresh on each call, so a lamp that was never built gives null and no
  // pointer is kept across a Destroy.
  engine::Image* Lamp(size_t i) {
    engine::GameObject* object = driver.Find("Panel/Lamp" + std::to_string(i));
    return object ? object->GetComponent<engine::Image>() : nullptr;
  }
  // Quarter seconds since the lamps started; -1 between quarters.
  int Quarter() const {
    // Frame 30 after the start gives 2, while frame 31 gives -1. A colour change off the quarter
    // grid is therefore recorded as -1 and fails the comparison with the expected quarters.
    const auto frames = static_cast<int>(engine::Time::frameCount() - start);
    return frames % kFramesPerQuarter == 0 ? frames / kFramesPerQuarter : -1;
  }

  // What happened to the lamps up to `lastQuarter`, one frame at a time: the
  // quarters at which each was lit and unlit, and at which it was hidden.
  struct Observed {
    std::array<std::vector<int>, 4> lit, unlit;
    // -1 means the lamp was not seen going from shown to hidden during this Watch.
    std::array<int, 4> hidden{-1, -1, -1, -1};
  };
  // `lastQuarter` counts from the start of the lamps, not from this call, so a second Watch
  // carries on where the first one ended. The callback runs after the frame's changes have been
  // noted, and first at quarter 1, because a frame is stepped before each check.
  Observed Watch(int lastQuarter, const std::function<void(int)>& atQuarter = {}) {
    Observed seen;
    std::array<engine::Color, 4> before;
    std::array<bool, 4> shown{};
    // The state before the first frame is the baseline; only changes from it are recorded. A lamp
    // that is already hidden here never gets a `hidden` quarter.
    for (size_t i = 0; i < 4; ++i)
      if (Lamp(i)) before[i] = Lamp(i)->color, shown[i] = Lamp(i)->gameObject().activeSelf();
    while (static_cast<int>(engine::Time::frameCount() - start) < lastQuarter * kFramesPerQuarter) {
      driver.Frames(1);
      for (size_t i = 0; i < 4; ++i) {
        if (!Lamp(i)) continue;
        const engine::Color now = Lamp(i)->color;
        // Comparing with the previous frame records a flash once, at its edge, and not on each of
        // the 15 frames it lasts.
        if (!(now == before[i])) {
          EXPECT_TRUE(now == kLit[i] || now == kUnlit) << "lamp " << i;
          (now == kLit[i] ? seen.lit : seen.unlit)[i].push_back(Quarter());
        }
        if (shown[i] && !Lamp(i)->gameObject().activeSelf()) seen.hidden[i] = Quarter();
        before[i] = now;
        shown[i] = Lamp(i)->gameObject().activeSelf();
      }
      if (atQuarter && Quarter() >= 0) atQuarter(Quarter());
    }
    return seen;
  }

  std::uint64_t start = 0;
};

// The quarters at which each lamp lights over its first cycles, from
// 0.5 / 0.75 / 1.25 / 1.75 s, 3 / 8 / 5 / 2 flashes of 0.25 s lit and
// 0.25 s unlit, then 2 s of rest.
const std::array<std::vector<int>, 4> kLitQuarters{{
    {2, 4, 6, 16, 18, 20, 30, 32},
    {3, 5, 7, 9, 11, 13, 15, 17, 27, 29, 31},
    {5, 7, 9, 11, 13, 23, 25, 27, 29, 31},
    {7, 9, 19, 21, 31},
}};

// One moment at which "e9016" is done, with the quarter at which each lamp is then expected to
// disappear.
struct EndCase {
  const char* name;
  int doneAtQuarter;             // -1: never; 0: before the room is entered
  std::array<int, 4> hiddenAt;   // -1: still shown at 8 s
};

class LampsEndTest : public LampsTest, public ::testing::WithParamInterface<EndCase> {};

// The event does not cut a cycle short: a lamp that is already blinking finishes its flashes and
// its rest, and is hidden at the moment its next cycle would light it. A lamp still waiting for
// its first cycle is hidden at that first start.
TEST_P(LampsEndTest, BlinkByTheProgrammeUntilTheirNextCycleAfterTheEvent) {
  const EndCase& c = GetParam();
  // Quarter 0 can't come from the callback, so this case writes the event as done before the lamps
  // are built.
  if (c.doneAtQuarter == 0) WriteEvents({{"e9016", true}});
  BuildLamps();
  Observed seen = Watch(32, [&c](int quarter) {
    if (quarter == c.doneAtQuarter) game::EventController::Done("e9016");
  });
  for (size_t i = 0; i < 4; ++i) {
    // 33 lies just past the watched range, so a lamp that stays shown keeps all its quarters up to
    // 32.
    const int end = c.hiddenAt[i] < 0 ? 33 : c.hiddenAt[i];
    std::vector<int> lit, unlit;
    for (int q : kLitQuarters[i]) {
      if (q < end) lit.push_back(q);
      // Each flash goes dark one quarter after it lights. Lamp 0 lights at 32 and would go dark at
      // 33, after the watch has ended, so that change is not expected.
      if (q + 1 < end && q + 1 <= 32) unlit.push_back(q + 1);
    }
    EXPECT_EQ(seen.lit[i], lit) << "lamp " << i;
    EXPECT_EQ(seen.unlit[i], unlit) << "lamp " << i;
    EXPECT_EQ(seen.hidden[i], c.hiddenAt[i]) << "lamp " << i;
  }
}

// The hiding quarters are the cycle starts in kLitQuarters. With the event at 8, lamp 0 has
// flashed at 2, 4 and 6 and rests until 16, so it goes at 16. With the event at 4, lamps 0 and 1
// have begun and still go at 16 and 27, but lamps 2 and 3 go at their first starts, 5 and 7.
INSTANTIATE_TEST_SUITE_P(Programme, LampsEndTest,
                         ::testing::Values(EndCase{"EventNeverDone", -1, {-1, -1, -1, -1}},
                                           EndCase{"EventDoneWhileAllBlink", 8, {16, 27, 23, 19}},
                                           EndCase{"EventDoneBeforeTwoLampsStarted", 4, {16, 27, 5, 7}},
                                           EndCase{"EventDoneBeforeEntering", 0, {2, 3, 5, 7}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LampsTest, PendingBlinksStopOnceTheLampsAreDestroyed) {
  BuildLamps();
  Watch(4);  // lamp 0 lit, lamp 1 blinking
  engine::Destroy(driver.world().Find("Lamps"));
  driver.Frames(1);
  std::array<engine::Color, 4> frozen;
  for (size_t i = 0; i < 4; ++i) frozen[i] = Lamp(i)->color;
  // With the event done just after quarter 4, living lamps would be hidden at 16, 27, 5 and 7, all
  // within the watch below. Staying shown means no cycle start is still pending.
  game::EventController::Done("e9016");
  Observed seen = Watch(32);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(Lamp(i)->color == frozen[i]) << "lamp " << i;
    EXPECT_EQ(seen.hidden[i], -1) << "lamp " << i;
  }
  // Now the images go as well, and four more seconds run so that a leftover blink would come due
  // with its image destroyed.
  engine::Destroy(driver.world().Find("Panel"));
  driver.Seconds(4);
}

TEST_F(LampsTest, LampsWithoutImageOrColourAreSkipped) {
  // Three images and two colours leave lamp 2 with an image but no colour, and lamp 3 with
  // neither. Both are logged, and lamps 0 and 1 must keep their own timing.
  BuildLamps(3, 2);
  EXPECT_TRUE(Logged("Lamps on Lamps: lamp 2 has no image or no colour"));
  EXPECT_TRUE(Logged("Lamps on Lamps: lamp 3 has no image or no colour"));
  // Two seconds end inside lamp 1's first cycle, so only three of its eight flashes appear.
  Observed seen = Watch(8);
  EXPECT_EQ(seen.lit[0], (std::vector<int>{2, 4, 6}));
  EXPECT_EQ(seen.lit[1], (std::vector<int>{3, 5, 7}));
  EXPECT_TRUE(seen.lit[2].empty());
}

// ---------------------------------------------------------------- television

class TvTest : public RoomPropsTest {
 protected:
  // A television over `pictures` pictures and the point "e5" (done or not).
  void BuildTv(bool pointDone, int pictures = 3, const json& tvEvent = "e5") {
    WriteEvents({{"e5", pointDone}});
    json paths = json::array();
    std::vector<json> screen;
    for (int i = 0; i < pictures; ++i) {
      paths.push_back("Tv/Picture" + std::to_string(i));
      screen.push_back(Object("Picture" + std::to_string(i)));
    }
    BuildRoom({}, {Object("e5", {{{"type", "EventPoint"}, {"PlaySoundOnDone", false}}}),
                   Object("Tv", {{{"type", "Tv"}, {"TvEvent", tvEvent}, {"TvScenes", paths}}}, screen)});
  }
  game::Tv& Tv() { return driver.Get<game::Tv>("Tv"); }
  game::EventPoint& Point() { return driver.Get<game::EventPoint>("e5"); }
  // The point completed, as scene data completes it.
  void CompletePoint() {
    // The event is recorded as done first, so whatever the point's OnDone calls already finds it
    // done.
    game::EventController::Done("e5");
    Point().OnDone();
  }
  // The index of the one picture shown, "off" for none, "several" for more.
  std::string Showing() {
    // The loop stops at the first picture that doesn't exist, so it fits any number of pictures,
    // and none at all gives "off". A second active picture turns the result into "several", which
    // then stays.
    std::string shown = "off";
    for (int i = 0; driver.Find("Tv/Picture" + std::to_string(i)); ++i)
      if (Active("Tv/Picture" + std::to_string(i))) shown = shown == "off" ? std::to_string(i) : "several";
    return shown;
  }
  // What is shown every second over `seconds` seconds, space-separated.
  std::string ShowingEachSecond(int seconds) {
    // The first entry is taken before any frame runs, so the result has `seconds` + 1 entries.
    std::string out = Showing();
    for (int s = 0; s < seconds; ++s) {
      driver.Frames(60);
      out += " " + Showing();
    }
    return out;
  }
};

TEST_F(TvTest, CyclesTwoSecondsAPictureWhileEnabledOnceItsPointIsDone) {
  BuildTv(true);
  EXPECT_EQ(ShowingEachSecond(7), "0 0 1 1 2 2 0 0");
  Tv().SetEnabled(false);  // leaving the room
  EXPECT_EQ(Showing(), "off");
  // Five seconds pass while disabled. Had the cycle kept running, 12 s in it would be back at
  // picture 0; instead it goes on with picture 1, the one after the picture it was showing, for a
  // full two seconds.
  driver.Frames(300);
  Tv().SetEnabled(true);  // entering it again: on where it stopped
  EXPECT_EQ(ShowingEachSecond(2), "1 1 2");
}

TEST_F(TvTest, StaysOffUntilItsPointIsCompletedAndStartsOnlyOnce) {
  BuildTv(false);
  EXPECT_EQ(ShowingEachSecond(3), "off off off off");
  CompletePoint();
  // The point has already started the cycle, so this call and the second completion must neither
  // restart it nor run another beside it, which would skip pictures or show "several".
  Tv().StartTvEvent();
  CompletePoint();
  EXPECT_EQ(ShowingEachSecond(6), "0 0 1 1 2 2 0");
}

TEST_F(TvTest, DestroyedTelevisionLeavesNoHandlerOnItsPoint) {
  BuildTv(false);
  ASSERT_EQ(Point().onDone.listeners.Count(), 1u);
  engine::Destroy(driver.world().Find("Tv"));
  driver.Frames(1);
  EXPECT_EQ(Point().onDone.listeners.Count(), 0u);
  CompletePoint();
  // 130 frames is just over the two seconds a picture lasts, so a cycle started by mistake would
  // reach its first switch.
  driver.Frames(130);
}

TEST_F(TvTest, WithoutPicturesItDoesNothing) {
  BuildTv(true, 0);
  Tv().StartTvEvent();
  // Long enough for a switch to come due, which with an empty list has no picture to go to.
  driver.Frames(130);
  EXPECT_TRUE(log_.Messages(engine::log::Level::Error).empty());
}

TEST_F(TvTest, UnsetPointIsAContentErrorAndSceneDataCanStillStartIt) {
  // "e5" is done, but with no point set the television can't learn of it and stays off until it is
  // started directly.
  BuildTv(true, 2, nullptr);
  EXPECT_TRUE(Logged("Tv on Tv: TvEvent is not set"));
  EXPECT_EQ(Showing(), "off");
  Tv().StartTvEvent();
  EXPECT_EQ(ShowingEachSecond(2), "0 0 1");
}

// ---------------------------------------------------------------- music

class SoundControllerTest : public RoomPropsTest {
 protected:
  SoundControllerTest() {
    // "e3" has no entry in the controller's list, "e1" has two, and "e2" has one with an empty
    // name.
    WriteEvents({{"e1", false}, {"e2", false}, {"e3", false}});
    BuildRoom({}, {Object("Sound", {{{"type", "SoundController"},
                                     {"SoundConditions",
                                      {{{"Condition", "e1"}, {"Name", "chapter1_room"}},
                                       {{"Condition", "e1"}, {"Name", "chapter2_hall"}},
                                       {{"Condition", "e2"}, {"Name", ""}}}}}})});
  }
  std::vector<engine::RecordedSound> Music() {
    std::vector<engine::RecordedSound> music;
    for (const auto& s : Recorded())
      if (s.source == "SoundManager/BGM") music.push_back(s);
    return music;
  }
};

TEST_F(SoundControllerTest, LastEntryForTheDoneEventPlaysAndAnEmptyNameFadesOut) {
  EXPECT_TRUE(Music().empty()) << "nothing is chosen at the start";
  game::EventController::Done("e3");
  EXPECT_TRUE(Music().empty());
  game::EventController::Done("e1");
  // One recorded sound means that the first "e1" entry, chapter1_room, was passed over and not
  // started and then replaced.
  ASSERT_EQ(Music().size(), 1u);
  EXPECT_EQ(Music()[0].clip, "chapter2_hall");
  EXPECT_TRUE(Music()[0].loop);
  EXPECT_FLOAT_EQ(Music()[0].volume, 0.8f);

  game::EventController::Done("e2");
  // The fade is checked from both sides: still playing after 40 frames (about 0.67 s), and stopped
  // by frame 90 (1.5 s).
  driver.Frames(40);
  EXPECT_TRUE(Music()[0].playing) << "fading";
  driver.Frames(50);
  EXPECT_TRUE(Music()[0].stopped);
}

TEST_F(SoundControllerTest, DestroyedControllerStopsListening) {
  engine::Destroy(driver.world().Find("Sound"));
  driver.Frames(1);
  game::EventController::Done("e1");
  EXPECT_TRUE(Music().empty());
}

}  // namespace
}  // namespace game_test
