/*
 * Pins down the order in which the world calls its components. A recording component appends each
 * callback to one global list, and tests act through hooks inside a callback, step frames and
 * compare the list. Awake and OnEnable come at once on activation, Start comes before the first
 * update, and destruction and scene swaps wait for a point in the frame when nothing is being
 * walked. Later tests change the world from inside those callbacks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "support/TempFolder.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::GameObject;

// Shared by the recorders and hooks of a test, so that the order across objects is visible. SetUp
// empties it, as it outlives a single test.
std::vector<std::string> gEvents;

// Records every lifecycle call as "<object>.<call>"; optional hooks let a
// test act from inside a callback.
class Recorder : public Component {
 public:
  // On an active object in the world, Awake has already run when AddComponent returns. An onAwake
  // hook therefore has an effect only if the object is still inactive or not yet in the world.
  std::function<void(Recorder&)> onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;

 protected:
  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("OnEnable", onEnable); }
  void Start() override { Note("Start", onStart); }
  void Update() override { Note("Update", onUpdate); }
  void LateUpdate() override { Note("LateUpdate", nullptr); }
  void OnDisable() override { Note("OnDisable", onDisable); }
  void OnDestroy() override { Note("OnDestroy", onDestroy); }

 private:
  // The event is noted before the hook runs, so whatever the hook causes is listed after it.
  void Note(const char* what, const std::function<void(Recorder&)>& hook) {
    gEvents.push_back(gameObject().name + "." + what);
    if (hook) hook(*this);
  }
};

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { gEvents.clear(); }
  // Empties the list as it returns it, so the next check sees only what has happened since.
  std::vector<std::string> Take() { return std::exchange(gEvents, {}); }
  testing_support::TempFolder data;
  Engine engine{TEST_CONTENT_DIR};
  // Refers into the engine, so it must be declared after it.
  engine::World& world = engine.world();
};

using Events = std::vector<std::string>;

TEST_F(Lifecycle, ActiveObjectAwakesAndEnablesAtOnceStartsBeforeFirstUpdate) {
  GameObject* a = world.CreateObject("a");
  a->AddComponent<Recorder>();
  EXPECT_EQ(Take(), (Events{"a.Awake", "a.OnEnable"}));
  engine.Step(1 / 60.f);
  EXPECT_EQ(Take(), (Events{"a.Start", "a.Update", "a.LateUpdate"}));
  engine.Step(1 / 60.f);
  EXPECT_EQ(Take(), (Events{"a.Update", "a.LateUpdate"}));
}

// A component under an inactive parent gets no callbacks even when frames pass. Switching the
// parent reaches the child, which itself was never switched off.
TEST_F(Lifecycle, InactiveObjectWaitsForActivationAndDeactivationDisables) {
  GameObject* parent = world.CreateObject("p");
  parent->SetActive(false);
  GameObject* child = world.CreateObject("c", parent);
  child->AddComponent<Recorder>();
  engine.Step(1 / 60.f);
  EXPECT_TRUE(Take().empty());
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Events{"c.Awake", "c.OnEnable"}));
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Events{"c.OnDisable", "c.OnEnable"}));  // Awake only once
}

// Enabling again brings OnEnable and the updates back, but no second Start.
TEST_F(Lifecycle, ComponentCanBeDisabledOnItsOwn) {
  GameObject* a = world.CreateObject("a");
  auto* r = a->AddComponent<Recorder>();
  engine.Step(1 / 60.f);
  Take();
  r->SetEnabled(false);
  engine.Step(1 / 60.f);
  EXPECT_EQ(Take(), (Events{"a.OnDisable"}));
  r->SetEnabled(true);
  engine.Step(1 / 60.f);
  EXPECT_EQ(Take(), (Events{"a.OnEnable", "a.Update", "a.LateUpdate"}));
}

// Activating the root walks its children in order. The first child's Awake switches off the second
// before the walk gets there, so the second stays untouched until it is activated itself.
TEST_F(Lifecycle, DeactivatingASiblingInsideAwakeStopsItsActivation) {
  GameObject* root = world.CreateObject("root");
  root->SetActive(false);
  GameObject* first = world.CreateObject("first", root);
  GameObject* second = world.CreateObject("second", root);
  first->AddComponent<Recorder>()->onAwake = [&](Recorder&) { second->SetActive(false); };
  second->AddComponent<Recorder>();
  root->SetActive(true);
  EXPECT_EQ(Take(), (Events{"first.Awake", "first.OnEnable"}));
  second->SetActive(true);
  EXPECT_EQ(Take(), (Events{"second.Awake", "second.OnEnable"}));
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
  GameObject* a = world.CreateObject("a");
  a->AddComponent<Recorder>()->onUpdate = [&](Recorder& self) {
    self.onUpdate = nullptr;
    world.CreateObject("b")->AddComponent<Recorder>();
  };
  Take();
  engine.Step(1 / 60.f);
  // The new object awakes in the middle of a's Update but gets neither Update nor LateUpdate in
  // this frame. In the next one its Start comes before the first Update of the frame.
  EXPECT_EQ(Take(), (Events{"a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
  engine.Step(1 / 60.f);
  EXPECT_EQ(Take(), (Events{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

// Destroy only marks the object: the child is still found right after the call, within the same
// Update. Removal follows at the end of the frame.
TEST_F(Lifecycle, DestructionHappensAtEndOfFrameChildrenFirst) {
  GameObject* parent = world.CreateObject("p");
  parent->AddComponent<Recorder>()->onUpdate = [&](Recorder&) {
    engine::Destroy(parent);
    gEvents.push_back(std::string("still there: ") + (world.Find("p/c") ? "yes" : "no"));
  };
  GameObject* child = world.CreateObject("c", parent);
  child->AddComponent<Recorder>();
  engine::Ref<GameObject> ref(child);
  Take();
  engine.Step(1 / 60.f);
  Events events = Take();
  // The last four events are the teardown. Each object is disabled and destroyed in turn, the
  // child before its parent.
  Events tail(events.end() - 4, events.end());
  EXPECT_EQ(tail, (Events{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
  EXPECT_NE(std::find(events.begin(), events.end(), "still there: yes"), events.end());
  // A Ref does not keep its object alive; it turns empty when the object is gone.
  EXPECT_FALSE(ref);
  EXPECT_EQ(world.Find("p"), nullptr);
}

TEST_F(Lifecycle, ErrorInACallbackIsLoggedAndEndsOnlyThatCall) {
  engine::log::Capture log;
  GameObject* a = world.CreateObject("a");
  a->AddComponent<Recorder>()->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
  world.CreateObject("b")->AddComponent<Recorder>();
  Take();
  engine.Step(1 / 60.f);
  // The log names the callback and the object. The exception stays inside that one call, so b is
  // still updated in the same frame.
  EXPECT_TRUE(log.Contains("Update of component on a failed: boom"));
  Events events = Take();
  EXPECT_NE(std::find(events.begin(), events.end(), "b.Update"), events.end());
}

TEST_F(Lifecycle, CallbacksOfADyingObjectMayAddComponentsOrEnableSiblings) {
  GameObject* a = world.CreateObject("a");
  auto* first = a->AddComponent<Recorder>();
  auto* idle = a->AddComponent<Recorder>();
  idle->SetEnabled(false);
  // Adding while the object's components are walked must not break the walk,
  // and nothing may come alive on an object that is going away.
  first->onDisable = [](Recorder& self) { self.gameObject().AddComponent<Recorder>(); };
  first->onDestroy = [idle](Recorder&) { idle->SetEnabled(true); };
  engine.Step(1 / 60.f);
  engine::Destroy(a);
  engine.Step(1 / 60.f);
  // Events of the teardown frame do not matter here. What counts is that the next frame is silent
  // and that no component is left alive.
  Take();
  engine.Step(1 / 60.f);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(world.LiveComponentCount(), 0u);
}

TEST_F(Lifecycle, SceneSwapAttachesEveryNewRootBeforeTheFirstAwake) {
  std::vector<std::unique_ptr<GameObject>> roots;
  roots.push_back(std::make_unique<GameObject>("first"));
  roots.push_back(std::make_unique<GameObject>("second"));
  // The roots are not in the world yet, so adding a component does not awake it and the hook is
  // set in time.
  roots[0]->AddComponent<Recorder>()->onAwake = [&](Recorder&) {
    gEvents.push_back(world.Find("second") ? "sees second" : "second missing");
  };
  roots[1]->AddComponent<Recorder>();
  world.ScheduleSceneSwap(std::move(roots));
  engine.Step(1 / 60.f);
  // The hook finds the second root although that one awakes later. Neither Start nor Update is
  // listed, so the new scene begins those in a later frame.
  EXPECT_EQ(Take(), (Events{"first.Awake", "sees second", "first.OnEnable", "second.Awake", "second.OnEnable"}));
}

// Moving a child out before the end of the frame saves it and its own children. The object that
// was destroyed by name still goes, even though its parent was saved.
TEST_F(Lifecycle, ChildMovedOutOfADyingParentLivesOnAndCanBeDestroyedLater) {
  GameObject* parent = world.CreateObject("p");
  GameObject* child = world.CreateObject("c", parent);
  GameObject* grandchild = world.CreateObject("g", child);
  GameObject* doomed = world.CreateObject("d", child);
  engine::Destroy(parent);
  engine::Destroy(doomed);
  child->SetParent(nullptr);
  engine.Step(1 / 60.f);
  EXPECT_EQ(world.Find("p"), nullptr);
  ASSERT_EQ(world.Find("c"), child);
  EXPECT_EQ(child->Find("d"), nullptr);
  EXPECT_FALSE(child->IsDestroying());
  EXPECT_FALSE(grandchild->IsDestroying());
  // A rescued object must not keep any trace of the earlier destruction that would make this call
  // do nothing.
  engine::Destroy(child);
  engine.Step(1 / 60.f);
  EXPECT_EQ(world.Find("c"), nullptr);
}

std::vector<std::unique_ptr<GameObject>> SceneOf(const char* rootName) {
  std::vector<std::unique_ptr<GameObject>> roots;
  // Built with push_back because unique_ptr cannot be copied, which rules out an initializer list.
  roots.push_back(std::make_unique<GameObject>(rootName));
  return roots;
}

// A scene load requested by a callback of the swap itself (an old object's
// OnDestroy, a new object's Awake) is the next swap, one frame later.
TEST_F(Lifecycle, SceneLoadRequestedDuringASwapWaitsForTheNextFrame) {
  using Hook = std::function<void(Recorder&)> Recorder::*;
  // The same test runs for both callbacks by means of a pointer to the hook member.
  for (Hook hook : {&Recorder::onDestroy, &Recorder::onAwake}) {
    Events swaps;
    GameObject* old = world.CreateObject("old");
    auto first = SceneOf("first");
    // OnDestroy needs an object of the old scene and Awake one of the new. The plain pointer is
    // taken before the list is moved into the world; moving the list does not move the object.
    GameObject* requester = hook == &Recorder::onDestroy ? old : first[0].get();
    requester->AddComponent<Recorder>()->*hook = [&](Recorder&) {
      world.ScheduleSceneSwap(SceneOf("second"), [&] { swaps.push_back("second"); });
    };
    world.ScheduleSceneSwap(std::move(first), [&] { swaps.push_back("first"); });
    engine.Step(1 / 60.f);
    // The request made inside the swap neither runs in this frame nor replaces the swap in
    // progress.
    EXPECT_EQ(swaps, (Events{"first"}));
    EXPECT_NE(world.Find("first"), nullptr);
    engine.Step(1 / 60.f);
    EXPECT_EQ(swaps, (Events{"first", "second"}));
    EXPECT_EQ(world.Find("first"), nullptr);
    EXPECT_NE(world.Find("second"), nullptr);
  }
}

TEST_F(Lifecycle, ComponentQueriesLeaveOutComponentsBeingDestroyed) {
  GameObject* object = world.CreateObject("o");
  auto* first = object->AddComponent<Recorder>();
  auto* second = object->AddComponent<Recorder>();
  auto* inChild = world.CreateObject("child", object)->AddComponent<Recorder>();
  using Found = std::vector<Recorder*>;
  // Marks the component, which stays until the end of the frame. Queries must skip it from now on,
  // so they move to the second one.
  engine::Destroy(first);
  EXPECT_EQ(object->GetComponent<Recorder>(), second);
  EXPECT_EQ(object->GetComponents<Recorder>(), (Found{second}));
  // The object's own components come before those of its children.
  EXPECT_EQ(object->GetComponentInChildren<Recorder>(), second);
  EXPECT_EQ(object->GetComponentsInChildren<Recorder>(), (Found{second, inChild}));
  engine.Step(1 / 60.f);
  EXPECT_EQ(object->GetComponents<Recorder>(), (Found{second}));
}

}  // namespace
