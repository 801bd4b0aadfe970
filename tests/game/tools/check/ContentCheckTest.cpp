/*
 * Runs the content check over throwaway copies of a small content folder and compares the printed
 * report and the return code with exact expectations. CheckFixture builds each copy from the clean
 * fixture plus the files of one variant, points the shared resource store at it, runs the check
 * and hands back a CheckRun. The resource store and the table cache outlive a run, so the helper
 * puts both back before it returns; otherwise one fixture would leak into the next. The tests
 * cover content without findings, a table of broken variants, and warnings that leave the check
 * passing.
 */
#include "game/tools/check/ContentCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/platform/ResourceStore.h"
#include "game/data/CsvCache.h"
#include "support/ShippedFont.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// What one run gave: `code` is the return value of RunContentCheck, 1 once there is an error and 0
// with warnings alone; `output` is the whole report, one line per finding.
struct CheckRun {
  int code = 0;
  std::string output;
};

// The clean fixture with the files of `variant` laid over it, checked.
CheckRun CheckFixture(const std::string& variant) {
  const fs::path fixtures = fs::path(TEST_FIXTURE_DIR) / "check";
  testing_support::TempFolder data;  // no saved tables
  testing_support::TempFolder content(false);
  fs::copy(fixtures / "clean", content.Path(), fs::copy_options::recursive);
  // The glyph findings are about the shipped font, so the copy needs it. It goes in before the
  // variant, whose files therefore win over everything laid down earlier.
  testing_support::AddShippedFont(content.Path());
  // With an empty name, `fixtures / variant` would be the fixtures folder itself, and all the
  // variants would land in the copy as subfolders. overwrite_existing lets a variant replace a
  // clean file; without it fs::copy fails on a file that is already there.
  if (!variant.empty())
    fs::copy(fixtures / variant, content.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // Taken by value before SetRoot changes the shared store, so that Use can put the former one
  // back at the end.
  const engine::ResourceStore resources = engine::ResourceStore::Instance();
  // The store gets the Resources subfolder, but the check below gets the content folder:
  // Scenes/Options.json and Addressables/catalog.json in the expected reports lie beside
  // Resources.
  engine::ResourceStore::SetRoot(content.Path() / "Resources");
  std::ostringstream out;
  CheckRun run;
  run.code = game::check::RunContentCheck(content.Path(), out);
  run.output = out.str();
  // Drops the tables loaded from this copy, so that the next run reads those of its own folder.
  game::CsvCache::ResetForTesting();
  engine::ResourceStore::Use(resources);
  return run;
}

// The baseline for the other tests: as the clean fixture gives no finding, whatever a variant
// reports comes from the files laid over it.
TEST(ContentCheck, CleanContentHasNoFinding) {
  const CheckRun run = CheckFixture("");
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.code, 0);
}

// Each broken fixture gives exactly its findings, at the lines at fault.
TEST(ContentCheck, ReportsEachFindingAtItsLine) {
  const struct {
    const char* variant;
    const char* line;
  } cases[] = {
      {"bad_row",
       "Resources/Data/Hint.csv:4: error: the table loader logs: can't load: e1003,扉\n"
       "Resources/Data/Hint.csv:0: error: the table loader logs: resource Data/Hint: 1 line(s) skipped, their field "
       "count differs from the header's 5\n"},
      {"chapter_number",
       "Resources/Data/Chapter.csv:2: error: chapter c01: Number \"01\" is not a decimal number without leading zeros\n"
       "Resources/Data/Event.csv:2: error: the event \"e1001\" belongs to no chapter (no chapter N with \"e\"+N in it)\n"
       "Resources/Data/Event.csv:3: error: the event \"e1002\" belongs to no chapter (no chapter N with \"e\"+N in it)\n"},
      {"unknown_event",
       "Resources/Data/EventData.csv:3: error: rule r1002: Conditions names the event \"e1003\", which is not in the "
       "Event table\n"},
      {"close_up_event",
       "Resources/Views/Closeup.json:21: error: the close-up \"Closeup\": SquareViewCloseAnimation has no event at its "
       "end\n"},
      {"hint_text",
       "Resources/Data/Hint.csv:2: error: the Hint1Image of \"e1001\" names \"NoPicture\", which is no picture in the "
       "catalog\n"
       "Resources/Data/Hint.csv:3: error: the hint of \"e1002\" lacks Hint1 or Hint2\n"},
      {"missing_item",
       "Resources/Data/EventData.csv:2: error: rule r1001: Param1 names the item \"key02\", which is not in ItemData\n"},
      {"missing_view",
       "Resources/Views/Room.json:9: error: DefaultView.RightViewName names the view \"Hall\", which is not in the "
       "catalog\n"},
      {"missing_glyph",
       "Resources/Data/TextData.csv:3: error: the character \"𩸽\" (U+29E3D) is not in the shipped font: run "
       "tools/make_font.sh to add it\n"},
      {"text_overflow",
       "Resources/Data/TextData.csv:3: error: text t1002 takes 4 lines of 640 px in the dialogue window, at most 3 "
       "fit\n"},
      {"hint_overflow",
       "Resources/Data/Hint.csv:3: error: the Hint2 of \"e1002\" takes 4 lines of 500 px in the hint popup, at most 2 "
       "fit\n"
       "Resources/Data/Hint.csv:3: warning: the Hint2 of \"e1002\" wraps by itself in the hint popup (500 px): break it "
       "with \"\\n\" at a phrase boundary\n"},
      {"hint_picture",
       "Resources/Data/Hint.csv:3: error: the Hint2 of \"e1002\" takes 2 lines of 500 px in the hint popup under its "
       "picture, at most 1 fit\n"
       "Resources/Data/Hint.csv:3: warning: the Hint2 of \"e1002\" wraps by itself in the hint popup (500 px): break it "
       "with \"\\n\" at a phrase boundary\n"},
      {"puzzle_rules",
       "Resources/Views/Safe.json:6: error: object \"Lock\": MistakeGroupId names the text group \"tg9999\", which has "
       "no TextData row\n"
       "Resources/Data/EventData.csv:4: error: rule r1003: EventNames names \"Wheel\", which is no riddle in any view "
       "template\n"
       "Resources/Data/EventData.csv:5: error: rule r1004: no scripted puzzle in any view template has the EventId "
       "\"e1002\"\n"},
      {"settings_toggle", "Scenes/Options.json:6: error: SettingsView.Toggles has no toggle named \"on\"\n"},
      {"sound_key",
       "Resources/Data/EventData.csv:3: error: rule r1002: SoundKey \"bell\" is not in the eachClips of "
       "Resources/Prefabs/SoundManager.json\n"},
      {"portrait",
       "Resources/Data/TextData.csv:3: error: text t1003: AddCharacter names the portrait \"PortraitMio\", which is "
       "not in the catalog\n"
       "Resources/Data/TextData.csv:4: error: text t1004: AddCharacter needs a portrait address and a position\n"},
      {"path_outside",
       "Addressables/catalog.json:6: error: the address \"PortraitYu\" names ../Portraits/PortraitYu.json, a path "
       "that leaves Resources/ (refused at run time)\n"
       "Addressables/catalog.json:5: error: the address \"key01\" names /Items/key01.json, a path that leaves "
       "Resources/ (refused at run time)\n"
       "Resources/Data/ItemData.csv:2: error: item \"key01\" has no close-up template at the catalog address "
       "\"key01\"\n"
       "Resources/Portraits/PortraitYu.json:3: error: object \"PortraitYu\": the sprite "
       "\"../Resources/Sprites/Items/key01\" leaves Resources/ (refused at run time)\n"},
      {"riddle_field",
       "Resources/Views/Lock.json:10: error: Resources/Views/Lock.json: Lock/Dial: EventRiddleSwitchValue.CorectValue: "
       "unknown field\n"},
      {"riddle_answer",
       "Resources/Views/Lock.json:5: error: object \"Dial\": CorrectValue is empty; no combination solves the riddle\n"},
  };
  // EXPECT rather than ASSERT, so that a failing variant doesn't hide the results of those after
  // it.
  for (const auto& c : cases) {
    const CheckRun run = CheckFixture(c.variant);
    EXPECT_EQ(run.output, c.line) << c.variant;
    // The code is no count of findings: path_outside has four and still returns 1.
    EXPECT_EQ(run.code, 1) << c.variant;
  }
}

// A hint that wraps by itself, or whose last line is a fragment, is a
// warning: the check still passes.
TEST(ContentCheck, WarnsOfHintsThatWrapByThemselvesOrEndOnAFragment) {
  const CheckRun run = CheckFixture("hint_wrap");
  EXPECT_EQ(run.output,
            "Resources/Data/Hint.csv:2: warning: the Hint2 of \"e1001\" wraps by itself in the hint popup (500 px): "
            "break it with \"\\n\" at a phrase boundary\n"
            "Resources/Data/Hint.csv:3: warning: the Hint1 of \"e1002\" leaves 2 character(s) on its last line in the "
            "hint popup\n");
  // Two findings and still 0, as both are warnings. In hint_overflow the same wrap warning stands
  // beside an error, and the code is 1.
  EXPECT_EQ(run.code, 0);
}

}  // namespace
