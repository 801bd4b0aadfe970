/*
 * Checks the parser for test scripts, which turns each command line into a step with an operation,
 * a line number, numbers and a text. Nothing is run here, so every error shown is one that Parse
 * or Load finds by itself. Errors start with the file name, followed by the line number where a
 * line is at fault.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/testing/Script.h"
#include "support/TempFolder.h"

namespace {

using engine::testing::Script;
using engine::testing::ScriptError;
using Op = engine::testing::ScriptStep::Op;

TEST(Script, ParsesEveryCommandSkippingBlankAndCommentLines) {
  Script script = Script::Parse(
      "# a comment\n"
      "\n"
      "scene Title\n"
      "tap 540 960.5\r\n"
      "  tap-object \"Canvas/Item 1\"\n"
      "press 1 2\n"
      "move 3 4\n"
      "release\n"
      "drag 1 2 3 4\n"
      "drag 1 2 3 4 20\n"
      "drag-object Canvas/Item 300 400\n"
      "wait 0.25\n"
      "frames 10\n"
      "key F1\n"
      "screenshot title-screen\n",
      "s.txt");
  struct Expected {
    Op op;
    int line;
    std::vector<float> numbers;
    std::string text;
  };
  const std::vector<Expected> expected = {
      {Op::Scene, 3, {}, "Title"},
      {Op::Tap, 4, {540, 960.5f}, ""},
      {Op::TapObject, 5, {}, "Canvas/Item 1"},
      {Op::Press, 6, {1, 2}, ""},
      {Op::Move, 7, {3, 4}, ""},
      {Op::Release, 8, {}, ""},
      {Op::Drag, 9, {1, 2, 3, 4}, ""},
      {Op::Drag, 10, {1, 2, 3, 4, 20}, ""},
      {Op::DragObject, 11, {300, 400}, "Canvas/Item"},
      {Op::Wait, 12, {0.25f}, ""},
      {Op::Frames, 13, {10}, ""},
      {Op::Key, 14, {}, "F1"},
      {Op::Screenshot, 15, {}, "title-screen"},
  };
  ASSERT_EQ(script.Steps().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    // Names the command as written when one of the checks below fails, since the index alone says
    // little.
    SCOPED_TRACE(script.Steps()[i].source);
    EXPECT_EQ(script.Steps()[i].op, expected[i].op);
    EXPECT_EQ(script.Steps()[i].line, expected[i].line);
    EXPECT_EQ(script.Steps()[i].numbers, expected[i].numbers);
    EXPECT_EQ(script.Steps()[i].text, expected[i].text);
  }
}

TEST(Script, ABadLineIsReportedWithItsFileAndLineNumber) {
  // The limits belong together: 16666 seconds at 60 frames a second are 999960 frames, just under
  // the 1000000 that frames allows, and one second more would pass it. Numbers such as 3000000000
  // and 1e12 do not fit a 32-bit int, so they must be refused and not wrapped. Key names are
  // checked here too, before a game is started.
  const std::pair<const char*, const char*> cases[] = {
      {"frames 1\n\n# x\ntapp 1 2\n", "s.txt:4: unknown command \"tapp\"; known: scene, tap,"},
      {"tap 540\n", "s.txt:1: wrong number of arguments; usage: tap X Y"},
      {"tap 540 960 3\n", "s.txt:1: wrong number of arguments; usage: tap X Y"},
      {"tap 540 abc\n", "s.txt:1: \"abc\" is not a number; usage: tap X Y"},
      {"tap 540 nan\n", "s.txt:1: \"nan\" is not a number"},
      {"frames 1\nframes 1.5\n", "s.txt:2: frames needs a whole number from 1 to 1000000"},
      {"frames 0\n", "s.txt:1: frames needs a whole number from 1 to 1000000"},
      {"frames 3000000000\n", "s.txt:1: frames needs a whole number from 1 to 1000000"},
      {"drag 1 2 3 4 0\n", "s.txt:1: FRAMES must be a whole number from 1 to 1000000"},
      {"drag-object A 1 2 1e12\n", "s.txt:1: FRAMES must be a whole number from 1 to 1000000"},
      {"wait -1\n", "s.txt:1: wait needs seconds from 0 to 16666"},
      {"wait 100000000\n", "s.txt:1: wait needs seconds from 0 to 16666"},
      {"tree 1\n", "s.txt:1: wrong number of arguments; usage: tree"},
      {"tap 1 2# not a comment\n", "s.txt:1: \"2#\" is not a number"},
      {"key NoSuchKey\n", "s.txt:1: unknown key name \"NoSuchKey\""},
      {"screenshot ../up\n", "s.txt:1: a screenshot name is a file name without folders"},
      {"tap-object\n", "s.txt:1: missing argument; usage: tap-object PATH"},
      {"tap-object Canvas/Item 1\n", "s.txt:1: wrong number of arguments; usage: tap-object PATH (a name with blanks"},
      {"tap-object \"Canvas/Item\n", "s.txt:1: missing closing quote"},
  };
  for (auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    try {
      Script::Parse(text, "s.txt");
      ADD_FAILURE() << "no error";
    } catch (const ScriptError& e) {
      // Compares only the beginning, so a case may leave out the end of a long message, such as
      // the list of known commands.
      EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
    }
  }
}

TEST(Script, TrailingCommentsAndAByteOrderMarkAreSkipped) {
  // A # starts a comment only outside quotes and after a blank or tab. That is why shot#2 stays
  // whole. The three bytes in front are the UTF-8 byte order mark, which would otherwise become
  // part of the first command's name.
  Script script = Script::Parse(
      "\xEF\xBB\xBFwait 1  # one second\n"
      "tap-object \"Canvas/#1 x\" # a quoted # stays in the path\n"
      "screenshot shot#2\t#tab before the comment\n"
      "tree\n"
      "restart # again\n",
      "s.txt");
  ASSERT_EQ(script.Steps().size(), 5u);
  EXPECT_EQ(script.Steps()[0].op, Op::Wait);
  EXPECT_EQ(script.Steps()[0].numbers, std::vector<float>{1});
  EXPECT_EQ(script.Steps()[1].text, "Canvas/#1 x");
  EXPECT_EQ(script.Steps()[2].text, "shot#2");
  EXPECT_EQ(script.Steps()[3].op, Op::Tree);
  EXPECT_EQ(script.Steps()[4].op, Op::Restart);
}

TEST(Script, LoadNamesAFileThatIsMissingAFolderOrEmpty) {
  testing_support::TempFolder folder{false};
  // A script without a single command is an error, as a run that does nothing would look like one
  // that passed.
  std::ofstream(folder.Path() / "empty.txt") << "# only a comment\n\n";
  const std::string dir = folder.Path().string();
  const std::pair<std::string, std::string> cases[] = {
      {"/no/such/script.txt", "/no/such/script.txt: cannot read the script file"},
      {dir, dir + ": is a folder, not a script file"},
      {dir + "/empty.txt", dir + "/empty.txt: no command in the script"},
  };
  for (auto& [file, message] : cases) {
    try {
      Script::Load(file);
      ADD_FAILURE() << "no error for " << file;
    } catch (const ScriptError& e) {
      // These errors concern the file as a whole, so they carry no line number, and the text is
      // compared in full.
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

}  // namespace
