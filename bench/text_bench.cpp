// Frame time while the dialogue window types: the main scene of chapter 1
// (its first room behind the window, the title card and the opening text
// passed), drawn offscreen at the full canvas size (1080 x 1920) through the
// headless driver, a 40-character Japanese line typed one character per
// frame so that every frame is drawn. Ten lines are typed; "TypingFrame"
// reports the median and p99 of those frames as counters (milliseconds).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "engine/testing/Driver.h"
#include "engine/uirender/RenderSystem.h"
#include "game/text/TextController.h"
#include "game/text/TextView.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kLine = "窓の外で風が鳴っている。机の上に古い鍵と手紙が置かれたまま。誰が残したのだろう。";
constexpr int kLines = 10;
// No wait of the benchmark runs longer than this many frames.
constexpr int kFrameLimit = 3000;

// A fresh persistent data folder, so the run saves nothing of the player's.
struct DataFolder {
  fs::path path = fs::temp_directory_path() / ("text_bench-" + std::to_string(getpid()));
  DataFolder() {
    fs::create_directories(path);
    engine::Storage::SetFolder(path);
  }
  ~DataFolder() { fs::remove_all(path); }
};

void TypingFrame(benchmark::State& state) {
  engine::log::SetConsoleEnabled(false);
  DataFolder data;
  engine::testing::Driver driver{BENCH_CONTENT_DIR, {.windowSize = {1080, 1920}}};
  driver.LoadScene("MainScene");
  auto* view = driver.FindComponent<game::TextView>();
  game::TextController* texts = game::TextController::Instance();
  if (!view || !texts) {
    state.SkipWithError("the main scene has no dialogue window");
    return;
  }
  // The title card and the chapter's opening text, tapped through.
  for (int frame = 0; frame < kFrameLimit && (frame < 360 || texts->IsRunning()); ++frame) {
    if (view->IsNewLine || view->IsTextEnd) view->DownEvent();
    driver.Frames(1);
  }
  if (texts->IsRunning()) {
    state.SkipWithError("the opening text did not end");
    return;
  }
  view->IntervalForCharacterDisplay = engine::testing::Driver::FrameSeconds();
  std::vector<double> ms;
  for (auto _ : state) {
    texts->ShowText(std::vector<std::string>(kLines, kLine));
    driver.Seconds(0.6f);  // the window's opening delay
    const auto drawnBefore = driver.render()->FramesDrawn();
    int frames = 0;
    for (int line = 0; line < kLines; ++line) {
      while (!view->IsTextEnd && frames < kFrameLimit) {
        const auto start = Clock::now();
        driver.engine().Step(engine::testing::Driver::FrameSeconds());
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        ++frames;
      }
      view->DownEvent();
    }
    // The frame of each tap is not measured; every measured frame drew a new character.
    if (frames >= kFrameLimit) state.SkipWithError("a line did not finish typing");
    if (driver.render()->FramesDrawn() - drawnBefore < static_cast<std::uint64_t>(frames))
      state.SkipWithError("a typing frame was not drawn");
  }
  std::sort(ms.begin(), ms.end());
  state.counters["frames"] = static_cast<double>(ms.size());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
}
BENCHMARK(TypingFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
