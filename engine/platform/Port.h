#pragma once
// A platform port: the folder under engine/platform/ that implements the
// seam's headers for one kind of system (sdl/: desktops; web/: browsers),
// chosen by the CMake option ENGINE_PORT. Beside the services and devices of
// the other headers, a port says where the content is and drives the frames.

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/platform/ContentFiles.h"

namespace engine::platform {

class Port {
 public:
  virtual ~Port() = default;

  // The game's content: the folder `folder` on desktops; the files packed
  // into the page on the web (the folder is not used).
  virtual std::shared_ptr<const ContentFiles> Content(const std::filesystem::path& folder) const = 0;

  // Calls `frame` with a steady time in seconds once per displayed frame
  // (about `framesPerSecond`) until it returns false. Desktops loop and
  // return after the last frame; the web hands the calls to the browser's
  // animation frames and never returns (objects on the caller's stack stay
  // alive, none is destroyed), so nothing blocks the page.
  virtual void RunFrames(int framesPerSecond, std::function<bool(double)> frame) = 0;
};

// The port this build was made with.
Port& SystemPort();

}  // namespace engine::platform
