/*
 * Turns script text into a checked list of steps without touching a driver. Script::Load reads the
 * file and hands its text to Script::Parse, which trims each line and gives those holding a
 * command to a LineParser. That splits the line into words, looks the first up in the command
 * table, takes an operand and numbers from the rest, and checks their count before their values.
 * The first bad line ends the parse with a ScriptError, so no partly parsed script is returned.
 */
#include "engine/testing/Script.h"

#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <sstream>

#include "engine/core/FloatChars.h"
#include "engine/core/FileText.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/Driver.h"

namespace engine::testing {
namespace {

using Op = ScriptStep::Op;

// One row of the grammar. minNumbers and maxNumbers differ only where a trailing FRAMES may be
// left out, as in drag with 4 or 5.
struct Command {
  std::string_view name;
  Op op;
  bool named;          // a path or name before the numbers: one word, quoted if it has blanks
  size_t minNumbers;
  size_t maxNumbers;
  std::string_view usage;
};

constexpr std::array kCommands{
    Command{"scene", Op::Scene, true, 0, 0, "scene NAME"},
    Command{"tap", Op::Tap, false, 2, 2, "tap X Y"},
    Command{"tap-object", Op::TapObject, true, 0, 0, "tap-object PATH"},
    Command{"press", Op::Press, false, 2, 2, "press X Y"},
    Command{"move", Op::Move, false, 2, 2, "move X Y"},
    Command{"release", Op::Release, false, 0, 0, "release"},
    Command{"drag", Op::Drag, false, 4, 5, "drag X1 Y1 X2 Y2 [FRAMES]"},
    Command{"drag-object", Op::DragObject, true, 2, 3, "drag-object PATH X Y [FRAMES]"},
    Command{"wait", Op::Wait, false, 1, 1, "wait SECONDS"},
    Command{"frames", Op::Frames, false, 1, 1, "frames N"},
    Command{"key", Op::Key, true, 0, 0, "key NAME"},
    Command{"screenshot", Op::Screenshot, true, 0, 0, "screenshot NAME"},
    Command{"tree", Op::Tree, false, 0, 0, "tree"},
    Command{"restart", Op::Restart, false, 0, 0, "restart"},
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Words separated by blanks; a word in double quotes may contain blanks; an
// unquoted word starting with '#' begins a comment to the end of the line.
std::vector<std::string> Split(std::string_view line, const std::function<void(const std::string&)>& fail) {
  std::vector<std::string> tokens;
  size_t i = 0;
  while (true) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i == line.size() || line[i] == '#') return tokens;
    if (line[i] == '"') {
      size_t close = line.find('"', i + 1);
      // The callback has to throw: if it returned, close + 1 would wrap from npos to 0 and the
      // scan would start over at the front of the line.
      if (close == std::string_view::npos) fail("missing closing quote");
      tokens.emplace_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      size_t end = line.find_first_of(" \t", i);
      if (end == std::string_view::npos) end = line.size();
      tokens.emplace_back(line.substr(i, end - i));
      i = end;
    }
  }
}

bool ParseNumber(const std::string& token, float& out) {
  const char* end = token.data() + token.size();
  auto [ptr, ec] = FromChars(token.data(), end, out);
  // The whole token must be consumed, so 12px is refused; infinities and NaN are turned away
  // before a range check sees them.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// A float holds whole numbers exactly up to 16777216, so an accepted count converts to int without
// loss. 2.5 fails because its floor is 2.
bool IsCount(float v) { return v >= 1 && v <= Driver::kMaxFrames && std::floor(v) == v; }

// Whole seconds, so every wait allowed fits in kMaxFrames at 60 frames a second.
constexpr float kMaxWaitSeconds = Driver::kMaxFrames / 60;

const std::string kCountRule = "a whole number from 1 to " + std::to_string(Driver::kMaxFrames);

class LineParser {
 public:
  // Keeps a reference to the file name, which must outlive the parser; Script::Parse passes the
  // script's own member.
  LineParser(const std::string& file, int line) : file_(file), line_(line) {}

  [[noreturn]] void Fail(const std::string& what) const {
    throw ScriptError(file_ + ":" + std::to_string(line_) + ": " + what);
  }

  ScriptStep Parse(std::string_view source) {
    // The caller passes a line that starts with neither a blank nor '#', so there is at least one
    // token and tokens[0] exists.
    std::vector<std::string> tokens = Split(source, [this](const std::string& what) { Fail(what); });
    const Command* command = nullptr;
    for (auto& c : kCommands)
      if (c.name == tokens[0]) command = &c;
    if (!command) Fail("unknown command \"" + tokens[0] + "\"; known: " + KnownCommands());

    // The step owns a copy of the line, since the view points into a buffer that the next getline
    // overwrites.
    ScriptStep step{command->op, line_, std::string(source), {}, {}};
    std::vector<std::string> args(tokens.begin() + 1, tokens.end());
    size_t numbersFrom = ReadOperand(*command, args, step.text);
    for (size_t i = numbersFrom; i < args.size(); ++i) {
      float v = 0;
      if (!ParseNumber(args[i], v)) Fail("\"" + args[i] + "\" is not a number; usage: " + std::string(command->usage));
      step.numbers.push_back(v);
    }
    // An unquoted tap-object Canvas/Item 1 gets here with one number where none is allowed,
    // because the blank split the path; hence the hint about quotes.
    if (step.numbers.size() < command->minNumbers || step.numbers.size() > command->maxNumbers)
      Fail("wrong number of arguments; usage: " + std::string(command->usage) +
           (command->named ? " (a name with blanks goes in double quotes)" : ""));
    // Must follow the count check, which guarantees that the numbers[0] read in there exists.
    Check(step);
    return step;
  }

 private:
  static std::string KnownCommands() {
    std::string names;
    for (auto& c : kCommands) names += (names.empty() ? "" : ", ") + std::string(c.name);
    return names;
  }

  // Reads the path or word in front of the numbers; returns where the numbers start.
  size_t ReadOperand(const Command& command, const std::vector<std::string>& args, std::string& out) const {
    if (!command.named) return 0;
    if (args.empty()) Fail("missing argument; usage: " + std::string(command.usage));
    out = args[0];
    return 1;
  }

  void Check(const ScriptStep& step) const {
    switch (step.op) {
      case Op::Frames:
        if (!IsCount(step.numbers[0])) Fail("frames needs " + kCountRule);
        break;
      case Op::Drag:
      case Op::DragObject:
        // The last number is FRAMES only when the optional argument was given: in drag 0 0 50 80
        // it is a y coordinate and must not be held to the count rule.
        if (step.numbers.size() == (step.op == Op::Drag ? 5u : 3u) && !IsCount(step.numbers.back()))
          Fail("FRAMES must be " + kCountRule);
        break;
      case Op::Wait:
        // The limit comes from an integer division, 1000000 / 60 = 16666 seconds, which is 999960
        // frames.
        if (step.numbers[0] < 0 || step.numbers[0] > kMaxWaitSeconds)
          Fail("wait needs seconds from 0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds)));
        break;
      case Op::Key:
        if (!InputSystem::IsKeyName(step.text)) Fail("unknown key name \"" + step.text + "\"");
        break;
      case Op::Screenshot:
        if (step.text.find_first_of("/\\") != std::string::npos || step.text == "." || step.text == "..")
          Fail("a screenshot name is a file name without folders, got \"" + step.text + "\"");
        break;
      default:
        break;
    }
  }

  const std::string& file_;
  int line_;
};

}  // namespace

Script Script::Parse(std::string_view text, std::string fileName) {
  Script script;
  script.file_ = std::move(fileName);
  std::istringstream in{std::string(text)};
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    // Counted before blank and comment lines are skipped, so messages match the numbering of the
    // file.
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    script.steps_.push_back(LineParser(script.file_, lineNumber).Parse(std::string_view(line).substr(first)));
  }
  return script;
}

Script Script::Load(const std::filesystem::path& file) {
  std::error_code ec;
  // With an error code passed in, a missing path does not throw here; it counts as no folder and
  // ends in the read error below.
  if (std::filesystem::is_directory(file, ec)) throw ScriptError(file.string() + ": is a folder, not a script file");
  auto text = ReadWholeFile(file);
  if (!text) throw ScriptError(file.string() + ": cannot read the script file");
  Script script = Parse(*text, file.string());
  if (script.steps_.empty()) throw ScriptError(file.string() + ": no command in the script");
  return script;
}

}  // namespace engine::testing
