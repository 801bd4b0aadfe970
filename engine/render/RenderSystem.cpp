/*
 * Turns the world into a draw list each frame and presents it only when it differs from the one
 * last shown or a redraw was requested. Build does the conversion for the screen and for captures
 * alike, walking the objects in draw order and letting their graphics add commands. Captures use a
 * viewport of their own and leave the shown list alone, but they share the sprite, text and mask
 * caches with normal frames.
 */
#include "engine/render/RenderSystem.h"

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/DissolveMasks.h"
#include "engine/render/DrawContext.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Members are built in declaration order, so display_ must be declared before the caches that use
// its renderer, and fonts_ before texts_.
RenderSystem::RenderSystem(const DisplayOptions& options)
    : display_(std::make_unique<Display>(options)),
      fonts_(std::make_unique<FontLibrary>()),
      sprites_(std::make_unique<SpriteCache>(display_->renderer())),
      texts_(std::make_unique<TextCache>(display_->renderer(), *fonts_)),
      masks_(std::make_unique<DissolveMasks>(display_->renderer(), display_->software())) {
  SDL_Point size = display_->OutputSize();
  viewport_ = FitCanvas(size.x, size.y);
  log::Info("drawing with the " + display_->rendererName() + " renderer" +
            (display_->offscreen() ? " (offscreen)" : display_->software() ? " (software)" : ""));
}

// Defined here because unique_ptr needs the complete types to delete them.
RenderSystem::~RenderSystem() = default;

DrawList RenderSystem::Build(const World& world, const Viewport& viewport) {
  DrawList list;
  list.outputWidth = viewport.outputWidth;
  list.outputHeight = viewport.outputHeight;
  DrawContext context(viewport, list, {*sprites_, *texts_, *masks_});
  for (GameObject* object : ObjectsInDrawOrder(world)) {
    float alpha = -1;  // looked up for objects that draw something
    for (auto& component : object->components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (!graphic || !graphic->IsActiveAndEnabled()) continue;
      // Looked up at most once per object, at its first active graphic; -1 marks it as not yet
      // known.
      if (alpha < 0) alpha = CanvasGroup::EffectiveAlpha(*object);
      // At alpha 0 the graphic adds nothing through Draw but still gets Prepare with the same
      // geometry, where it can request its resources.
      if (alpha > 0) graphic->Draw(context, ComputeGeometry(*object), alpha);
      else graphic->Prepare(context, ComputeGeometry(*object));
    }
  }
  return list;
}

void RenderSystem::EndFrame(SystemHost& engine) {
  // Refitted every frame to follow resizes, before the scale and the list that depend on it.
  SDL_Point size = display_->OutputSize();
  viewport_ = FitCanvas(size.x, size.y);
  sprites_->SetDrawScale(viewport_.scale);
  DrawList list = Build(engine.world(), viewport_);
  // Reading the request also clears it, so it is read once and kept.
  const bool exposed = display_->TakeRedrawRequest();
  if (exposed || redrawRequested_ || list != shown_) {
    display_->Present(list);
    shown_ = std::move(list);
    redrawRequested_ = false;
    ++framesDrawn_;
  }
  // The caches are trimmed only after Present, as the list points at their textures. Pointers left
  // in shown_ may dangle later, but comparing lists reads only ids and versions.
  texts_->EndFrame();
  masks_->EndFrame();
}

Vec2 RenderSystem::WindowToCanvas(Vec2 windowPoint) const {
  SDL_Point window = display_->WindowSize();
  // With a window 800 wide and an output of 1600, sx is 2 and x 100 becomes pixel 200. An empty
  // window uses 1 instead of dividing by zero.
  float sx = window.x > 0 ? static_cast<float>(viewport_.outputWidth) / window.x : 1;
  float sy = window.y > 0 ? static_cast<float>(viewport_.outputHeight) / window.y : 1;
  return viewport_.PixelToCanvas({windowPoint.x * sx, windowPoint.y * sy});
}

// If either side is not positive, both are taken from the output. Sprites that are still loading
// are missing from the picture, and an unusual size can start new rasters. Gives nullptr without a
// current world.
SurfacePtr RenderSystem::Capture(int width, int height) {
  World* world = World::Current();
  if (!world) return nullptr;
  if (width <= 0 || height <= 0) {
    SDL_Point size = display_->OutputSize();
    width = size.x;
    height = size.y;
  }
  return display_->Render(Build(*world, FitCanvas(width, height)));
}

bool RenderSystem::CaptureScreenshot(const std::filesystem::path& path, int width, int height) {
  SurfacePtr shot = Capture(width, height);
  if (!shot || IMG_SavePNG(shot.get(), path.string().c_str()) != 0) {
    log::Error("cannot write screenshot " + path.string() + ": " + (shot ? IMG_GetError() : "nothing drawn"));
    return false;
  }
  return true;
}

// Renders a whole frame for one pixel; to read several, call Capture once and use PixelAt.
Color RenderSystem::ReadPixel(int x, int y) {
  SurfacePtr shot = Capture();
  return shot ? PixelAt(*shot, x, y) : Color::Clear();
}

Color RenderSystem::PixelAt(const SDL_Surface& surface, int x, int y) {
  if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return Color::Clear();
  // Rows are pitch bytes apart, which can be more than the width needs, so the row is found in
  // bytes. The surface must have 4 bytes per pixel.
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
  std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
  std::uint8_t r, g, b, a;
  SDL_GetRGBA(pixel, surface.format, &r, &g, &b, &a);
  return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

}  // namespace engine
