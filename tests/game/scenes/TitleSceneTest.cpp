// The title and its chapter list as shipped, through taps on the driver:
// continue, the confirmation before a restart of saved progress, the
// progress a chapter start leaves, and the blocker of the list on every path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/data/EventCsv.h"
#include "game/data/ItemCsv.h"
#include "game/data/SettingsCsv.h"
#include "game/scenes/FlowSceneFixture.h"
#include "game/services/ads/SimulatedAdsPlatform.h"
#include "game/ui/AlertManager.h"
#include "game/ui/ChaptersView.h"
#include "game/ui/PopupButton.h"

namespace {

using game_test::kChapters;

// Chapters 1 and 2 done, the rest to come; hints of e1001 and e3001 unlocked.
constexpr const char* kProgress =
    "Id,IsDone,IsOpenHint,IsOpenHint2\n"
    "e1001,True,True,True\n"
    "e1002,True,False,False\n"
    "e2001,True,False,False\n"
    "e3001,False,True,False\n"
    "e4001,False,False,False\n"
    "e9001,False,False,False\n";

// Completed with the position in the list, counted from 1, which is not the chapter number: the
// sixth entry shows chapter 9.
const std::string kEntry = "Canvas/Chapters/Panel/Entry";

// Loads the real title scene and works it through the driver, then reads the results from the
// manager, the popup, the recorded sounds and the saved tables. Tables a test needs are written
// before Title(), so that the scene finds them when it starts.
class TitleSceneTest : public game_test::FlowScene {
 protected:
  // The two frames after the load give the scene's objects time to start before anything is tapped
  // or read.
  void Title() {
    driver.LoadScene("TitleScene");
    driver.Frames(2);
  }
  game::Popup& Popup() { return *game::AlertManager::Instance()->Popup; }
  bool PopupOpen() { return Popup().gameObject().activeSelf(); }
  // The popup's button `i`, in the order given.
  void Answer(size_t i) { Popup().Container->child(i)->GetComponent<game::PopupButton>()->OnClick(); }
  // Deduced from blocked input, so it is also true while the list's popup holds its blocker. Tests
  // that expect a scene load check that the popup is closed first.
  bool Loading() { return !Manager().EnablePlayerInput(); }
  void OpenList() { driver.TapObject("Canvas/Start"); }
  // Searches from the newest sound back, so when old music is still fading out under new music,
  // the new clip is the one returned. Gives "" when no BGM source is playing.
  std::string Music() {
    for (auto it = Sounds().rbegin(); it != Sounds().rend(); ++it)
      if (it->source.find("BGM") != std::string::npos && it->playing) return it->clip;
    return "";
  }
};

// An ads platform that counts its initialisations.
class CountingAds : public game::SimulatedAdsPlatform {
 public:
  // Registers itself for as long as it lives and is taken out again by the destructor, so no
  // pointer to a destroyed platform stays installed. It has to be created before Title() for the
  // first initialisation to be counted.
  CountingAds() { Install(this); }
  ~CountingAds() override { Install(nullptr); }
  void Initialize(std::function<void()> onDone) override {
    ++initialized;
    // Hands over to the simulated platform after counting, so onDone is still dealt with as usual
    // and the title goes on as it would without the counter.
    SimulatedAdsPlatform::Initialize(std::move(onDone));
  }
  int initialized = 0;
};

// Without saved tables there is nothing to continue and nothing to lose, so chapter 1 starts with
// no question asked. The test then waits for the main scene and returns to the title, to see that
// the ads are initialised a second time.
TEST_F(TitleSceneTest, FreshInstallDisablesContinueAndStartsChapterOneWithoutAPopup) {
  CountingAds ads;
  Title();
  EXPECT_FALSE(driver.Get<engine::Button>("Canvas/Continue").interactable);
  EXPECT_EQ(ads.initialized, 1);
  ASSERT_FALSE(Sounds().empty());
  EXPECT_EQ(Music(), "title_scene");
  EXPECT_FLOAT_EQ(Sounds().back().volume, game::SettingsCsv::GetCsv().Settings()->MusicVolume);
  EXPECT_TRUE(Sounds().back().loop);

  driver.TapObject("Canvas/Continue");
  EXPECT_FALSE(Loading()) << "a disabled continue does nothing";
  OpenList();
  driver.TapObject(kEntry + "1");
  EXPECT_FALSE(PopupOpen());
  EXPECT_TRUE(Loading());
  ASSERT_TRUE(Manager().CurrentChapter);
  EXPECT_EQ(Manager().CurrentChapter->Number, "1");
  EXPECT_EQ(Manager().LoadType, game::LoadType::New);
  // The load has to finish before the title is loaded again; otherwise the second start of the
  // title would overlap the scene change still under way.
  Until([&] { return ActiveScene() == "MainScene"; });

  Title();
  EXPECT_EQ(ads.initialized, 2) << "the SDK is initialised at every start of the title";
}

TEST_F(TitleSceneTest, ListShowsEveryChapterWithItsTitleOnceOpenItsLockAndItsClearMark) {
  WriteSaved("Chapter", kChapters);
  Title();
  OpenList();
  ASSERT_TRUE(driver.IsVisible("Canvas/Chapters"));
  struct Row {
    const char* number;
    const char* name;
    bool clear;
  } rows[] = {{"Chap1.", "はじまりの部屋", true}, {"Chap2.", "灯台の書斎", false}, {"Chap3.", "???", false},
              {"Chap4.", "???", false},        {"Chap5.", "???", false},       {"Chap9.", "???", false}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    const std::string entry = kEntry + std::to_string(i + 1);
    SCOPED_TRACE(entry);
    EXPECT_EQ(driver.TextOf(entry + "/Number"), rows[i].number);
    EXPECT_EQ(driver.TextOf(entry + "/Name"), rows[i].name);
    EXPECT_EQ(driver.Get(entry + "/ClearMark").activeSelf(), rows[i].clear);
    // A closed chapter is drawn as locked: dimmed, with its lock mark.
    const bool locked = std::string(rows[i].name) == "???";
    EXPECT_EQ(driver.Get(entry + "/LockMark").activeSelf(), locked);
    EXPECT_EQ(driver.Get<engine::CanvasGroup>(entry).alpha < 1, locked);
  }
  driver.TapObject(kEntry + "3");
  EXPECT_FALSE(Loading()) << "a closed chapter ignores taps";
  EXPECT_FALSE(PopupOpen());
}

// The number of entries is read from the view, so the test holds for any list with fewer than
// eleven. With nine entries, for example, the log must say "chapters but 9 entries" and Entry9
// must show T9.
TEST_F(TitleSceneTest, MoreChaptersThanEntriesListsThoseThereIsRoomForAndLogs) {
  std::string chapters = "Id,Number,Title,Open,Clear\n";
  for (int n = 1; n <= 11; ++n) chapters += "c" + std::to_string(n) + "," + std::to_string(n) + ",T" + std::to_string(n) + ",True,False\n";
  WriteSaved("Chapter", chapters);
  Title();
  OpenList();
  const size_t entries = driver.Get<game::ChaptersView>("Canvas/Chapters").ChapterComponents.size();
  EXPECT_TRUE(Logged("chapters but " + std::to_string(entries) + " entries in ChapterComponents"));
  EXPECT_EQ(driver.TextOf(kEntry + std::to_string(entries) + "/Name"), "T" + std::to_string(entries));
}

// Taps the same chapter twice, first answering cancel and then yes. The second tap also shows that
// cancelling leaves the list usable.
TEST_F(TitleSceneTest, WithProgressARestartIsConfirmedAndCancelChangesNothing) {
  WriteSaved("Chapter", kChapters);
  WriteSaved("Event", kProgress);
  WriteSaved("Item", "Id,Name,State\nkey01,鍵,0\n");
  Title();
  EXPECT_TRUE(driver.Get<engine::Button>("Canvas/Continue").interactable);
  // Taken before the list opens, so that the comparison after cancelling covers the whole stored
  // table and not just chosen rows.
  const std::string events = ReadSaved("Event");
  OpenList();
  driver.TapObject(kEntry + "2");
  ASSERT_TRUE(PopupOpen());
  EXPECT_EQ(Popup().TitleText->text, "灯台の書斎");
  EXPECT_EQ(Popup().MessageText->text, "このチャプターの最初から始めます");
  ASSERT_EQ(Popup().Container->childCount(), 2u);
  EXPECT_EQ(Popup().Container->child(0)->GetComponent<game::PopupButton>()->Text(), "はい");
  EXPECT_EQ(Popup().Container->child(1)->GetComponent<game::PopupButton>()->Text(), "キャンセル");
  EXPECT_FALSE(Manager().EnablePlayerInput()) << "the list's blocker is held while asking";

  // Button 1 is cancel and button 0 is yes, as checked above; Answer depends on that order.
  Answer(1);
  EXPECT_FALSE(PopupOpen());
  EXPECT_TRUE(Manager().EnablePlayerInput());
  EXPECT_EQ(ReadSaved("Event"), events);
  EXPECT_EQ(game::ItemCsv::GetCsv().All().size(), 1u);

  driver.TapObject(kEntry + "2");
  Answer(0);
  EXPECT_FALSE(PopupOpen());
  EXPECT_TRUE(Loading());
  EXPECT_EQ(Manager().CurrentChapter->Number, "2");
  // Starting chapter 2 keeps e1001 done, since it belongs to chapter 1, and keeps its hint flags.
  // e2001 was done and is reset, because the chapter being started counts as not yet played.
  EXPECT_TRUE(SavedHasLine("Event", "e1001,True,True,True"));
  EXPECT_TRUE(SavedHasLine("Event", "e2001,False,False,False"));
  EXPECT_EQ(ReadSaved("Item").find("key01"), std::string::npos);
  Until([&] { return ActiveScene() == "MainScene"; });
}

TEST_F(TitleSceneTest, StartingAChapterMarksExactlyTheEarlierChaptersPlayed) {
  WriteSaved("Chapter", kChapters);
  WriteSaved("Event", kProgress);
  WriteSaved("Item", "Id,Name,State\nkey01,鍵,0\n");
  // The order matters, because each start works on what the one before left: 3 marks chapters 1
  // and 2, 1 has to clear those marks again, and 9 has to set them for everything before it.
  for (int start : {3, 1, 9}) {
    SCOPED_TRACE(start);
    game::Chapter chapter;
    chapter.Number = std::to_string(start);
    game::ChaptersView::SetupChapterData(chapter);
    for (const auto& event : game::EventCsv::GetCsv().All()) {
      bool earlier = false;
      // An event's chapter is read from its id: for a start at 3, ids containing "e1" or "e2"
      // count as earlier, so e2001 is expected done and e3001 not. This works while chapter
      // numbers have one digit.
      for (int n = 1; n < start; ++n) earlier |= event->Id().find("e" + std::to_string(n)) != std::string::npos;
      EXPECT_EQ(event->IsDone, earlier) << event->Id();
    }
    EXPECT_TRUE(game::EventCsv::GetCsv().GetEvent("e1001")->IsOpenHint2) << "hint flags stay";
    EXPECT_TRUE(game::EventCsv::GetCsv().GetEvent("e3001")->IsOpenHint);
    EXPECT_TRUE(game::ItemCsv::GetCsv().All().empty());
    EXPECT_EQ(ReadSaved("Item").find("key01"), std::string::npos);
  }
  EXPECT_TRUE(SavedHasLine("Event", "e4001,True,False,False")) << "saved after the last start, of chapter 9";
}

TEST_F(TitleSceneTest, AnInventoryThatCannotBeWrittenLeavesTheEventsRewritten) {
  WriteSaved("Event", kProgress);
  // Loads the inventory into memory while its path is still free; the directory made next then
  // affects the saving and not this load.
  game::ItemCsv::GetCsv();
  // A directory with the table's name takes the place of the file, so opening it for writing fails
  // on any platform without touching permissions.
  std::filesystem::create_directory(data.Path() / "Item");  // the inventory cannot be written
  game::Chapter first;
  first.Number = "1";
  EXPECT_NO_THROW(game::ChaptersView::SetupChapterData(first));
  EXPECT_TRUE(SavedHasLine("Event", "e1001,False,True,True")) << "progress is rewritten all the same";
  EXPECT_TRUE(game::ItemCsv::GetCsv().All().empty());
  EXPECT_TRUE(Logged("could not save Item"));
}

TEST_F(TitleSceneTest, ContinueEntersTheChapterOfTheFirstEventNotDone) {
  std::string chapters = kChapters;
  const std::string closed = "c04,4,第四の部屋,False";
  // Opens chapter 4 by swapping its flag in the shared table. If that row ever changes, find
  // returns npos and replace throws, so the test fails here instead of running on with the chapter
  // closed.
  chapters.replace(chapters.find(closed), closed.size(), "c04,4,第四の部屋,True");  // chapter 3 cleared
  WriteSaved("Chapter", chapters);
  // Of these rows, e4012 is the first not done, so chapter 4 is expected, although e9001 is open
  // as well.
  WriteSaved("Event",
             "Id,IsDone,IsOpenHint,IsOpenHint2\ne1001,True,False,False\ne2001,True,False,False\ne3001,True,False,False\n"
             "e4012,False,False,False\ne9001,False,False,False\n");
  Title();
  driver.TapObject("Canvas/Continue");
  EXPECT_TRUE(Loading());
  ASSERT_TRUE(Manager().CurrentChapter);
  EXPECT_EQ(Manager().CurrentChapter->Number, "4");
  EXPECT_EQ(Manager().LoadType, game::LoadType::Continue);
  EXPECT_TRUE(Logged("4:第四の部屋"));
  driver.TapObject("Canvas/Start");
  EXPECT_FALSE(driver.IsVisible("Canvas/Chapters")) << "the title's buttons stay off once continue has left";
}

// Every event of the game's own table, done (rows of a saved table).
std::string AllBuiltInEventsDone() {
  // Reads the shipped table and keeps the text before the first comma of each line, its id, so
  // "e1001,..." becomes "e1001,True,False,False". Events added to the game later are covered
  // without changing the test.
  std::ifstream in(TEST_CONTENT_DIR "/Resources/Data/Event.csv");
  std::string line, rows;
  std::getline(in, line);  // the header
  while (std::getline(in, line))
    if (!line.empty()) rows += line.substr(0, line.find(',')) + ",True,False,False\n";
  return rows;
}

TEST_F(TitleSceneTest, ContinueWithNothingToEnterOpensTheChapterList) {
  const std::pair<const char*, const char*> cases[] = {
      {"every event done", "Id,IsDone,IsOpenHint,IsOpenHint2\n"},
      {"no chapter owns the event", "Id,IsDone,IsOpenHint,IsOpenHint2\ne7001,False,False,False\n"},
      {"the event's chapter is closed", "Id,IsDone,IsOpenHint,IsOpenHint2\ne9001,False,False,False\n"},
  };
  // Each case adds its own row, if it has one, to a table where the built-in events are done.
  // Without those, continue would find some ordinary event still to play and enter its chapter.
  for (const auto& [what, events] : cases) {
    SCOPED_TRACE(what);
    // The cases share one test, so the tables loaded for the previous case have to be forgotten
    // before the new ones are written and the title starts again.
    game::CsvCache::ResetForTesting();
    WriteSaved("Chapter", kChapters);
    WriteSaved("Event", events + AllBuiltInEventsDone());
    Title();
    driver.TapObject("Canvas/Continue");
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(driver.IsVisible("Canvas/Chapters")) << "the player can still choose a chapter";
    EXPECT_EQ(Music(), "title_scene") << "the music goes on";
    EXPECT_TRUE(Logged("the chapter list opens"));
  }
}

TEST_F(TitleSceneTest, LinkButtonsWorkOnlyWhileTheListIsClosed) {
  // The platform is set to Android because the test fills in Android_ReviewUrl and expects that
  // very link to open.
  platform.kind = engine::platform::PlatformKind::Android;
  Title();
  Manager().AppInfo.Android_ReviewUrl = "https://example.com/review";
  OpenList();
  driver.TapObject("Canvas/Review");
  driver.TapObject("Canvas/Share");
  driver.TapObject("Canvas/OtherApps");
  EXPECT_TRUE(platform.openedLinks.empty());
  EXPECT_TRUE(platform.shared.empty());
  driver.TapObject("Canvas/Chapters/Panel/Close");
  EXPECT_FALSE(driver.IsVisible("Canvas/Chapters"));
  driver.TapObject("Canvas/Review");
  // Compares the whole list of opened links, so it also shows that the tap made under the open
  // list was not kept and carried out later.
  EXPECT_EQ(platform.openedLinks, std::vector<std::string>{"https://example.com/review"});
}

TEST_F(TitleSceneTest, TheListsBlockerGoesWithThePopupHoweverItCloses) {
  WriteSaved("Chapter", kChapters);
  WriteSaved("Event", kProgress);
  Title();
  OpenList();
  driver.TapObject(kEntry + "1");
  ASSERT_TRUE(PopupOpen());
  // Closes the popup without pressing either button, so neither answer's handler can be what gives
  // the blocker back.
  game::AlertManager::CloseOpenPopup();  // as when the scene is left under it
  EXPECT_TRUE(Manager().EnablePlayerInput());

  Popup().ShowAlert("", "another question");
  // Calls the entry's handler directly, so it runs whether or not a tap could reach the entry
  // under the open popup. The start must be refused, with no blocker left behind and the other
  // question still showing.
  driver.Get<game::ChaptersViewComponent>(kEntry + "1").OnClick();
  EXPECT_TRUE(Logged("another alert is open; chapter 1 is not started"));
  EXPECT_TRUE(Manager().EnablePlayerInput());
  EXPECT_EQ(Popup().MessageText->text, "another question");
}

// Continue leaves without a title card, so the chapter's music starts while
// the title's fade-out (from full volume: 100 frames) is still running.
TEST_F(TitleSceneTest, TheChaptersMusicOutlivesTheTitlesFadeOut) {
  // Full volume gives the title's fade the longest way to go, so that it is still running when the
  // chapter's music begins.
  WriteSaved("Settings", "Id,SoundEffect,MusicVolume\nsettings,True,1\n");
  WriteSaved("Event", "Id,IsDone,IsOpenHint,IsOpenHint2\ne1001,True,False,False\n");
  Title();
  driver.TapObject("Canvas/Continue");
  // Waits for free input as well as for the scene, so the checks start after the load has let go
  // of its blocker.
  Until([&] { return ActiveScene() == "MainScene" && Manager().EnablePlayerInput(); });
  driver.Seconds(1);
  EXPECT_EQ(Music(), "chapter1_room");
  // The newest sound must have reached full volume; a title fade that wrongly acted on the
  // chapter's music would leave it lower or stopped.
  EXPECT_FLOAT_EQ(Sounds().back().currentVolume, 1.f);
}

}  // namespace
