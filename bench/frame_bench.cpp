// Frame overhead of the engine core: 5,000 scene objects with 20,000
// components and 1,000 running routines, one Step per iteration; and the
// cost of invoking persistent calls read from scene data.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/platform/Storage.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/PersistentCall.h"
#include "engine/scene/SceneData.h"

namespace {

// Gives the update pass the least possible work, so the measured time is mostly the engine's own.
class Counter : public engine::Component {
 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
};

// Overrides nothing: it adds to the component count without an Update of its own.
class Idle : public engine::Component {};

// Never finishes, so the number of running routines stays constant. At 60 steps a second the wait
// lasts about six frames, so in most frames a routine is only waiting. beats is held by reference
// and must outlive the last resume.
engine::Routine Pulse(int& beats) {
  for (;;) {
    co_await engine::WaitSeconds(0.1f);
    ++beats;
  }
}

void BM_FrameOverhead(benchmark::State& state) {
  // Keeps the benchmark away from the player's persistent data.
  engine::Storage::SetFolder(std::filesystem::temp_directory_path() / "escape-bench");
  engine::Engine engine{BENCH_CONTENT_DIR};
  auto& world = engine.world();
  int beats = 0;
  constexpr int kRoots = 50;
  std::vector<engine::GameObject*> roots;
  for (int r = 0; r < kRoots; ++r) roots.push_back(world.CreateObject("root" + std::to_string(r)));
  int routines = 0;
  // The 50 roots count towards the 5,000 objects. The other 4,950 are spread evenly, 99 under each
  // root, and carry four components each, 19,800 together.
  for (int i = 0; i < 5000 - kRoots; ++i) {
    auto* o = world.CreateObject("o" + std::to_string(i), roots[i % kRoots]);
    auto* c = o->AddComponent<Counter>();
    o->AddComponent<Counter>();
    o->AddComponent<Idle>();
    o->AddComponent<Idle>();
    // Every fourth object starts a routine until there are 1,000; the last one starts at i = 3996.
    if (routines < 1000 && i % 4 == 0) {
      c->StartRoutine(Pulse(beats));
      ++routines;
    }
  }
  for (auto _ : state) {
    engine.Step(1 / 60.f);
  }
  // Reported with the timing so that a result shows the load it was measured under.
  state.counters["components"] = static_cast<double>(world.LiveComponentCount());
  state.counters["routines"] = static_cast<double>(world.Routines().Count());
  benchmark::DoNotOptimize(beats);
}
BENCHMARK(BM_FrameOverhead)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A target of persistent calls, behind two other components on its object.
class Tally : public engine::Component {
 public:
  engine::Signal<> onTick;
  int count = 0;
  void Add() { ++count; }
};
// Runs during static initialization, so the type is registered before a benchmark parses a scene.
// The names given here must match the strings in the JSON of BM_PersistentCalls.
const bool tallyRegistered = [] {
  engine::RegisterComponent<Tally>("BenchTally", [](auto& t) {
    t.Field("onTick", &Tally::onTick);
    t.Method("Add", &Tally::Add);
  });
  return true;
}();

// 100 persistent calls on one signal, invoked once per iteration.
void BM_PersistentCalls(benchmark::State& state) {
  // The object is both caller and target: its onTick holds 100 entries that name itself, its
  // BenchTally and Add.
  nlohmann::json calls = nlohmann::json::array();
  for (int i = 0; i < 100; ++i) calls.push_back({{"target", "Target"}, {"component", "BenchTally"}, {"method", "Add"}});
  nlohmann::json caller = {{"type", "BenchTally"}, {"onTick", calls}};
  nlohmann::json components = nlohmann::json::array({{{"type", "Image"}}, {{"type", "CanvasGroup"}}, caller});
  nlohmann::json target = {{"name", "Target"}, {"components", components}};
  nlohmann::json scene = {{"objects", nlohmann::json::array({target})}};
  auto parsed = engine::SceneData::ParseScene(scene, "bench.json");
  auto* tally = parsed.roots[0]->GetComponent<Tally>();
  // One iteration makes 100 calls of Add, so the cost of one call is a hundredth of the reported
  // time.
  for (auto _ : state) tally->onTick.Invoke();
  benchmark::DoNotOptimize(tally->count);
}
BENCHMARK(BM_PersistentCalls)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
