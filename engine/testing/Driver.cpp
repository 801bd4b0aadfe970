#include "engine/testing/Driver.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/assets/AddressableAssets.h"
#include "engine/canvas/CanvasGeometry.h"
#include "engine/platform/Headless.h"
#include "engine/render/SpriteCache.h"
#include "engine/testing/TextReaders.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::testing {
namespace {

constexpr int kFinger = 1;  // the driver's pointer: a touch, which does not hover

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

Driver::Driver(const std::filesystem::path& contentFolder, DriverOptions options) : engine_(contentFolder) {
  Screen::SetSize(options.windowSize);
  // No window events: input comes from the driver alone.
  input_ = engine_.AddSystem<InputSystem>(std::make_unique<platform::EventQueue>());
  engine_.AddSystem<AddressableAssets>(engine_);
  audio_ = engine_.AddSystem<AudioSystem>(AudioSystem::Output::Recording);
  if (options.render) {
    platform::DisplayOptions display;
    display.width = static_cast<int>(options.windowSize.x);
    display.height = static_cast<int>(options.windowSize.y);
    display.offscreen = true;
    render_ = engine_.AddSystem<RenderSystem>(display);
  }
}

Driver::~Driver() = default;

void Driver::LoadScene(const std::string& name) {
  try {
    engine_.scenes().LoadScene(name);
  } catch (const std::exception& e) {
    throw DriverError(e.what());
  }
  Frames(2);  // the swap at the end of the first, Start and Update in the second
}

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_.Step(FrameSeconds());
}

void Driver::Seconds(float seconds) {
  // A small tolerance keeps 0.5 s at 60 fps at 30 frames, not 31.
  Frames(static_cast<int>(std::ceil(seconds / FrameSeconds() - 1e-3f)));
}

void Driver::Pointer(PointerAction action, Vec2 canvasPoint) {
  pointer_ = canvasPoint;
  input_->Inject(PointerInput{action, Screen::Fit().CanvasToPixel(canvasPoint), kFinger});
  Frames(1);
}

void Driver::Press(Vec2 canvasPoint) { Pointer(PointerAction::Down, canvasPoint); }
void Driver::MoveTo(Vec2 canvasPoint) { Pointer(PointerAction::Move, canvasPoint); }
void Driver::Release() { Pointer(PointerAction::Up, pointer_); }

void Driver::Tap(Vec2 canvasPoint) {
  Press(canvasPoint);
  Release();
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  for (int i = 1; i <= frames; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / frames));
  Release();
}

Vec2 Driver::CentreOf(const std::string& path) {
  GameObject& object = Get(path);
  if (!object.activeInHierarchy()) throw DriverError("object \"" + path + "\" is not active");
  auto corners = ComputeGeometry(object).corners;
  return (corners[0] + corners[2]) * 0.5f;
}

void Driver::TapObject(const std::string& path) { Tap(CentreOf(path)); }

void Driver::DragObject(const std::string& path, Vec2 to, int frames) { Drag(CentreOf(path), to, frames); }

void Driver::Key(const std::string& keyName) {
  if (!InputSystem::IsKeyName(keyName)) throw DriverError("unknown key name \"" + keyName + "\"");
  input_->InjectKey(keyName);
  Frames(1);
}

GameObject* Driver::Find(const std::string& path) { return engine_.world().Find(path); }

GameObject& Driver::Get(const std::string& path) {
  if (GameObject* object = Find(path)) return *object;
  throw DriverError("no object \"" + path + "\"");
}

std::string Driver::TextOf(const std::string& path) {
  if (auto text = FirstText(Get(path))) return *text;
  throw DriverError("object \"" + path + "\" shows no text");
}

bool Driver::IsVisible(const std::string& path) {
  GameObject* object = Find(path);
  return object && object->activeInHierarchy() && CanvasGroup::EffectiveAlpha(*object) > 0;
}

void Driver::Screenshot(const std::filesystem::path& pngFile) {
  if (!render_) throw DriverError("cannot capture " + pngFile.string() + ": drawing is off");
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (render_->sprites().PendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
    Frames(1);
    std::this_thread::yield();
  }
  if (!render_->CaptureScreenshot(pngFile)) throw DriverError("cannot write the screenshot " + pngFile.string());
}

}  // namespace engine::testing
