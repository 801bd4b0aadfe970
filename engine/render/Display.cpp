#include "engine/render/Display.h"

#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

bool HeadlessVideoDriver() {
  const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (!driver) driver = SDL_getenv("SDL_VIDEODRIVER");
  if (!driver) return false;
  std::string_view d(driver);
  return d == "dummy" || d == "offscreen";
}

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace

Display::Display(const DisplayOptions& options) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (options.offscreen || HeadlessVideoDriver()) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface_) Fail("cannot create the offscreen surface");
    renderer_ = SDL_CreateSoftwareRenderer(surface_.get());
    if (!renderer_) Fail("cannot create the software renderer");
    software_ = true;
  } else {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot start the video subsystem");
    videoInitialised_ = true;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) Fail("cannot create the window");
    if (!options.software) {
      Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
      if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
      renderer_ = SDL_CreateRenderer(window_, -1, flags);
      if (!renderer_) log::Warning(std::string("no hardware renderer, drawing in software: ") + SDL_GetError());
    }
    if (!renderer_) {
      // Without this, SDL's software renderer still presents through OpenGL on X11.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
      if (!renderer_) Fail("cannot create a renderer");
      software_ = true;
    }
    SDL_AddEventWatch(&Display::WatchWindowEvents, this);
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) rendererName_ = info.name;
}

Display::~Display() {
  if (window_) SDL_DelEventWatch(&Display::WatchWindowEvents, this);
  SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Display::WatchWindowEvents(void* self, SDL_Event* event) {
  if (event->type != SDL_WINDOWEVENT) return 0;
  switch (event->window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      static_cast<Display*>(self)->redrawRequested_ = true;
      break;
    default:
      break;
  }
  return 0;
}

SDL_Point Display::OutputSize() const {
  SDL_Point p{0, 0};
  if (surface_) return {surface_->w, surface_->h};
  SDL_GetRendererOutputSize(renderer_, &p.x, &p.y);
  return p;
}

SDL_Point Display::WindowSize() const {
  if (!window_) return OutputSize();
  SDL_Point p{0, 0};
  SDL_GetWindowSize(window_, &p.x, &p.y);
  return p;
}

void Display::Execute(const DrawList& list) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawCommand& c : list.commands) {
    SDL_FRect dest{c.dest.x, c.dest.y, c.dest.width, c.dest.height};
    if (!c.texture) {
      if (c.rotation == 0) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dest);
        continue;
      }
      // A rotated fill: two triangles through the four rotated corners.
      SDL_FPoint centre{dest.x + c.center.x, dest.y + c.center.y};
      float rad = c.rotation * 3.14159265358979f / 180.f, cs = SDL_cosf(rad), sn = SDL_sinf(rad);
      SDL_Vertex v[4];
      const SDL_FPoint corners[4] = {{dest.x, dest.y}, {dest.x + dest.w, dest.y}, {dest.x + dest.w, dest.y + dest.h},
                                     {dest.x, dest.y + dest.h}};
      for (int i = 0; i < 4; ++i) {
        float dx = corners[i].x - centre.x, dy = corners[i].y - centre.y;
        v[i].position = {centre.x + dx * cs - dy * sn, centre.y + dx * sn + dy * cs};
        v[i].color = {c.r, c.g, c.b, c.a};
        v[i].tex_coord = {0, 0};
      }
      const int indices[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
      continue;
    }
    SDL_Texture* t = c.texture->sdl();
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_SetTextureBlendMode(t, c.texture->opaque() && c.a == 255 && c.rotation == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Rect* source = c.source.w > 0 ? &c.source : nullptr;
    int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    if (c.rotation == 0 && flip == 0) {
      SDL_RenderCopyF(renderer_, t, source, &dest);
    } else {
      SDL_FPoint centre{c.center.x, c.center.y};
      SDL_RenderCopyExF(renderer_, t, source, &dest, c.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
    }
  }
}

void Display::Present(const DrawList& list) {
  Execute(list);
  SDL_RenderPresent(renderer_);
}

SurfacePtr Display::Render(const DrawList& list) {
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          list.outputWidth, list.outputHeight);
  if (!target) {
    log::Error(std::string("cannot create a render target: ") + SDL_GetError());
    return nullptr;
  }
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, list.outputWidth, list.outputHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_SetRenderTarget(renderer_, target);
  Execute(list);
  if (out && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch) != 0) {
    log::Error(std::string("cannot read the drawn pixels: ") + SDL_GetError());
    out.reset();
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyTexture(target);
  return out;
}

}  // namespace engine
