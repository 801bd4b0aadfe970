#include <exception>
#include <memory>
#include <system_error>

#include "Runs.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/StopSignals.h"
#include "engine/testing/Driver.h"
#include "engine/testing/Script.h"
#include "game/data/CsvCache.h"
#include "game/scene_events/riddles/EventRiddleData.h"
#include "game/scenes/AdsPreference.h"
#include "game/services/AddressableAssetLoader.h"

namespace app {
namespace {

// The game as a fresh process would start it: no tables, asset handles or
// riddle values kept from a run before, the first scene loaded.
class HeadlessGame {
 public:
  explicit HeadlessGame(const Options& options) : options_(options) {}

  engine::testing::Driver& Start() {
    driver_.reset();
    game::CsvCache::ResetForTesting();
    game::AddressableAssetLoader::Instance().Handles.clear();
    game::EventRiddleData::ResetForTesting();
    // Only screenshots are looked at: the frames between are not drawn.
    driver_ = std::make_unique<engine::testing::Driver>(options_.content, engine::testing::DriverOptions{.drawFrames = false});
    // The driver starts the draws from its fixed seed, at every restart too.
    if (options_.seed) engine::Random::Seed(*options_.seed);
    game::ApplyAdsPreference(options_.ads);
    driver_->LoadScene(options_.scene);
    return *driver_;
  }

  // One more frame after the last command: what the last frames handed to
  // the worker reports back (and logs) before the run is judged.
  void Settle() { driver_->Frames(1); }

 private:
  const Options& options_;
  std::unique_ptr<engine::testing::Driver> driver_;
};

}  // namespace

int RunHeadless(const Options& options) {
  const std::size_t errorsBefore = engine::log::ErrorCount();
  engine::platform::CatchStopSignals();
  try {
    auto script = engine::testing::Script::Load(options.script);
    std::filesystem::create_directories(options.screenshotDir);
    HeadlessGame game{options};
    script.Run(game.Start(), options.screenshotDir, [&game]() -> engine::testing::Driver& { return game.Start(); });
    game.Settle();
    const std::size_t errors = engine::log::ErrorCount() - errorsBefore;
    const std::string summary = "script " + options.script.string() + " done: " + std::to_string(script.Steps().size()) + " steps";
    if (errors > 0) {
      engine::log::Warning(summary + ", but " + std::to_string(errors) + " error(s) were logged while it ran");
      return kExitErrorsLogged;
    }
    engine::log::Info(summary);
    return 0;
  } catch (const engine::testing::DriverStopped& stop) {
    // The game has been shut down as a closed window shuts it down.
    engine::log::Warning(std::string(stop.what()) + ": the script did not run to its end");
    return kExitStopped + stop.signal();
  } catch (const std::exception& e) {
    engine::log::Error(e.what());
    return 1;
  }
}

}  // namespace app
