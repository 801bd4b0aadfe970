#pragma once
// The output the canvas is drawn into (a window or an offscreen picture, see
// platform::OpenGraphics), and the playing of draw lists on it.

#include <memory>
#include <optional>

#include "engine/platform/Graphics.h"
#include "engine/render/DrawList.h"

namespace engine {

class Display {
 public:
  // Throws std::runtime_error when the output cannot be opened.
  explicit Display(const platform::DisplayOptions& options);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  platform::Graphics& graphics() { return *graphics_; }
  bool offscreen() const { return graphics_->offscreen(); }
  bool software() const { return graphics_->software(); }
  const std::string& rendererName() const { return graphics_->rendererName(); }

  // The output's size in pixels (follows window resizes).
  platform::IntSize OutputSize() const { return graphics_->OutputSize(); }
  // The window's size in window coordinates (pointer events use these).
  platform::IntSize WindowSize() const { return graphics_->WindowSize(); }
  // True once after the window's contents were lost (exposed, resized).
  bool TakeRedrawRequest() { return graphics_->TakeRedrawRequest(); }

  // Draws the list into the output and shows it. With `shown`, the list the
  // output shows now, only the part in which they differ is drawn again when
  // the output keeps its frame and the part is small (the rest is left as it
  // is); otherwise, and after the output lost its pixels, all of it.
  void Present(const DrawList& list, const DrawList* shown = nullptr);
  // Draws the list into a new picture of the list's output size; nullopt
  // (logged) when it cannot be read back.
  std::optional<platform::Bitmap> Render(const DrawList& list);
  // The output's pixels as last shown; nullopt when they cannot be read.
  std::optional<platform::Bitmap> ReadOutput();

 private:
  // Draws the commands of `list` that reach `area` (output pixels), on black.
  void Execute(const DrawList& list, const platform::PixelRect& area);
  void Draw(const DrawCommand& command);

  std::unique_ptr<platform::Graphics> graphics_;
};

}  // namespace engine
