/*
 * Runs an assembled engine one frame at a time under a test's control. Pointer and key actions
 * inject input and then step a frame, so the engine has run with that input when the call returns.
 * Stepping goes through Frames, which limits the count and watches for stop signals. Objects are
 * addressed by path, and points are given in canvas units and converted to pixels when injected.
 */
#include "engine/testing/Driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/assets/AddressableAssets.h"
#include "engine/runtime/EngineAssembly.h"
#include "engine/canvas/CanvasGeometry.h"
#include "engine/core/Random.h"
#include "engine/platform/Headless.h"
#include "engine/platform/StopSignals.h"
#include "engine/render/SpriteCache.h"
#include "engine/testing/TextReaders.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::testing {
namespace {

constexpr int kFinger = 1;  // the driver's pointer: a touch, which does not hover

// %g drops trailing zeros and keeps six significant digits: 100 prints as "100" and 12.5 as
// "12.5".
std::string Number(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
  return buffer;
}

// Writes one line per object, the parent before its children, inactive objects included.
void AppendTree(const GameObject& object, const std::string& parentPath, std::string& out) {
  const std::string path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
  // "inactive (parent)" marks an object whose own flag is on but which an ancestor switches off.
  const char* state = object.activeInHierarchy() ? "active" : object.activeSelf() ? "inactive (parent)" : "inactive";
  const Rect r = ComputeGeometry(object).Bounds();
  out += path + "  " + state + "  " + Number(r.x) + "," + Number(r.y) + " " + Number(r.width) + " x " +
         Number(r.height) + "\n";
  for (auto& child : object.children()) AppendTree(*child, path, out);
}

// Searches depth first: the object's own text wins, then its children in order, skipping inactive
// ones. The starting object itself is not tested, so an inactive one can still give its text.
std::optional<std::string> FirstText(const GameObject& object) {
  if (auto text = ReadText(object)) return text;
  for (auto& child : object.children())
    if (child->activeInHierarchy())
      if (auto text = FirstText(*child)) return text;
  return std::nullopt;
}

}  // namespace

Driver::DummyDevices::DummyDevices() {
  try {
    platform::UseDummyDevices();
  } catch (const std::runtime_error& e) {
    throw DriverError(e.what());
  }
}

Driver::Driver(const std::filesystem::path& contentFolder, DriverOptions options) {
  // The seed and the screen size are set before assembly, so whatever the engine builds already
  // starts from them.
  Random::Seed(Random::kFixedSeed);
  Screen::SetSize(options.windowSize);
  EngineSetup setup;
  setup.content = contentFolder;
  setup.windowEvents = false;  // input comes from the driver alone
  setup.audio = AudioSystem::Output::Recording;
  // Without `render` no display is requested; `render_` may then be null, which is why it is
  // tested before each use.
  if (options.render) {
    platform::DisplayOptions display;
    display.width = static_cast<int>(options.windowSize.x);
    display.height = static_cast<int>(options.windowSize.y);
    display.offscreen = true;
    setup.display = display;
  }
  AssembledEngine assembled = AssembleEngine(setup);
  engine_ = std::move(assembled.engine);
  input_ = assembled.input;
  audio_ = assembled.audio;
  render_ = assembled.render;
  if (render_) render_->SetDrawingFrames(options.drawFrames);
}

Driver::~Driver() = default;

void Driver::LoadScene(const std::string& name) {
  try {
    engine_->scenes().LoadScene(name);
  } catch (const std::exception& e) {
    throw DriverError(e.what());
  }
  Frames(2);  // the swap at the end of the first, Start and Update in the second
}

void Driver::Frames(int count) {
  // Tested before the first step, so a refused call leaves the game where it was. A count of zero
  // or less steps nothing.
  if (count > kMaxFrames) throw DriverError("cannot step " + std::to_string(count) + " frames: more than the most frames at once");
  for (int i = 0; i < count; ++i) {
    // Looked at before every frame, so a long run ends at the next frame boundary instead of
    // finishing its count.
    if (const int signal = platform::CaughtStopSignal())
      throw DriverStopped(signal, "stopped by " + platform::StopSignalName(signal));
    engine_->Step(FrameSeconds());
  }
}

// Rounds up to whole frames: at 60 fps, 0.51 s is 30.6 frames and steps 31.
void Driver::Seconds(float seconds) {
  // A small tolerance keeps 0.5 s at 60 fps at 30 frames, not 31.
  const double frames = std::ceil(static_cast<double>(seconds) / FrameSeconds() - 1e-3);
  // Written as a negated <= so that NaN, which fails every comparison, is refused too, before the
  // cast to int. Negative times become 0 frames.
  if (!(frames <= kMaxFrames)) throw DriverError("cannot step " + std::to_string(seconds) + " s: more than the most frames at once");
  Frames(static_cast<int>(std::max(frames, 0.0)));
}

void Driver::Pointer(PointerAction action, Vec2 canvasPoint) {
  // Remembered because Release takes no point: the finger lifts where it last was.
  pointer_ = canvasPoint;
  input_->Inject(PointerInput{action, Screen::Fit().CanvasToPixel(canvasPoint), kFinger});
  Frames(1);
}

void Driver::Press(Vec2 canvasPoint) { Pointer(PointerAction::Down, canvasPoint); }
void Driver::MoveTo(Vec2 canvasPoint) { Pointer(PointerAction::Move, canvasPoint); }
void Driver::Release() { Pointer(PointerAction::Up, pointer_); }

// Takes two frames, so the press and the release arrive in separate ones.
void Driver::Tap(Vec2 canvasPoint) {
  Press(canvasPoint);
  Release();
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // From x = 0 to 100 in 4 frames the moves go to 25, 50, 75 and 100, ending exactly on `to`. With
  // the press and the release that makes 6 frames. With 0 frames there is no move and the release
  // happens at `from`.
  for (int i = 1; i <= frames; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / frames));
  Release();
}

Vec2 Driver::CentreOf(const std::string& path) {
  GameObject& object = Get(path);
  if (!object.activeInHierarchy()) throw DriverError("object \"" + path + "\" is not active");
  auto corners = ComputeGeometry(object).corners;
  // The midpoint of two opposite corners is the centre even when the object is rotated.
  return (corners[0] + corners[2]) * 0.5f;
}

void Driver::TapObject(const std::string& path) { Tap(CentreOf(path)); }

// The starting point is computed once, before the press; the drag does not follow the object if it
// moves.
void Driver::DragObject(const std::string& path, Vec2 to, int frames) { Drag(CentreOf(path), to, frames); }

void Driver::Key(const std::string& keyName) {
  if (!InputSystem::IsKeyName(keyName)) throw DriverError("unknown key name \"" + keyName + "\"");
  input_->InjectKey(keyName);
  Frames(1);
}

GameObject* Driver::Find(const std::string& path) { return engine_->world().Find(path); }

GameObject& Driver::Get(const std::string& path) {
  if (GameObject* object = Find(path)) return *object;
  throw DriverError("no object \"" + path + "\"");
}

std::string Driver::TextOf(const std::string& path) {
  if (auto text = FirstText(Get(path))) return *text;
  throw DriverError("object \"" + path + "\" shows no text");
}

// A missing object counts as not visible, unlike in Get, which throws.
bool Driver::IsVisible(const std::string& path) {
  GameObject* object = Find(path);
  return object && object->activeInHierarchy() && CanvasGroup::EffectiveAlpha(*object) > 0;
}

std::string Driver::ObjectTree() {
  std::string out;
  for (auto& root : world().Roots()) AppendTree(*root, "", out);
  return out;
}

void Driver::Screenshot(const std::filesystem::path& pngFile) {
  if (!render_) throw DriverError("cannot capture " + pngFile.string() + ": drawing is off");
  // In lockstep every frame completes the decodes started before it, so this
  // ends after a frame or two; the bound is game time, for determinism.
  for (int frame = 0; render_->sprites().PendingCount() > 0 && frame < kScreenshotWaitFrames; ++frame) Frames(1);
  // Also reached when the wait above runs out with decodes still pending; the picture is then
  // taken as it stands.
  if (!render_->CaptureScreenshot(pngFile)) throw DriverError("cannot write the screenshot " + pngFile.string());
}

}  // namespace engine::testing
