// The web port: the content packed into the page's file system at
// /content, frames from the browser's animation frames.

#include <emscripten.h>

#include "engine/platform/ContentFolder.h"
#include "engine/platform/Port.h"

namespace engine::platform {
namespace {

constexpr const char* kPackedContent = "/content";

class WebPort : public Port {
 public:
  std::shared_ptr<const ContentFiles> Content(const std::filesystem::path&) const override {
    return OpenContentFolder(kPackedContent);
  }

  void RunFrames(int, std::function<bool(double)> frame) override {
    frame_ = std::move(frame);
    // The browser paces the calls (its animation frames, at the display's
    // rate); the call never returns and leaves the caller's stack as it is.
    emscripten_set_main_loop_arg(
        [](void* self) {
          auto& port = *static_cast<WebPort*>(self);
          if (!port.frame_(emscripten_get_now() / 1000.0)) emscripten_cancel_main_loop();
        },
        this, 0, 1);
  }

 private:
  std::function<bool(double)> frame_;
};

}  // namespace

Port& SystemPort() {
  static WebPort port;
  return port;
}

}  // namespace engine::platform
