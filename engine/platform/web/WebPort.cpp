// The web port: the content packed into the page's file system at
// /content, but for the long music, fetched from the site when first played;
// frames from the browser's animation frames.

#include <emscripten.h>
#include <emscripten/threading.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "engine/platform/ContentFolder.h"
#include "engine/platform/Port.h"

namespace engine::platform {
namespace {

constexpr const char* kPackedContent = "/content";
constexpr const char* kFetchedList = "/fetched.txt";

// clang-format off
// The file at `url` (the service worker serves it from its cache when it has
// it, and keeps it there otherwise); its bytes in memory the caller frees,
// or null. A synchronous request: only off the page's thread.
EM_JS(char*, WebFetch, (const char* url, int* size), {
  var request = new XMLHttpRequest();
  request.open("GET", UTF8ToString(url), false);
  request.responseType = "arraybuffer";
  try {
    request.send();
  } catch (e) {
    return 0;
  }
  if (request.status !== 200 || !request.response) return 0;
  var bytes = new Uint8Array(request.response);
  var out = _malloc(bytes.length);
  HEAPU8.set(bytes, out);
  HEAP32[size >> 2] = bytes.length;
  return out;
});
// clang-format on

// The packed content; the files in the fetched list are fetched from the
// site's content/ folder when read off the page's thread (the sound worker
// decodes music there). On the page's thread such a file reads as its
// packed head, enough to know its length.
class WebContent : public ContentFiles {
 public:
  WebContent() : packed_(kPackedContent) {
    std::ifstream list(kFetchedList);
    for (std::string line; std::getline(list, line);)
      if (!line.empty()) fetched_.insert(line);
  }

  bool Exists(std::string_view path) const override { return packed_.Exists(path); }

  std::optional<std::string> Read(std::string_view path) const override {
    if (!fetched_.contains(path) || emscripten_is_main_browser_thread()) return packed_.Read(path);
    CheckContentPath(path);
    int size = 0;
    char* bytes = WebFetch(("content/" + std::string(path)).c_str(), &size);
    if (!bytes) return std::nullopt;
    std::string out(bytes, static_cast<size_t>(size));
    std::free(bytes);
    return out;
  }

  std::string Locate(std::string_view path) const override { return packed_.Locate(path); }

 private:
  ContentFolder packed_;
  std::set<std::string, std::less<>> fetched_;
};

class WebPort : public Port {
 public:
  std::shared_ptr<const ContentFiles> Content(const std::filesystem::path&) const override {
    return std::make_shared<WebContent>();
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
