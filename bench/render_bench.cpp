// Drawing cost of one frame of a typical room with the software renderer at
// the full canvas size (1080 x 1920): a full-screen SVG background, 30
// sprites, 10 labels of 20 Japanese characters and a dissolve layer half-way.
// "ChangedFrame/0" draws every frame (the dissolve moves a little);
// "ChangedFrame/1" the same with every sprite turned a little (rotation is
// costly in software); "LampFrame" a frame in which only one small sprite
// changes colour (a blinking lamp) over the room, with no dissolve;
// "UnchangedFrame" is a frame in which nothing changed and nothing is drawn.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/main/OffscreenRender.h"
#include "engine/render/SpriteCache.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TransitionEffect.h"
#include "engine/uirender/RenderSystem.h"

namespace {

using engine::GameObject;

// Both anchors and the pivot sit at the same corner, so x and y place that corner and w and h are
// the full size.
GameObject* Place(engine::World& world, const std::string& name, float x, float y, float w, float h) {
  GameObject* o = world.CreateObject(name);
  o->rect.anchorMin = o->rect.anchorMax = o->rect.pivot = {0, 0};
  o->rect.anchoredPosition = {x, y};
  o->rect.sizeDelta = {w, h};
  return o;
}

// The engine is declared first because the constructor body fills the raw pointers from it; they
// point at things living in that engine and are valid only as long as it is.
struct Room {
  engine::Engine engine{BENCH_CONTENT_DIR};
  engine::RenderSystem* render;
  engine::TransitionEffect* dissolve;
  std::vector<engine::Image*> sprites;

  Room() {
    render = bench::AddOffscreenRender(engine);
    engine::World& world = engine.world();
    Place(world, "background", 0, 0, 1080, 1920)->AddComponent<engine::Image>()->sprite = {"Sprites/Others/room1"};
    const char* pictures[] = {"Sprites/Others/key", "Sprites/Others/lamp", "Sprites/Others/star", "Sprites/Others/checkmark"};
    for (int i = 0; i < 30; ++i) {
      // Six columns by five rows. The last sprite, i = 29, lies at x = 890, y = 1060 and ends at
      // 1030 and 1200, inside the canvas and above the first label at 1300.
      auto* image = Place(world, "sprite" + std::to_string(i), 40 + (i % 6) * 170, 100 + (i / 6) * 240, 140, 140)
                        ->AddComponent<engine::Image>();
      image->sprite = {pictures[i % 4]};
      sprites.push_back(image);
    }
    const std::string line = "謎を解いて部屋から脱出しよう。鍵はどこにある";  // 21 characters
    for (int i = 0; i < 10; ++i) {
      auto* text = Place(world, "label" + std::to_string(i), 60, 1300 + i * 60, 960, 60)->AddComponent<engine::Text>();
      // substr counts bytes, and each of these characters takes three in UTF-8, so 60 bytes are 20
      // whole characters.
      text->text = line.substr(0, 20 * 3);
      text->fontSize = 40;
    }
    dissolve = Place(world, "dissolve", 0, 0, 1080, 1920)->AddComponent<engine::TransitionEffect>();
    dissolve->look = engine::TransitionLook::Dissolve;
    dissolve->color = engine::Color::Black();
    dissolve->effectFactor = 0.5f;
    engine.Step(1 / 60.f);
    // The step before lets the sprites be requested; this loop waits until none is pending, for at
    // most 6,000 steps, so loading does not fall into the measured frames. The step after it draws
    // with what arrived last.
    for (int i = 0; i < 6000 && render->sprites().PendingCount() > 0; ++i) engine.Step(1 / 60.f);
    engine.Step(1 / 60.f);
  }
};

// Built on first use, after main has registered the component types, and shared by both
// benchmarks, so changes made by one are still there for the next.
Room& TheRoom() {
  static Room room;
  return room;
}

// Of 300 values it returns sorted[297], the third largest; of 30 it returns sorted[29], the
// largest. The list must not be empty, as size() - 1 would wrap.
double Percentile99(const std::vector<double>& v) {
  std::vector<double> sorted(v);
  std::sort(sorted.begin(), sorted.end());
  return sorted[std::min(sorted.size() - 1, static_cast<size_t>(sorted.size() * 0.99))];
}

// Argument 1 turns the sprites by 5 to 34, each differently: i = 5 gives 35 % 30 + 5 = 10.
// Argument 0 sets them back to 0, which matters because the room is shared.
void ChangedFrame(benchmark::State& state) {
  Room& room = TheRoom();
  for (size_t i = 0; i < room.sprites.size(); ++i)
    room.sprites[i]->gameObject().rect.rotation = state.range(0) ? static_cast<float>(5 + i * 7 % 30) : 0;
  for (auto _ : state) {
    // Switching between two values makes each frame differ from the one before, also across
    // repetitions.
    room.dissolve->effectFactor = room.dissolve->effectFactor == 0.5f ? 0.505f : 0.5f;
    const auto drawn = room.render->FramesDrawn();
    room.engine.Step(1 / 60.f);
    if (room.render->FramesDrawn() != drawn + 1) state.SkipWithError("the frame was not drawn");
  }
}
// One iteration per repetition makes each sample a single frame, so p99 is taken over 300 frames
// and not over averages.
BENCHMARK(ChangedFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(300)
    ->ComputeStatistics("p99", Percentile99)
    ->ReportAggregatesOnly(true);

void LampFrame(benchmark::State& state) {
  Room& room = TheRoom();
  for (engine::Image* sprite : room.sprites) sprite->gameObject().rect.rotation = 0;
  room.dissolve->gameObject().SetActive(false);
  static bool lit = false;
  for (auto _ : state) {
    lit = !lit;
    room.sprites[0]->color = lit ? engine::Color{1, 0.3f, 0.3f, 1} : engine::Color::White();
    const auto drawn = room.render->FramesDrawn();
    room.engine.Step(1 / 60.f);
    if (room.render->FramesDrawn() != drawn + 1) state.SkipWithError("the frame was not drawn");
  }
}
BENCHMARK(LampFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(300)
    ->ComputeStatistics("p99", Percentile99)
    ->ReportAggregatesOnly(true);

void UnchangedFrame(benchmark::State& state) {
  Room& room = TheRoom();
  // Uses up changes still pending from earlier benchmarks before the count is read.
  room.engine.Step(1 / 60.f);
  const auto drawn = room.render->FramesDrawn();
  for (auto _ : state) room.engine.Step(1 / 60.f);
  if (room.render->FramesDrawn() != drawn) state.SkipWithError("an unchanged frame was drawn");
}
// Here a sample is the mean of 200 frames, so p99 is the slowest of 30 means.
BENCHMARK(UnchangedFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200)
    ->Repetitions(30)
    ->ComputeStatistics("p99", Percentile99)
    ->ReportAggregatesOnly(true);

}  // namespace
