#pragma once
// A running engine over the game's content with a fresh persistent data
// folder, a quiet log captured for checking, and helpers to step the virtual
// clock and to make objects carrying one component. Background work runs in
// lockstep with the frames, so the same steps give the same frames on any
// machine.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/BackgroundWorker.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "game/data/CsvCache.h"
#include "support/StepUntil.h"
#include "support/TempFolder.h"

namespace game_test {

class GameWorld : public ::testing::Test {
 protected:
  GameWorld() {
    engine::log::SetConsoleEnabled(false);
    game::CsvCache::ResetForTesting();
  }
  ~GameWorld() override { game::CsvCache::ResetForTesting(); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(1 / 60.f);
  }
  // testing_support::StepUntil on this engine, giving up after `limit` frames.
  std::optional<int> StepUntil(const std::function<bool()>& done, int limit = 2000) {
    return testing_support::StepUntil(engine, done, limit);
  }
  static std::uint64_t Frame() { return engine::Time::frameCount(); }
  // Whether a logged line contains `part`.
  bool Logged(std::string_view part) const { return log.Mentions(part); }

  // A copy of the object template at `path` ("Prefabs/ScreenManager").
  engine::GameObject* FromTemplate(const std::string& path) {
    return engine.world().Instantiate(*engine::TemplateLibrary::Get(path));
  }

  template <class T>
  T* Make(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine.world().CreateObject(name, parent)->AddComponent<T>();
  }

  engine::LockstepScope lockstep;
  testing_support::TempFolder data;
  engine::log::Capture log;
  engine::Engine engine{TEST_CONTENT_DIR};
};

}  // namespace game_test
