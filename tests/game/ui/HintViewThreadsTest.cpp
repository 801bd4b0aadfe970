// The hint view with ad events delivered from the provider's own thread:
// what reaches the view comes through the main-thread work queue, so the
// unlock, its save and its popup happen on the main thread.

#include <gtest/gtest.h>

#include "game/ui/HintViewFixture.h"

namespace {

class HintViewThreadsTest : public hint_test::HintViewWorld {};

TEST_F(HintViewThreadsTest, AnAdDeliveredFromAnotherThreadUnlocksOnTheMainThread) {
  for (auto kind : {game::AdKind::Rewarded, game::AdKind::RewardedInterstitial})
    provider.Script(kind, {game::SimulatedLoad::Loaded, "", game::SimulatedShow::Reward, true, game::AdDelivery::Thread});
  view->Open(event);
  view->OnSelectHint();
  Settle();
  ASSERT_TRUE(event->IsOpenHint);
  popup->Close();
  view->OnSelectAnswer();
  Settle();
  EXPECT_TRUE(event->IsOpenHint2);
  EXPECT_TRUE(PopupShown());
  EXPECT_FALSE(IndicatorShown());
  EXPECT_NE(SavedEvents().find("e1002,False,True,True"), std::string::npos);
}

}  // namespace
