// The whole game replayed as script mode replays it
// (tests/replays/whole-game.txt from the title, on a fresh data folder,
// frames built but only the screenshots drawn, PNGs written to a temporary
// folder): the time of one replay, and as counters the process's peak
// resident memory ("peak_MiB", whole process so far) and the sprites the
// drawing still holds at the end ("sprites").

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <sys/resource.h>

#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "engine/render/SpriteCache.h"
#include "engine/testing/Driver.h"
#include "engine/testing/Script.h"
#include "game/data/CsvCache.h"
#include "game/scene_events/riddles/EventRiddleData.h"
#include "game/scenes/AdsPreference.h"
#include "game/services/AddressableAssetLoader.h"

namespace {

// A game started afresh, as the executable's restart does.
std::unique_ptr<engine::testing::Driver> StartGame(std::unique_ptr<engine::testing::Driver>& driver) {
  driver.reset();
  game::CsvCache::ResetForTesting();
  game::AddressableAssetLoader::Instance().Handles.clear();
  game::EventRiddleData::ResetForTesting();
  auto fresh = std::make_unique<engine::testing::Driver>(BENCH_CONTENT_DIR, engine::testing::DriverOptions{.drawFrames = false});
  game::ApplyAdsPreference(true);
  fresh->LoadScene("TitleScene");
  return fresh;
}

void WholeGameReplay(benchmark::State& state) {
  const auto script = engine::testing::Script::Load(std::filesystem::path(BENCH_CONTENT_DIR) / ".." / "tests" /
                                                    "replays" / "whole-game.txt");
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("replay_bench-" + std::to_string(::getpid()));
  size_t sprites = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "shots");
    engine::Storage::SetFolder(folder);
    std::unique_ptr<engine::testing::Driver> driver;
    driver = StartGame(driver);
    script.Run(*driver, folder / "shots", [&driver]() -> engine::testing::Driver& {
      driver = StartGame(driver);
      return *driver;
    });
    sprites = driver->render()->sprites().Count();
    driver.reset();
  }
  std::filesystem::remove_all(folder);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
  state.counters["sprites"] = static_cast<double>(sprites);
}
BENCHMARK(WholeGameReplay)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
