#pragma once
// Scripted runs of the test driver: a text file, one command a line, blank
// lines and lines starting with '#' ignored; a '#' word after a command
// starts a comment to the end of the line (a '#' inside a quoted path or a
// word does not). A byte-order mark at the start of a line is skipped.
// Coordinates are canvas units
// (1080 x 1920, y down); PATH is an object path from a root ("Canvas/Button";
// in double quotes when it contains blanks: "Canvas/Item 1").
//
//   scene NAME                      load a scene and run its first frame
//   tap X Y                         press and release at a point
//   tap-object PATH                 tap the centre of an object's rectangle
//   press X Y | move X Y | release  one pointer action each (release: where the pointer is)
//   drag X1 Y1 X2 Y2 [FRAMES]       press, move in FRAMES steps (10), release
//   drag-object PATH X Y [FRAMES]   drag from an object's centre to a point
//   wait SECONDS                    step frames for that much game time
//   frames N                        step N frames
//   key NAME                        a key press by SDL key name (F1, Escape, A)
//   screenshot NAME                 draw the screen now into DIR/NAME.png
//   tree                            write the live object tree to the log
//   restart                         shut the game down, start it again
//
// Every pointer action and key steps one frame. Counts of frames (and waits
// in frames) are at most Driver::kMaxFrames. Parse and run errors are
// ScriptError with "file:line: what is wrong".

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

class Driver;

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScriptStep {
  enum class Op { Scene, Tap, TapObject, Press, Move, Release, Drag, DragObject, Wait, Frames, Key, Screenshot, Tree, Restart };
  Op op = Op::Frames;
  int line = 0;
  std::string source;            // the line as written, for messages
  std::vector<float> numbers;    // coordinates, seconds or counts, in usage order
  std::string text;              // path, name or key
};

class Script {
 public:
  static Script Parse(std::string_view text, std::string fileName);
  // Throws ScriptError naming the file when it cannot be read, is not a
  // regular file, or has no command.
  static Script Load(const std::filesystem::path& file);

  const std::string& File() const { return file_; }
  const std::vector<ScriptStep>& Steps() const { return steps_; }

  // Shuts the game of the current driver down and starts it again on the
  // same folders; returns the new driver.
  using Restarter = std::function<Driver&()>;

  // Runs every step in order; stops at the first failing one with a
  // ScriptError naming its line, and with DriverStopped (its line named)
  // once a stop signal was caught. Without a restarter, `restart` fails.
  void Run(Driver& driver, const std::filesystem::path& screenshotFolder, const Restarter& restart = {}) const;

 private:
  std::string file_;
  std::vector<ScriptStep> steps_;
};

}  // namespace engine::testing
