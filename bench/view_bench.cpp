// Walking between room walls, in a scene of its own (a temporary content
// folder: three walls with a 1080 x 1920 SVG picture each, drawn offscreen
// at full canvas size, frames paced at 60 per second in real time):
//
// "TapToNeighbourWall/warm": frames from a tap on a navigation arrow (the
//   current wall's MoveLeft) to the frame in which the neighbour wall is
//   current and its picture is decoded, with the neighbour prefetched;
//   "TapToNeighbourWall/cold": the same for a wall that is no neighbour (its
//   template and picture are loaded only on the tap). Counter "frames".
// "WallWithInterfaceFrame": the time of a frame drawing a wall with an
//   interface around it (buttons, an item bar of 8 slots, labels), one item
//   moving each frame so that every frame is drawn; median and p99 over 600
//   frames as counters (milliseconds).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "bench/main/OffscreenRender.h"
#include "engine/assets/AddressableAssets.h"
#include "engine/core/BackgroundWorker.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteCache.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/uirender/RenderSystem.h"
#include "game/views/BaseView.h"
#include "game/views/ViewController.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::microseconds(16667);

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

std::string Wall(const std::string& name, const std::string& left) {
  return R"({ "name": ")" + name + R"(", "components": [ { "type": "DefaultView", "LeftViewName": ")" + left +
         R"(", "_eventInterfaces": ")" + name + R"(/EventInterfaces", "Image": ")" + name + R"(/Image" } ],
    "children": [ { "name": "Image", "rect": { "size": [1080, 1920] }, "components": [ { "type": "Image", "sprite": "Sprites/)" +
         name + R"(" } ] }, { "name": "EventInterfaces" } ] })";
}

// Three walls: WallA's left is WallB; WallFar is no one's neighbour. Each has
// its own copy of the room picture, so no decode is shared between them; the
// interface's pictures are copied from the game's content.
struct WallContent {
  fs::path root = fs::temp_directory_path() / ("view_bench-" + std::to_string(getpid()));
  WallContent() {
    Write(root / "Addressables/catalog.json",
          R"({ "assets": { "WallA": "Views/WallA.json", "WallB": "Views/WallB.json", "WallFar": "Views/WallFar.json" } })");
    fs::create_directories(root / "Resources/Sprites/Others");
    for (const char* picture : {"key", "lamp", "star"})
      fs::copy_file(fs::path(BENCH_CONTENT_DIR) / "Resources/Sprites/Others" / (std::string(picture) + ".svg"),
                    root / "Resources/Sprites/Others" / (std::string(picture) + ".svg"), fs::copy_options::overwrite_existing);
    for (const auto& [name, left] : {std::pair{"WallA", "WallB"}, std::pair{"WallB", "WallA"}, std::pair{"WallFar", ""}}) {
      Write(root / ("Resources/Views/" + std::string(name) + ".json"), Wall(name, left));
      fs::copy_file(fs::path(BENCH_CONTENT_DIR) / "Resources/Sprites/Others/room1.svg",
                    root / ("Resources/Sprites/" + std::string(name) + ".svg"), fs::copy_options::overwrite_existing);
    }
  }
  ~WallContent() { fs::remove_all(root); }
};

const WallContent& Content() {
  static WallContent content;
  return content;
}

engine::GameObject* Place(engine::World& world, const std::string& name, float x, float y, float w, float h) {
  engine::GameObject* o = world.CreateObject(name);
  o->rect.anchorMin = o->rect.anchorMax = o->rect.pivot = {0, 0};
  o->rect.anchoredPosition = {x, y};
  o->rect.sizeDelta = {w, h};
  return o;
}

struct WallScene {
  engine::Engine engine{Content().root};
  engine::RenderSystem* render = nullptr;
  game::ViewController* views = nullptr;

  WallScene() {
    render = bench::AddOffscreenRender(engine);
    engine.AddSystem<engine::AddressableAssets>(engine);
    engine::GameObject* controller = engine.world().CreateObject("ViewController");
    views = controller->AddComponent<game::ViewController>();
    views->ViewContainer = engine.world().CreateObject("Views", controller);
  }

  // One frame paced to 60 per second.
  void Frame() {
    const auto start = Clock::now();
    engine.Step(1 / 60.f);
    std::this_thread::sleep_until(start + kFrame);
  }
  bool Shows(const std::string& name) {
    game::BaseView* view = views->CurrentView.get();
    return view && view->ViewName == name && render->sprites().Get("Sprites/" + name, {1080, 1920}) != nullptr;
  }
  // Frames until `name` is current and complete; -1 after 10 s.
  int FramesUntilShown(const std::string& name) {
    for (int frames = 1; frames <= 600; ++frames) {
      Frame();
      if (Shows(name)) return frames;
    }
    return -1;
  }
  // Frames until the prefetch has settled (nothing loading or decoding).
  void Idle(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
  }
};

void TapToNeighbourWall(benchmark::State& state) {
  engine::log::SetConsoleEnabled(false);
  const bool warm = state.range(0) == 1;
  double frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    WallScene scene;
    scene.views->OpenView("WallA", game::ViewTransitionType::None);
    scene.FramesUntilShown("WallA");
    scene.Idle(30);  // the neighbour is fetched and decoded meanwhile
    state.ResumeTiming();
    if (warm)
      scene.views->CurrentView->MoveLeft();
    else
      scene.views->OpenView("WallFar", game::ViewTransitionType::None);
    const int shown = scene.FramesUntilShown(warm ? "WallB" : "WallFar");
    if (shown < 0) {
      state.SkipWithError("the wall was not shown within 600 frames");
      break;
    }
    frames += shown;
  }
  state.counters["frames"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(TapToNeighbourWall)->ArgName("warm")->Arg(1)->Arg(0)->Iterations(8)->Unit(benchmark::kMillisecond);

void WallWithInterfaceFrame(benchmark::State& state) {
  engine::log::SetConsoleEnabled(false);
  WallScene scene;
  scene.views->OpenView("WallA", game::ViewTransitionType::None);
  scene.FramesUntilShown("WallA");
  engine::World& world = scene.engine.world();
  for (int i = 0; i < 3; ++i)
    Place(world, "button" + std::to_string(i), 40 + i * 400, 1700, 160, 160)->AddComponent<engine::Image>()->sprite = {
        "Sprites/Others/star"};
  std::vector<engine::GameObject*> slots;
  const char* items[] = {"Sprites/Others/key", "Sprites/Others/lamp"};
  for (int i = 0; i < 8; ++i) {
    engine::GameObject* slot = Place(world, "slot" + std::to_string(i), 20 + i * 132, 40, 120, 120);
    slot->AddComponent<engine::Image>()->sprite = {items[i % 2]};
    slots.push_back(slot);
  }
  for (int i = 0; i < 3; ++i) {
    auto* text = Place(world, "label" + std::to_string(i), 60, 200 + i * 60, 960, 60)->AddComponent<engine::Text>();
    text->text = "鍵はどこにある";
    text->fontSize = 40;
  }
  scene.Idle(30);
  std::vector<double> ms;
  const auto drawnBefore = scene.render->FramesDrawn();
  for (auto _ : state) {
    for (int i = 0; i < 600; ++i) {
      slots[static_cast<size_t>(i % 8)]->rect.anchoredPosition.y = 40.f + static_cast<float>((i / 8 + 1) % 2);
      const auto start = Clock::now();
      scene.engine.Step(1 / 60.f);
      ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
  }
  if (scene.render->FramesDrawn() - drawnBefore != ms.size()) state.SkipWithError("a frame was not drawn");
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
}
BENCHMARK(WallWithInterfaceFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
