// The desktop port: content from a folder, frames from a loop paced by the
// clock.

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/platform/ContentFolder.h"
#include "engine/platform/Port.h"

namespace engine::platform {
namespace {

class DesktopPort : public Port {
 public:
  std::shared_ptr<const ContentFiles> Content(const std::filesystem::path& folder) const override {
    return OpenContentFolder(folder);
  }

  void RunFrames(int framesPerSecond, std::function<bool(double)> frame) override {
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    bool more = true;
    while (more) {
      const auto period = std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / std::max(1, framesPerSecond)));
      next += period;
      if (next < Clock::now() - period) next = Clock::now();  // fell behind: do not try to catch up
      std::this_thread::sleep_until(next);
      more = frame(std::chrono::duration<double>(Clock::now().time_since_epoch()).count());
    }
  }
};

}  // namespace

Port& SystemPort() {
  static DesktopPort port;
  return port;
}

}  // namespace engine::platform
