/*
 * Checks callback lists that are changed while they are being called, and what copying them means.
 * Handlers may remove others, add new ones, call the list again or replace it whole. Listeners
 * belong to one list: a copy starts without them, and this carries over to components cloned by
 * the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Registration.h"
#include "support/TempFolder.h"

namespace {

using Calls = std::vector<std::string>;

TEST(Action, HandlersRemovedDuringInvokeAreSkippedAndAddedOnesWait) {
  engine::Action<int> action;
  Calls calls;
  // Captured by reference, so the first handler sees the id that is assigned below, after the
  // handler itself was added.
  engine::ListenerId second = 0;
  action.Add([&](int n) {
    calls.push_back("first " + std::to_string(n));
    action.Remove(second);
    action.Add([&](int m) { calls.push_back("added " + std::to_string(m)); });
  });
  second = action.Add([&](int n) { calls.push_back("second " + std::to_string(n)); });
  action.Add([&](int n) {
    calls.push_back("third " + std::to_string(n));
    if (n == 1) action.Invoke(11);  // nested: sees the list as it is now
  });

  action.Invoke(1);
  EXPECT_EQ(calls, (Calls{"first 1", "third 1", "first 11", "third 11", "added 11"}))
      << "the nested call runs the handler added before it began; the outer call runs none of the added ones";
  // The first and third handlers remain, and the first ran twice, adding one handler each time: 2
  // + 2 = 4.
  EXPECT_EQ(action.Count(), 4u);
}

TEST(Action, AHandlerThatReplacesItsListEndsTheInvocationAndTheListStaysUsable) {
  Calls calls;
  engine::Action<> action;
  action.Add([&] {
    calls.push_back("first");
    // Throws away the list that is being walked, including the handler now running. The invocation
    // has to notice this and end instead of going on to the second handler.
    action = engine::Action<>{};
  });
  action.Add([&] { calls.push_back("second"); });
  action.Invoke();
  EXPECT_EQ(calls, (Calls{"first"})) << "the handlers replaced are not called";
  const engine::ListenerId id = action.Add([&] { calls.push_back("later"); });
  action.Remove(id);
  action.Invoke();
  EXPECT_EQ(calls, (Calls{"first"}));
  EXPECT_TRUE(action.Empty());
}

TEST(Action, CopyStartsEmptyAssignmentKeepsTheTargetsHandlersMoveTakesThem) {
  Calls calls;
  engine::Action<> original;
  original.Add([&] { calls.push_back("original"); });

  engine::Action<> copy(original);
  copy.Invoke();
  EXPECT_TRUE(copy.Empty());

  engine::Action<> target;
  target.Add([&] { calls.push_back("target"); });
  // Assignment copies no handlers and drops none, so the target still calls its own one.
  target = original;
  target.Invoke();

  engine::Action<> moved(std::move(original));
  moved.Invoke();
  EXPECT_EQ(calls, (Calls{"target", "original"}));
}

// A component with a runtime callback list that is not a registered field.
class Dialog : public engine::Component {
 public:
  engine::Action<> onClose;
};
// Runs before main, so the type is registered by the time the world clones it. The field list is
// empty: onClose is runtime state and not data to be copied.
const bool registered = [] {
  engine::RegisterComponent<Dialog>("ActionTestDialog", [](auto&) {});
  return true;
}();

TEST(Action, CopyOfALiveComponentDoesNotCallTheOriginalsListeners) {
  testing_support::TempFolder data;
  engine::Engine engine{TEST_CONTENT_DIR};
  engine::GameObject* original = engine.world().CreateObject("Dialog");
  int closed = 0;
  original->AddComponent<Dialog>()->onClose.Add([&closed] { ++closed; });

  engine.world().Instantiate(*original)->GetComponent<Dialog>()->onClose.Invoke();
  EXPECT_EQ(closed, 0);
}

}  // namespace
