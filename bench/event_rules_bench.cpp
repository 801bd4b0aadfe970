// The rule table under load: reading an EventData table of 10,000 rows and
// 14 columns, and matching a tap against it when every row's conditions
// (three terms each) hold and only the last row answers the tap. The Event
// table size is the benchmark's argument. The first check after loading also
// builds the rule index; BM_FirstTapAfterLoad measures loading and that
// first check together, BM_RebuildRuleIndex the index alone.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/ResourceStore.h"
#include "engine/platform/Storage.h"
#include "game/data/CsvCache.h"
#include "game/data/EventCsv.h"
#include "game/data/EventDataCsv.h"
#include "game/events/EventChecker.h"

namespace {

constexpr int kRules = 10000;

std::string EventId(int n) {
  std::string digits = std::to_string(n);
  return "e" + std::string(5 - digits.size(), '0') + digits;
}

// Events 0 .. count/2-1 are done, the rest are not.
std::string EventTable(int count) {
  std::string text = "Id,IsDone,IsOpenHint,IsOpenHint2\n";
  for (int i = 0; i < count; ++i) text += EventId(i) + (i < count / 2 ? ",True" : ",False") + ",False,False\n";
  return text;
}

// Each rule completes a not-done event and waits for "<done> !<not done>
// <done>"; only the last rule names the tapped object "Target".
std::string RuleTable(int events) {
  const int half = events / 2;
  std::string text =
      "Id,EventId,Trigger,Result,Effect,EventNames,Conditions,Param1,Param2,Param3,DeleteItems,DeleteConditions,"
      "Sound,SoundKey\n";
  for (int i = 0; i < kRules; ++i) {
    std::string names = i == kRules - 1 ? "Desk Target" : "Desk DeskDrawer";
    std::string conditions = EventId(i % half) + " !" + EventId(half + (i + 1) % half) + " " + EventId((i + 7) % half);
    text += "r" + std::to_string(i) + "," + EventId(half + i % half) + ",Tap,GetItem,Wait," + names + "," +
            conditions + ",key01,,0.5,key01,,True,riddle_tap\n";
  }
  return text;
}

// A resource folder with the two tables and an empty persistent data folder.
class BenchTables {
 public:
  explicit BenchTables(int events) {
    engine::log::SetConsoleEnabled(false);
    root_ = std::filesystem::temp_directory_path() / ("escape-rules-bench-" + std::to_string(events));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "Resources" / "Data");
    std::ofstream(root_ / "Resources" / "Data" / "Event.csv") << EventTable(events);
    std::ofstream(root_ / "Resources" / "Data" / "EventData.csv") << RuleTable(events);
    engine::ResourceStore::SetRoot(root_ / "Resources");
    engine::Storage::SetFolder(root_ / "Saved");
    game::CsvCache::ResetForTesting();
  }
  ~BenchTables() {
    game::CsvCache::ResetForTesting();
    std::filesystem::remove_all(root_);
  }

 private:
  std::filesystem::path root_;
};

void BM_LoadEventDataTable(benchmark::State& state) {
  BenchTables tables(1000);
  for (auto _ : state) {
    state.PauseTiming();
    game::CsvCache::ResetForTesting();  // the previous iteration's table goes, untimed
    state.ResumeTiming();
    benchmark::DoNotOptimize(&game::EventDataCsv::GetCsv());
  }
  if (game::EventDataCsv::GetCsv().All().size() != kRules) state.SkipWithError("rules missing");
}
BENCHMARK(BM_LoadEventDataTable)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CheckTapEvent(benchmark::State& state) {
  BenchTables tables(static_cast<int>(state.range(0)));
  game::EventCsv::GetCsv();
  game::EventDataCsv::GetCsv();
  for (auto _ : state) benchmark::DoNotOptimize(game::EventChecker::CheckTapEvent("Target", ""));
  auto found = game::EventChecker::CheckTapEvent("Target", "");
  if (!found || found->Id() != "r" + std::to_string(kRules - 1)) state.SkipWithError("wrong rule matched");
}
BENCHMARK(BM_CheckTapEvent)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_FirstTapAfterLoad(benchmark::State& state) {
  BenchTables tables(static_cast<int>(state.range(0)));
  game::EventCsv::GetCsv();
  for (auto _ : state) {
    state.PauseTiming();
    game::CsvCache::ResetForTesting();
    game::EventCsv::GetCsv();  // the event table is not what is measured
    state.ResumeTiming();
    benchmark::DoNotOptimize(game::EventChecker::CheckTapEvent("Target", ""));
  }
}
BENCHMARK(BM_FirstTapAfterLoad)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The rule index alone: a change of the rule table makes the next check
// build it again.
void BM_RebuildRuleIndex(benchmark::State& state) {
  BenchTables tables(10000);
  game::EventCsv::GetCsv();
  auto& rules = game::EventDataCsv::GetCsv();
  for (auto _ : state) {
    state.PauseTiming();
    rules.Add(std::make_shared<game::EventData>("changed"));
    rules.DeleteById("changed");
    state.ResumeTiming();
    benchmark::DoNotOptimize(game::EventChecker::CheckTapEvent("Target", ""));
  }
}
BENCHMARK(BM_RebuildRuleIndex)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
