// The drawing back end on SDL's renderer: a window with a hardware renderer
// when there is one (software otherwise), or an offscreen surface with the
// software renderer (chosen by itself under SDL's dummy video driver). A
// hardware renderer draws into a frame texture of the output's size, copied
// to the window at each present, so the frame stays between presents as the
// software renderer's surface does.

#include <SDL.h>

#include <atomic>
#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/Graphics.h"
#include "engine/platform/sdl/SdlRuntime.h"

namespace engine::platform {
namespace {

// Decides before the video subsystem starts, so the offscreen route never needs a window. The
// match is exact: "dummy" counts, but a list such as "dummy,x11" does not and goes on to
// OpenWindow.
bool HeadlessVideoDriver() {
  const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (!driver) driver = SDL_getenv("SDL_VIDEODRIVER");
  if (!driver) return false;
  std::string_view d(driver);
  return d == "dummy" || d == "offscreen";
}

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

SDL_Color ToSdl(Rgba8 c) { return {c.r, c.g, c.b, c.a}; }

// Owns one SDL texture, which also belongs to the renderer that made it. Destroying a renderer
// frees its textures, so an SdlTexture must be gone before its SdlGraphics is.
class SdlTexture : public RendererTexture {
 public:
  SdlTexture(SDL_Texture* texture, IntSize size) : texture_(texture), size_(size) {
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  }
  ~SdlTexture() override { SDL_DestroyTexture(texture_); }
  SdlTexture(const SdlTexture&) = delete;
  SdlTexture& operator=(const SdlTexture&) = delete;

  IntSize Size() const override { return size_; }
  // Succeeds only on textures from CreateStreamingTexture, since SDL refuses to lock a static one.
  // The locked memory need not hold the old picture, so fill has to write every pixel. The last
  // value handed over is the row stride in pixels: a 100 pixel row with a pitch of 512 bytes gives
  // 128, and stepping by the width would skew the picture.
  bool Write(const std::function<void(const PixelRows&)>& fill) override {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return false;
    fill({static_cast<std::uint32_t*>(pixels), size_.width, size_.height, pitch / 4});
    SDL_UnlockTexture(texture_);
    return true;
  }
  SDL_Texture* sdl() const { return texture_; }

 private:
  SDL_Texture* texture_;
  IntSize size_;
};

// Exactly one of window_ and surface_ is set once construction succeeds. Outside a capture the
// render target is frame_ when there is one, else the window or the surface. Methods that switch
// the target must put it back, because the drawing calls go to whatever target is current.
class SdlGraphics : public Graphics {
 public:
  explicit SdlGraphics(const DisplayOptions& options);
  ~SdlGraphics() override;
  SdlGraphics(const SdlGraphics&) = delete;
  SdlGraphics& operator=(const SdlGraphics&) = delete;

  IntSize OutputSize() const override;
  IntSize WindowSize() const override;
  bool TakeRedrawRequest() override;
  // False only for a hardware renderer whose frame texture could not be made; what was drawn
  // before a present cannot be counted on then.
  bool KeepsFrame() const override { return surface_ || software_ || frame_; }
  std::string LastError() const override { return SDL_GetError(); }

  std::unique_ptr<RendererTexture> CreateTexture(const Bitmap& pixels) override;
  std::unique_ptr<RendererTexture> CreateStreamingTexture(IntSize size) override;

  void Clear(Rgba8 color) override;
  void SetClip(const std::optional<PixelRect>& rect) override;
  void FillRect(const Rect& dest, float rotation, Vec2 center, Rgba8 color) override;
  void DrawTexture(const RendererTexture& texture, const TextureDraw& draw) override;
  void Present() override;
  bool BeginCapture(IntSize size) override;
  std::optional<Bitmap> EndCapture() override;
  std::optional<Bitmap> ReadOutput() override;

 private:
  static int WatchWindowEvents(void* self, SDL_Event* event);
  void OpenWindow(const DisplayOptions& options);
  // A frame texture of the output's size (hardware renderers); false when
  // there was none or it had to be made anew (its pixels are gone).
  bool KeepFrameOfOutputSize();
  std::optional<Bitmap> ReadTarget(IntSize size);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // offscreen target
  SDL_Texture* frame_ = nullptr;    // hardware renderers draw here
  IntSize frameSize_;
  SDL_Texture* captureTarget_ = nullptr;
  IntSize captureSize_;
  // Atomic because SDL may run an event watch on the thread that adds the event, which need not be
  // the one that draws.
  std::atomic<bool> redrawRequested_{false};
};

SdlGraphics::SdlGraphics(const DisplayOptions& options) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (options.offscreen || HeadlessVideoDriver()) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) Fail("cannot create the offscreen surface");
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // The destructor does not run when a constructor throws, so whatever was made so far is
    // released by hand before Fail, here and in OpenWindow.
    if (!renderer_) {
      SDL_FreeSurface(surface_);
      Fail("cannot create the software renderer");
    }
    offscreen_ = software_ = true;
  } else {
    OpenWindow(options);
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) rendererName_ = info.name;
}

void SdlGraphics::OpenWindow(const DisplayOptions& options) {
  if (!sdl::SdlRuntime::Instance().Require(SDL_INIT_VIDEO)) Fail("cannot start the video subsystem");
  // Without a display SDL falls back to drivers that show nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // HeadlessVideoDriver looked at the driver asked for; this looks at the one SDL settled on,
  // which can differ when nothing was asked for.
  if (driver == "offscreen" || driver == "dummy")
    throw std::runtime_error("no display to open a window on (SDL found only its \"" + std::string(driver) +
                             "\" video driver; is DISPLAY or WAYLAND_DISPLAY set?)");
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) Fail("cannot create the window");
  if (!options.software) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_) log::Warning(std::string("no hardware renderer, drawing in software: ") + SDL_GetError());
  }
  // Reached with no renderer in two cases: software was asked for, or the hardware attempt above
  // failed.
  if (!renderer_) {
    // Without this, SDL's software renderer still presents through OpenGL on X11.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      SDL_DestroyWindow(window_);
      Fail("cannot create a renderer");
    }
    software_ = true;
  }
  SDL_AddEventWatch(&SdlGraphics::WatchWindowEvents, this);
  // The result does not matter here: the first call returns false even when it makes the texture,
  // as there is no earlier frame to keep.
  if (!software_) KeepFrameOfOutputSize();
}

SdlGraphics::~SdlGraphics() {
  // The watch holds a bare pointer to this object, so it goes first. The rest is taken down from
  // dependent to owner: texture, renderer, then the window or surface it draws on.
  if (window_) SDL_DelEventWatch(&SdlGraphics::WatchWindowEvents, this);
  if (frame_) SDL_DestroyTexture(frame_);
  SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
}

// Only sets a flag, as drawing from inside SDL's event delivery could be on the wrong thread.
// TakeRedrawRequest picks the flag up later. SDL ignores what a watch returns.
int SdlGraphics::WatchWindowEvents(void* self, SDL_Event* event) {
  if (event->type != SDL_WINDOWEVENT) return 0;
  switch (event->window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      static_cast<SdlGraphics*>(self)->redrawRequested_ = true;
      break;
    default:
      break;
  }
  return 0;
}

// With an 800x600 frame and a window grown to 1000x600, the sizes differ, a new texture is made
// and the call returns false; the next call finds equal sizes and returns true.
bool SdlGraphics::KeepFrameOfOutputSize() {
  IntSize size;  // the window's, whatever the render target
  SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  if (frame_ && size == frameSize_) return true;
  // Leaves the window as the target, which is where drawing goes on if no new texture can be made.
  SDL_SetRenderTarget(renderer_, nullptr);
  if (frame_) SDL_DestroyTexture(frame_);
  frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
  if (!frame_) {
    log::Warning(std::string("no frame texture, every frame is drawn whole: ") + SDL_GetError());
    return false;
  }
  // The copy to the window replaces its pixels, whatever alpha the frame has gathered. It is
  // normally one to one, so no filtering is wanted.
  SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
  frameSize_ = size;
  SDL_SetRenderTarget(renderer_, frame_);
  return false;
}

// Tells the caller to draw everything again. Once the frame texture has failed, frame_ is null and
// it is not tried again; the call that saw the failure still reports the loss.
bool SdlGraphics::TakeRedrawRequest() {
  const bool lost = frame_ && !KeepFrameOfOutputSize();
  // The exchange stands first so that it runs even when the frame was lost. The other way round,
  // the flag would stay set and ask for a second full redraw.
  return redrawRequested_.exchange(false) || lost;
}

// The frame is stretched over the whole window, so one drawn just before a resize still fills it.
// Afterwards the target goes back to frame_, ready for the next drawing.
void SdlGraphics::Present() {
  if (frame_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_);
  if (frame_) SDL_SetRenderTarget(renderer_, frame_);
}

IntSize SdlGraphics::OutputSize() const {
  if (surface_) return {surface_->w, surface_->h};
  IntSize size;
  SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  return size;
}

// In window units, whereas OutputSize is in pixels. On a high-density display an 800x600 window
// may have an output of 1600x1200, so positions from one must be scaled before use with the other.
IntSize SdlGraphics::WindowSize() const {
  if (!window_) return OutputSize();
  IntSize size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

std::unique_ptr<RendererTexture> SdlGraphics::CreateTexture(const Bitmap& pixels) {
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
  if (!t) return nullptr;
  // Wrapped before the upload, so a failed upload destroys the texture on the way out.
  auto texture = std::make_unique<SdlTexture>(t, IntSize{pixels.width, pixels.height});
  if (SDL_UpdateTexture(t, nullptr, pixels.pixels.data(), pixels.width * 4) != 0) return nullptr;
  return texture;
}

std::unique_ptr<RendererTexture> SdlGraphics::CreateStreamingTexture(IntSize size) {
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size.width, size.height);
  if (!t) return nullptr;
  return std::make_unique<SdlTexture>(t, size);
}

void SdlGraphics::Clear(Rgba8 color) {
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
}

void SdlGraphics::SetClip(const std::optional<PixelRect>& rect) {
  if (!rect) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect clip{rect->x, rect->y, rect->width, rect->height};
  SDL_RenderSetClipRect(renderer_, &clip);
}

// The center is relative to the rectangle's top left corner and the rotation is in degrees,
// clockwise as y grows downwards. The blend mode set here serves both paths, since geometry
// without a texture uses the renderer's draw blend mode.
void SdlGraphics::FillRect(const Rect& r, float rotation, Vec2 center, Rgba8 color) {
  const SDL_FRect dest{r.x, r.y, r.width, r.height};
  // An opaque colour is written as it is: blending it would give the same
  // pixels, pixel by pixel (much dearer in software).
  SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (rotation == 0) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &dest);
    return;
  }
  // A rotated fill: two triangles through the four rotated corners.
  const SDL_FPoint centre{dest.x + center.x, dest.y + center.y};
  const float rad = rotation * 3.14159265358979f / 180.f, cs = SDL_cosf(rad), sn = SDL_sinf(rad);
  const SDL_FPoint corners[4] = {
      {dest.x, dest.y}, {dest.x + dest.w, dest.y}, {dest.x + dest.w, dest.y + dest.h}, {dest.x, dest.y + dest.h}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    const float dx = corners[i].x - centre.x, dy = corners[i].y - centre.y;
    // For a rectangle at (10, 20) sized 40x20 with center (20, 10), the pivot is (30, 30). At 90
    // degrees the top left corner has dx -20 and dy -10, and lands on (40, 10), the top right of
    // the turned shape.
    v[i].position = {centre.x + dx * cs - dy * sn, centre.y + dx * sn + dy * cs};
    v[i].color = ToSdl(color);
    v[i].tex_coord = {0, 0};
  }
  // Both triangles share the diagonal from corner 0 to corner 2, so together they cover the
  // rectangle once.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

// The texture must come from this back end, as the cast is unchecked. Tint, alpha and blend mode
// are stored on the SDL texture and outlast the draw, so all of them are set each time; otherwise
// one draw's tint would show in the next.
void SdlGraphics::DrawTexture(const RendererTexture& texture, const TextureDraw& d) {
  SDL_Texture* t = static_cast<const SdlTexture&>(texture).sdl();
  SDL_SetTextureColorMod(t, d.color.r, d.color.g, d.color.b);
  SDL_SetTextureAlphaMod(t, d.color.a);
  SDL_SetTextureBlendMode(t, d.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  const SDL_Rect sourceRect{d.source.x, d.source.y, d.source.width, d.source.height};
  // A source without width stands for the whole texture.
  const SDL_Rect* source = d.source.width > 0 ? &sourceRect : nullptr;
  const SDL_FRect dest{d.dest.x, d.dest.y, d.dest.width, d.dest.height};
  const int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
  if (d.rotation == 0 && flip == 0) {
    SDL_RenderCopyF(renderer_, t, source, &dest);
  } else {
    const SDL_FPoint centre{d.center.x, d.center.y};
    SDL_RenderCopyExF(renderer_, t, source, &dest, d.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
  }
}

// Until EndCapture, drawing goes to a texture of the given size instead of the frame. A new
// target's pixels are undefined, so the caller has to clear it first. On failure the target is
// unchanged and EndCapture returns nothing.
bool SdlGraphics::BeginCapture(IntSize size) {
  captureTarget_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
  if (!captureTarget_) return false;
  captureSize_ = size;
  SDL_SetRenderTarget(renderer_, captureTarget_);
  return true;
}

// Reads whichever target is current, so size must be that target's size: SDL writes the whole area
// into a buffer made for exactly size, with rows of width * 4 bytes (2560 for 640 pixels).
std::optional<Bitmap> SdlGraphics::ReadTarget(IntSize size) {
  std::optional<Bitmap> out(std::in_place, size.width, size.height);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels.data(), out->width * 4) != 0)
    out.reset();
  return out;
}

std::optional<Bitmap> SdlGraphics::EndCapture() {
  if (!captureTarget_) return std::nullopt;
  // Read before the target is switched back, or the pixels would come from the frame. A null
  // frame_ in the next step selects the window or the offscreen surface.
  std::optional<Bitmap> out = ReadTarget(captureSize_);
  SDL_SetRenderTarget(renderer_, frame_);
  SDL_DestroyTexture(captureTarget_);
  captureTarget_ = nullptr;
  return out;
}

// The frame's own size is used, as the window may have been resized since the frame was made.
std::optional<Bitmap> SdlGraphics::ReadOutput() { return ReadTarget(frame_ ? frameSize_ : OutputSize()); }

}  // namespace

// Failure to open arrives as a std::runtime_error, not as a null pointer.
std::unique_ptr<Graphics> OpenGraphics(const DisplayOptions& options) { return std::make_unique<SdlGraphics>(options); }

}  // namespace engine::platform
