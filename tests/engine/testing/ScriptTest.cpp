#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/Script.h"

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
    SCOPED_TRACE(script.Steps()[i].source);
    EXPECT_EQ(script.Steps()[i].op, expected[i].op);
    EXPECT_EQ(script.Steps()[i].line, expected[i].line);
    EXPECT_EQ(script.Steps()[i].numbers, expected[i].numbers);
    EXPECT_EQ(script.Steps()[i].text, expected[i].text);
  }
}

TEST(Script, ABadLineIsReportedWithItsFileAndLineNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"frames 1\n\n# x\ntapp 1 2\n", "s.txt:4: unknown command \"tapp\"; known: scene, tap,"},
      {"tap 540\n", "s.txt:1: wrong number of arguments; usage: tap X Y"},
      {"tap 540 960 3\n", "s.txt:1: wrong number of arguments; usage: tap X Y"},
      {"tap 540 abc\n", "s.txt:1: \"abc\" is not a number; usage: tap X Y"},
      {"tap 540 nan\n", "s.txt:1: \"nan\" is not a number"},
      {"frames 1\nframes 1.5\n", "s.txt:2: frames needs a whole number of at least 1"},
      {"frames 0\n", "s.txt:1: frames needs a whole number of at least 1"},
      {"drag 1 2 3 4 0\n", "s.txt:1: FRAMES must be a whole number of at least 1"},
      {"wait -1\n", "s.txt:1: wait needs seconds of at least 0"},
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
      EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
    }
  }
}

TEST(Script, AMissingFileIsNamed) {
  try {
    Script::Load("/no/such/script.txt");
    ADD_FAILURE() << "no error";
  } catch (const ScriptError& e) {
    EXPECT_EQ(std::string(e.what()), "/no/such/script.txt: cannot read the script file");
  }
}

}  // namespace
