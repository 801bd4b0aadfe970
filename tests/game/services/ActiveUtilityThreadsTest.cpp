// Work posted to the main-thread queue from other threads (run under
// ThreadSanitizer with the "threads" label).
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "game/services/ActiveUtility.h"
#include "game/services/GameWorldFixture.h"

namespace {

using game::ActiveUtility;

class WorkQueueThreads : public game_test::GameWorld {
 protected:
  ActiveUtility* utility = Make<ActiveUtility>("ActiveUtility");

  // Picks the queue's count lines out of the info log, in the order they were written.
  std::vector<std::string> CountLines() const {
    std::vector<std::string> lines;
    for (auto& m : log.Messages(engine::log::Level::Info))
      if (m.starts_with("MainTherdWorks:Count:")) lines.push_back(m);
    return lines;
  }
};

TEST_F(WorkQueueThreads, ActionsPostedFromAnotherThreadRunOnePerFrameInOrder) {
  std::vector<int> ran;
  std::vector<std::thread::id> threads;
  std::thread poster([&] {
    for (int i = 1; i <= 3; ++i)
      utility->MainTherdWorks.Add([&ran, &threads, i] {
        ran.push_back(i);
        threads.push_back(std::this_thread::get_id());
      });
  });
  // Joined before the first step, so all three actions are queued and the counts are certain to be
  // 3, 2 and 1.
  poster.join();
  for (size_t frame = 1; frame <= 3; ++frame) {
    Step();
    EXPECT_EQ(ran.size(), frame);
  }
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(threads, std::vector<std::thread::id>(3, std::this_thread::get_id()));
  // The count is logged with the action about to run still included, so it starts at 3 and ends at
  // 1.
  EXPECT_EQ(CountLines(),
            (std::vector<std::string>{"MainTherdWorks:Count:3", "MainTherdWorks:Count:2", "MainTherdWorks:Count:1"}));
  Step();
  EXPECT_EQ(CountLines().size(), 3u) << "an empty queue logs nothing";
}

TEST_F(WorkQueueThreads, PostersRacingTheDrainingMainThreadKeepTheirOrder) {
  constexpr int kPerThread = 50;
  int ran = 0;
  std::vector<int> order[2];
  std::vector<std::thread> posters;
  for (int t = 0; t < 2; ++t)
    posters.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i)
        utility->MainTherdWorks.Add([&, t, i] {
          order[t].push_back(i);
          ++ran;
        });
    });
  // The posters are still running here, so some frames may find the queue empty; the high limit
  // leaves room for them. If it is reached, the result is empty and compares as less than 100,
  // which fails the check below.
  auto frames = StepUntil([&] { return ran == 2 * kPerThread; }, 10000);
  for (auto& p : posters) p.join();
  EXPECT_GE(frames, 2 * kPerThread) << "one action per frame";
  for (auto& o : order) {
    ASSERT_EQ(o.size(), static_cast<size_t>(kPerThread));
    for (int i = 0; i < kPerThread; ++i) EXPECT_EQ(o[i], i) << "each poster's actions run in posting order";
  }
}

TEST_F(WorkQueueThreads, WorkPostedDuringAnActionRunsInALaterFrame) {
  std::vector<std::string> ran;
  utility->MainTherdWorks.Add([&] {
    ran.push_back("first");
    // The action waits for the other thread, so Add must not need a lock that is held while an
    // action runs, or both would wait forever.
    std::thread([&] { utility->MainTherdWorks.Add([&] { ran.push_back("posted inside"); }); }).join();
  });
  utility->MainTherdWorks.Add([&] { ran.push_back("second"); });
  Step();
  EXPECT_EQ(ran, std::vector<std::string>{"first"});
  Step(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted inside"}));
}

}  // namespace
