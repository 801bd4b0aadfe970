/*
 * Turns the world into a draw list once per frame and hands it to the display only when it differs
 * from the last one shown or a redraw is due. EndFrame refits the viewport, notices scene swaps,
 * builds the list and then decides whether to wait, present or skip. Captures go through the same
 * Build with a viewport of their own, so they leave the shown list, the redraw flag and the frame
 * counter alone.
 */
#include "engine/uirender/RenderSystem.h"

#include "engine/core/Log.h"
#include "engine/platform/ImageFiles.h"
#include "engine/render/DissolveMasks.h"
#include "engine/render/DrawContext.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Members are built in the header's declaration order: the display first, because the caches take
// its graphics object, and the fonts before the text cache that refers to them. Destruction runs
// in reverse, so keep that order in the header.
RenderSystem::RenderSystem(const platform::DisplayOptions& options)
    : display_(std::make_unique<Display>(options)),
      fonts_(std::make_unique<FontLibrary>()),
      sprites_(std::make_unique<SpriteCache>(display_->graphics())),
      texts_(std::make_unique<TextCache>(display_->graphics(), *fonts_)),
      masks_(std::make_unique<DissolveMasks>(display_->graphics())) {
  const platform::IntSize size = display_->OutputSize();
  viewport_ = FitCanvas(size.width, size.height);
  log::Info("drawing with the " + display_->rendererName() + " renderer" +
            (display_->offscreen() ? " (offscreen)" : display_->software() ? " (software)" : ""));
}

// Defined here because the header only forward-declares the caches, and unique_ptr needs their
// full types to delete them.
RenderSystem::~RenderSystem() = default;

DrawList RenderSystem::Build(const World& world, const Viewport& viewport, int* picturesLoading) {
  DrawList list;
  list.outputWidth = viewport.outputWidth;
  list.outputHeight = viewport.outputHeight;
  DrawContext context(viewport, list, {*sprites_, *texts_, *masks_});
  for (GameObject* object : ObjectsInDrawOrder(world)) {
    float alpha = -1;  // looked up for objects that draw something
    for (auto& component : object->components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (!graphic || !graphic->IsActiveAndEnabled()) continue;
      // Looked up once per object, at its first enabled graphic, and reused for the others. At
      // opacity 0 a graphic gets Prepare in place of Draw.
      if (alpha < 0) alpha = CanvasGroup::EffectiveAlpha(*object);
      if (alpha > 0) graphic->Draw(context, ComputeGeometry(*object), alpha);
      else graphic->Prepare(context, ComputeGeometry(*object));
    }
  }
  if (picturesLoading) *picturesLoading = context.PicturesLoading();
  return list;
}

void RenderSystem::EndFrame(SystemHost& engine) {
  const platform::IntSize size = display_->OutputSize();
  viewport_ = FitCanvas(size.width, size.height);
  sprites_->SetDrawScale(viewport_.scale);
  // A counter is compared rather than a flag, so several swaps since the last frame still start
  // just one new scene here.
  if (engine.world().ScenesSwapped() != scenesSwapped_) {
    scenesSwapped_ = engine.world().ScenesSwapped();
    sprites_->BeginScene();
    fonts_->BeginScene();
    firstFrameWait_ = kFirstFrameWait;
  }
  int picturesLoading = 0;
  DrawList list = Build(engine.world(), viewport_, &picturesLoading);
  const bool exposed = display_->TakeRedrawRequest();
  const bool waitForPictures = firstFrameWait_ > 0 && picturesLoading > 0;
  // Each waiting frame uses up one of the 30; after that the frame is shown even with pictures
  // still loading. The first frame with nothing loading sets the count to 0, so pictures that
  // start loading later in the same scene hold nothing back.
  firstFrameWait_ = waitForPictures ? firstFrameWait_ - 1 : 0;
  if (waitForPictures) {
    // What the output shows stays; a lost window is drawn once they came.
    if (exposed) redrawRequested_ = true;
  } else if (exposed || redrawRequested_ || list != shown_) {
    // A full redraw passes no previous list. Otherwise shown_ goes along, so it must still hold
    // the old frame here and is replaced only afterwards.
    if (drawingFrames_) display_->Present(list, exposed || redrawRequested_ ? nullptr : &shown_);
    shown_ = std::move(list);
    redrawRequested_ = false;
    ++framesDrawn_;
  }
  texts_->EndFrame();
  masks_->EndFrame();
}

// Window units and output pixels can differ: with a window 540 wide and an output of 1080, sx is 2
// and x = 100 becomes pixel 200. An empty window uses factor 1.
Vec2 RenderSystem::WindowToCanvas(Vec2 windowPoint) const {
  const platform::IntSize window = display_->WindowSize();
  float sx = window.width > 0 ? static_cast<float>(viewport_.outputWidth) / window.width : 1;
  float sy = window.height > 0 ? static_cast<float>(viewport_.outputHeight) / window.height : 1;
  return viewport_.PixelToCanvas({windowPoint.x * sx, windowPoint.y * sy});
}

std::optional<platform::Bitmap> RenderSystem::Capture(int width, int height) {
  World* world = World::Current();
  if (!world) return std::nullopt;
  // One missing dimension replaces both, so Capture(500, 0) has the output's size. Unlike
  // EndFrame, a capture does not wait for pictures that are still loading.
  if (width <= 0 || height <= 0) {
    const platform::IntSize size = display_->OutputSize();
    width = size.width;
    height = size.height;
  }
  return display_->Render(Build(*world, FitCanvas(width, height)));
}

bool RenderSystem::CaptureScreenshot(const std::filesystem::path& path, int width, int height) {
  std::optional<platform::Bitmap> shot = Capture(width, height);
  // This text is logged when there is no world to capture, since WritePng is then skipped and
  // cannot set its own.
  std::string error = "nothing drawn";
  if (!shot || !platform::WritePng(*shot, path.string(), error)) {
    log::Error("cannot write screenshot " + path.string() + ": " + error);
    return false;
  }
  return true;
}

Color RenderSystem::ReadPixel(int x, int y) {
  // Each call renders a whole picture; to read many pixels, take one Capture and read from that.
  std::optional<platform::Bitmap> shot = Capture();
  return shot ? shot->At(x, y) : Color::Clear();
}

}  // namespace engine
