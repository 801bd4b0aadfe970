/*
 * Carries out parsed steps by turning each into a call on the current driver, in script order. The
 * driver is held through a pointer shared between the loop and the step function, so a restart can
 * swap it for the steps that follow. Whatever a step throws is rethrown with the script's file and
 * line in front, which ends the run.
 */
#include <exception>

#include "engine/core/Log.h"
#include "engine/testing/Driver.h"
#include "engine/testing/Script.h"

namespace engine::testing {
namespace {

using Op = ScriptStep::Op;

int FramesOr(const ScriptStep& step, size_t index, int fallback) {
  return step.numbers.size() > index ? static_cast<int>(step.numbers[index]) : fallback;
}

std::filesystem::path ScreenshotFile(const std::filesystem::path& folder, const std::string& name) {
  std::filesystem::path file = folder / name;
  // shot and shot.v2 become shot.png and shot.v2.png, while shot.png stays as it is.
  if (file.extension() != ".png") file += ".png";
  return file;
}

// Indexes the numbers without checking, relying on the parser having enforced each command's
// count. `current` is a reference to the caller's pointer so that a restart reaches the next step.
void RunStep(const ScriptStep& s, Driver*& current, const std::filesystem::path& screenshotFolder,
             const Script::Restarter& restart) {
  Driver& driver = *current;
  const auto& n = s.numbers;
  switch (s.op) {
    case Op::Scene: driver.LoadScene(s.text); break;
    case Op::Tap: driver.Tap({n[0], n[1]}); break;
    case Op::TapObject: driver.TapObject(s.text); break;
    case Op::Press: driver.Press({n[0], n[1]}); break;
    case Op::Move: driver.MoveTo({n[0], n[1]}); break;
    case Op::Release: driver.Release(); break;
    case Op::Drag: driver.Drag({n[0], n[1]}, {n[2], n[3]}, FramesOr(s, 4, 10)); break;
    case Op::DragObject: driver.DragObject(s.text, {n[0], n[1]}, FramesOr(s, 2, 10)); break;
    case Op::Wait: driver.Seconds(n[0]); break;
    case Op::Frames: driver.Frames(static_cast<int>(n[0])); break;
    case Op::Key: driver.Key(s.text); break;
    case Op::Screenshot: {
      std::filesystem::path file = ScreenshotFile(screenshotFolder, s.text);
      driver.Screenshot(file);
      log::Info("screenshot " + file.string());
      break;
    }
    case Op::Tree: log::Info("object tree:\n" + driver.ObjectTree()); break;
    case Op::Restart:
      if (!restart) throw DriverError("this run cannot restart the game");
      log::Info("restarting the game");
      // The local `driver` still names the driver from before the restart, so nothing may use it
      // after this point.
      current = &restart();
      break;
  }
}

}  // namespace

void Script::Run(Driver& driver, const std::filesystem::path& screenshotFolder, const Restarter& restart) const {
  Driver* current = &driver;
  for (const ScriptStep& step : steps_) {
    // DriverStopped is also a std::exception, so its handler has to come first; otherwise a stop
    // signal would be reported as a ScriptError and its signal number lost.
    try {
      RunStep(step, current, screenshotFolder, restart);
    } catch (const DriverStopped& e) {
      throw DriverStopped(e.signal(), file_ + ":" + std::to_string(step.line) + ": " + e.what());
    } catch (const std::exception& e) {
      throw ScriptError(file_ + ":" + std::to_string(step.line) + ": " + step.source + ": " + e.what());
    }
  }
}

}  // namespace engine::testing
