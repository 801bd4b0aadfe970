#pragma once
// The output the canvas is drawn into: a resizable window with a hardware
// renderer when there is one (software otherwise), or an offscreen surface
// with the software renderer (headless runs, tests, benchmarks; chosen by
// itself under SDL's dummy video driver).

#include <SDL.h>

#include <atomic>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Surface.h"

namespace engine {

struct DisplayOptions {
  std::string title = "Game";
  int width = 540;
  int height = 960;
  bool offscreen = false;  // no window: draw into a memory surface
  bool software = false;   // use the software renderer even with a GPU
  bool vsync = true;
};

class Display {
 public:
  // Throws std::runtime_error when neither a window nor a renderer can be made.
  explicit Display(const DisplayOptions& options);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool offscreen() const { return window_ == nullptr; }
  bool software() const { return software_; }
  const std::string& rendererName() const { return rendererName_; }

  // The output's size in pixels (follows window resizes).
  SDL_Point OutputSize() const;
  // The window's size in window coordinates (pointer events use these).
  SDL_Point WindowSize() const;

  // Draws the list into the output and shows it.
  void Present(const DrawList& list);
  // Draws the list into a new surface of the list's output size (ARGB8888).
  SurfacePtr Render(const DrawList& list);

  // True once after the window was exposed, resized or restored: its
  // contents must be drawn again even if nothing changed.
  bool TakeRedrawRequest() { return redrawRequested_.exchange(false); }

 private:
  static int WatchWindowEvents(void* self, SDL_Event* event);
  void Execute(const DrawList& list);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SurfacePtr surface_;  // offscreen target
  bool software_ = false;
  bool videoInitialised_ = false;
  std::string rendererName_;
  std::atomic<bool> redrawRequested_{false};
};

}  // namespace engine
