#pragma once
// Draws the UI of the world at the end of every frame: the graphics of the
// active objects in draw order, each with the group opacity above it, on
// the 1080 x 1920 reference canvas fitted into the output. A frame whose
// draw list equals the last shown one is not drawn again (a still screen
// costs next to nothing). A scene's first frame is shown once the pictures
// it draws have loaded (the screen before it stays meanwhile).
//
//   auto* render = engine.AddSystem<engine::RenderSystem>(engine::platform::DisplayOptions{.title = "Game"});
//   render->CaptureScreenshot("shot.png");

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/canvas/Viewport.h"
#include "engine/core/System.h"
#include "engine/platform/Bitmap.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"

namespace engine {

class SpriteCache;
class TextCache;
class FontLibrary;
class DissolveMasks;

class RenderSystem : public System {
 public:
  explicit RenderSystem(const platform::DisplayOptions& options = {});
  ~RenderSystem() override;

  void EndFrame(SystemHost& engine) override;

  Display& display() { return *display_; }
  SpriteCache& sprites() { return *sprites_; }
  TextCache& texts() { return *texts_; }
  FontLibrary& fonts() { return *fonts_; }

  // Where the canvas lay in the output at the last frame.
  const Viewport& viewport() const { return viewport_; }
  // A point in window coordinates (pointer events) on the canvas.
  Vec2 WindowToCanvas(Vec2 windowPoint) const;

  // Frames actually drawn and shown so far (with drawing off: that would
  // have been).
  std::uint64_t FramesDrawn() const { return framesDrawn_; }
  // Draws the next frame even if it is unchanged.
  void RequestRedraw() { redrawRequested_ = true; }
  // Off: frames are built and compared as on screen (pictures load as they
  // would) but not drawn; captures still draw. For an offscreen output that
  // nobody looks at (scripted runs).
  void SetDrawingFrames(bool on) { drawingFrames_ = on; }

  // The world as it is now, drawn into a new picture of `width` x `height`
  // pixels (0: the output's size), the canvas fitted as on screen.
  std::optional<platform::Bitmap> Capture(int width = 0, int height = 0);
  // Capture written as a PNG file; false (logged) when it cannot be written.
  bool CaptureScreenshot(const std::filesystem::path& path, int width = 0, int height = 0);
  // One pixel of a capture at the output's size.
  Color ReadPixel(int x, int y);

 private:
  // `picturesLoading`, when given, counts the sprites left out because they
  // are still loading.
  DrawList Build(const World& world, const Viewport& viewport, int* picturesLoading = nullptr);
  // A new scene's first frame waits (at most kFirstFrameWait frames) for the
  // pictures it draws, so the scene never appears without them.
  static constexpr int kFirstFrameWait = 30;

  std::unique_ptr<Display> display_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<DissolveMasks> masks_;
  Viewport viewport_;
  DrawList shown_;
  bool redrawRequested_ = true;
  bool drawingFrames_ = true;
  std::uint64_t scenesSwapped_ = 0;
  int firstFrameWait_ = 0;  // frames the new scene's first frame may still wait
  std::uint64_t framesDrawn_ = 0;
};

}  // namespace engine
