// The controller's done notice while listeners come and go: a listener added
// during a notice hears the next one, one removed before its turn hears
// nothing more, and the notice goes on for the rest.

#include <gtest/gtest.h>

#include "game/events/EventController.h"
#include "game/scene_events/RoomFixture.h"

namespace game_test {
namespace {

TEST_F(RoomTest, DoneListenersMaySubscribeAndUnsubscribeDuringANotice) {
  WriteEvents({{"e1", false}, {"e2", false}});
  WriteRules({});
  BuildRoom({}, {});
  auto& onDone = game::EventController::Instance()->onDoneWithId;
  Journal heard;
  engine::ListenerId second = 0;
  onDone.Add([&](const std::string& id) {
    heard.push_back("first " + id);
    if (id != "e1") return;
    onDone.Remove(second);
    onDone.Add([&heard](const std::string& later) { heard.push_back("added " + later); });
  });
  second = onDone.Add([&heard](const std::string& id) { heard.push_back("second " + id); });
  onDone.Add([&heard](const std::string& id) { heard.push_back("third " + id); });

  game::EventController::Done("e1");
  game::EventController::Done("e2");
  EXPECT_EQ(heard, (Journal{"first e1", "third e1", "first e2", "third e2", "added e2"}));
}

}  // namespace
}  // namespace game_test
