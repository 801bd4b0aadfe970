#pragma once
// The drawing back end: the output (a resizable window with a renderer, or an
// offscreen picture drawn in software), textures on its renderer and the draw
// calls the engine's draw lists are made of. Main thread only.
//
//   auto graphics = engine::platform::OpenGraphics({.title = "Game"});
//   graphics->Clear({0, 0, 0, 255});
//   graphics->FillRect({10, 10, 100, 50}, 0, {}, {255, 0, 0, 255});
//   graphics->Present();

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/Bitmap.h"

namespace engine::platform {

struct DisplayOptions {
  std::string title = "Game";
  int width = 540;
  int height = 960;
  bool offscreen = false;  // no window: draw into a memory picture
  bool software = false;   // use the software renderer even with a GPU
  bool vsync = true;
};

// A colour of a draw call, 0..255 per channel.
struct Rgba8 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Rgba8&) const = default;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

// Pixels being written in place: row y starts at pixels + y * pitch.
struct PixelRows {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;  // in pixels
  std::uint32_t* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }
};

// A picture on the renderer, filtered linearly when stretched.
class RendererTexture {
 public:
  virtual ~RendererTexture() = default;
  virtual IntSize Size() const = 0;
  // Lets `fill` write every pixel (0xAARRGGBB) in place, streaming textures
  // only. False when the renderer refuses.
  virtual bool Write(const std::function<void(const PixelRows&)>& fill) = 0;
};

struct TextureDraw {
  PixelRect source;     // part of the texture; width 0: all of it
  Rect dest;            // output pixels, before rotation
  Vec2 center;          // rotation centre, relative to dest's top-left
  float rotation = 0;   // degrees, clockwise
  bool flipX = false;
  bool flipY = false;
  Rgba8 color;          // multiplies the texture's colours
  bool blend = true;    // false: copied as is (an opaque texture, not faded)
};

class Graphics {
 public:
  virtual ~Graphics() = default;

  bool offscreen() const { return offscreen_; }
  bool software() const { return software_; }
  const std::string& rendererName() const { return rendererName_; }

  // The output's size in pixels (follows window resizes).
  virtual IntSize OutputSize() const = 0;
  // The window's size in window coordinates (pointer events use these).
  virtual IntSize WindowSize() const = 0;
  // True once after the window was exposed, resized or restored (or its
  // kept frame was made anew): its contents must be drawn again whole, even
  // if nothing changed.
  virtual bool TakeRedrawRequest() = 0;
  // True when what was drawn and shown stays in the output until drawn over,
  // so a frame that changes little can draw only the part that changed.
  virtual bool KeepsFrame() const = 0;
  // Why the last call that failed did.
  virtual std::string LastError() const = 0;

  // nullptr when the renderer refuses (LastError tells why).
  virtual std::unique_ptr<RendererTexture> CreateTexture(const Bitmap& pixels) = 0;
  virtual std::unique_ptr<RendererTexture> CreateStreamingTexture(IntSize size) = 0;

  // Draw calls go to the output, or between BeginCapture and EndCapture
  // into a picture of the given size.
  // Clear fills the whole target, whatever the clip.
  virtual void Clear(Rgba8 color) = 0;
  // Later draw calls touch only `rect` (output pixels); nullopt: everything.
  virtual void SetClip(const std::optional<PixelRect>& rect) = 0;
  virtual void FillRect(const Rect& dest, float rotation, Vec2 center, Rgba8 color) = 0;
  virtual void DrawTexture(const RendererTexture& texture, const TextureDraw& draw) = 0;
  // Shows what was drawn to the output.
  virtual void Present() = 0;
  virtual bool BeginCapture(IntSize size) = 0;
  // What was drawn since BeginCapture; nullopt when it cannot be read.
  virtual std::optional<Bitmap> EndCapture() = 0;
  // The output's pixels as the last Present showed them; nullopt when they
  // cannot be read.
  virtual std::optional<Bitmap> ReadOutput() = 0;

 protected:
  bool offscreen_ = false;
  bool software_ = false;
  std::string rendererName_;
};

// Opens the output described by `options`. Offscreen when asked, or when
// the process runs headless (UseDummyDevices, or a dummy video driver named
// in the environment, as the tests do). Throws
// std::runtime_error when no window or renderer can be made, and when a
// window is asked for but there is no display to show one on.
std::unique_ptr<Graphics> OpenGraphics(const DisplayOptions& options);

}  // namespace engine::platform
