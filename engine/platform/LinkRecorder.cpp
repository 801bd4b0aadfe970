/*
 * Keeps the links asked for in a list and the log, and takes the current-platform slot only if it
 * was empty.
 */
#include "engine/platform/LinkRecorder.h"

#include "engine/core/Log.h"

namespace engine::platform {

LinkRecorder::LinkRecorder() {
  if (Platform::Installed()) return;
  SetCurrent(this);
  installed_ = true;
}

LinkRecorder::~LinkRecorder() {
  // A platform installed later stays in place.
  if (installed_ && Platform::Installed() == this) SetCurrent(nullptr);
}

bool LinkRecorder::OpenLink(const std::string& url) {
  opened_.push_back(url);
  log::Info("link not opened in a run without a screen: " + url);
  return true;
}

}  // namespace engine::platform
