// The browser's services: links in a new tab, the clipboard, the share
// sheet (navigator.share, else the request copied to the clipboard), the
// connection from navigator.onLine and the connection type, and the data
// folder /data, kept in IndexedDB by the page (app/web/index.html mounts it
// before the game starts and stores it after every write).

#include <emscripten.h>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine::platform {
namespace {

// clang-format off
EM_JS(void, WebOpenLink, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener");
});

EM_JS(int, WebCopy, (const char* text), {
  if (!navigator.clipboard) return 0;
  navigator.clipboard.writeText(UTF8ToString(text)).catch(function(e) { console.warn("clipboard: " + e); });
  return 1;
});

// 1: the browser's share sheet; 2: copied to the clipboard; 0: neither.
EM_JS(int, WebShare, (const char* title, const char* subject, const char* text), {
  var data = { title: UTF8ToString(title), text: [UTF8ToString(subject), UTF8ToString(text)].filter(Boolean).join("\n") };
  if (navigator.share) {
    navigator.share(data).catch(function(e) { console.info("share: " + e); });
    return 1;
  }
  if (!navigator.clipboard) return 0;
  navigator.clipboard.writeText(data.title + "\n" + data.text).catch(function(e) { console.warn("clipboard: " + e); });
  return 2;
});

// 0 offline, 1 cellular, 2 wifi or ethernet, 3 online by a way not told.
EM_JS(int, WebConnection, (), {
  if (!navigator.onLine) return 0;
  var type = navigator.connection && navigator.connection.type;
  if (type === "cellular") return 1;
  if (type === "wifi" || type === "ethernet") return 2;
  return 3;
});

EM_JS(void, WebPersistData, (), {
  if (Module.persistData) Module.persistData();
});
// clang-format on

class WebPlatform : public Platform {
 public:
  PlatformKind Kind() const override { return PlatformKind::Other; }

  std::filesystem::path DataFolder(const std::string&, const std::string&) const override { return "/data"; }

  bool OpenLink(const std::string& url) override {
    WebOpenLink(url.c_str());
    return true;
  }

  bool CopyToClipboard(const std::string& text) override {
    if (WebCopy(text.c_str())) return true;
    log::Warning("Clipboard: can't copy the text, the browser has no clipboard");
    return false;
  }

  bool Share(const ShareRequest& request) override {
    const int how = WebShare(request.title.c_str(), request.subject.c_str(), request.text.c_str());
    if (how == 2) log::Info("share: the browser has no share sheet; the request was copied to the clipboard");
    return how != 0;
  }

  Reachability InternetReachability() const override {
    switch (WebConnection()) {
      case 0: return Reachability::NotReachable;
      case 1: return Reachability::ReachableViaCarrierDataNetwork;
      case 2: return Reachability::ReachableViaLocalAreaNetwork;
      default: return Reachability::Unknown;
    }
  }

  void DataWritten() override { WebPersistData(); }
};

}  // namespace

Platform& SystemPlatform() {
  static WebPlatform platform;
  return platform;
}

}  // namespace engine::platform
