#include <exception>
#include <system_error>

#include "Runs.h"
#include "engine/core/Log.h"
#include "DebugKeys.h"
#include "engine/testing/Driver.h"
#include "engine/testing/Script.h"

namespace app {

int RunHeadless(const Options& options) {
  try {
    auto script = engine::testing::Script::Load(options.script);
    std::filesystem::create_directories(options.screenshotDir);
    engine::testing::Driver driver{options.content};
    BindDebugKeys(driver.input());
    driver.LoadScene(options.scene);
    script.Run(driver, options.screenshotDir);
    engine::log::Info("script " + options.script.string() + " done: " + std::to_string(script.Steps().size()) + " steps");
    return 0;
  } catch (const std::exception& e) {
    engine::log::Error(e.what());
    return 1;
  }
}

}  // namespace app
