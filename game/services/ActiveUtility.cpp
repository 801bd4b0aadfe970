/*
 * Runs delayed and repeated callbacks and opacity fades as routines on one persistent component,
 * and works off the posted queue in Update. The void calls only start the matching routine;
 * callbacks are moved into it and so live as long as it does. A missing delay or loop callback is
 * noticed when its turn comes, and then throws inside the routine, while a fade's finish callback
 * may be left out.
 */
#include "game/services/ActiveUtility.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Registration.h"
#include "engine/ui/CanvasGroup.h"
#include "game/services/PersistentSingleton.h"

namespace game {
namespace {

void Require(const ActiveUtility::Callback& callback, const char* what) {
  if (!callback) throw std::invalid_argument(std::string("ActiveUtility: ") + what + " is missing");
}

}  // namespace

ActiveUtility* ActiveUtility::Instance() { return PersistentSingleton<ActiveUtility>::Get(); }

void ActiveUtility::Awake() { PersistentSingleton<ActiveUtility>::Claim(*this); }

void ActiveUtility::Update() {
  auto taken = MainTherdWorks.TakeOldest();
  // The action has left the queue before it runs, so one that throws is not tried again. Three
  // actions posted together need three frames.
  if (!taken) return;
  engine::log::Info("MainTherdWorks:Count:" + std::to_string(taken->countBefore));
  taken->work();
}

void ActiveUtility::DelayAction(float waitTime, Callback action) { StartRoutine(DelayMethod(waitTime, std::move(action))); }

engine::Routine ActiveUtility::DelayMethod(float waitTime, Callback action) {
  co_await engine::WaitSeconds(waitTime);
  // Tested after the wait, so an empty action fails here and not in the call that asked for the
  // delay.
  Require(action, "the delayed action");
  action();
}

void ActiveUtility::DelayAction(Callback action) { StartRoutine(DelayMethod(std::move(action))); }

engine::Routine ActiveUtility::DelayMethod(Callback action) {
  co_await engine::NextFrame();
  Require(action, "the delayed action");
  action();
}

void ActiveUtility::LoopAction(int times, float seconds, Callback loopAction, Callback onFinish) {
  StartRoutine(Loops(times, seconds, std::move(loopAction), std::move(onFinish)));
}

engine::Routine ActiveUtility::Loops(int times, float seconds, Callback loopAction, Callback onFinish) {
  // With times = 2 the action runs for i = 0, 1 and 2, and onFinish follows the third wait, about
  // 3 * seconds after the start.
  for (int i = 0; i <= times; ++i) {
    // Tested inside the loop, so a negative count, which never enters it, needs no loop action.
    Require(loopAction, "the loop action");
    loopAction();
    co_await engine::WaitSeconds(seconds);
  }
  Require(onFinish, "the loop's finish action");
  onFinish();
}

void ActiveUtility::CanvasGroupFadeIn(engine::GameObject* obj, float duration, Callback onFinish) {
  StartRoutine(CanvasGroupFadeInCoroutine(obj, duration, std::move(onFinish)));
}

void ActiveUtility::CanvasGroupFadeOut(engine::GameObject* obj, float duration, Callback onFinish) {
  StartRoutine(CanvasGroupFadeOutCoroutine(obj, duration, std::move(onFinish)));
}

engine::Routine ActiveUtility::CanvasGroupFadeInCoroutine(engine::GameObject* obj, float duration, Callback onFinish) {
  return Fade(obj, duration, true, std::move(onFinish));
}

engine::Routine ActiveUtility::CanvasGroupFadeOutCoroutine(engine::GameObject* obj, float duration, Callback onFinish) {
  return Fade(obj, duration, false, std::move(onFinish));
}

engine::Routine ActiveUtility::Fade(engine::GameObject* obj, float duration, bool fadeIn, Callback onFinish) {
  // The object may be destroyed while the fade runs: hold it by reference.
  engine::Ref<engine::GameObject> target = obj;
  // The group is looked up again at each step because it can disappear between frames, which then
  // throws. A missing object throws only at the start, since the loop tests target before calling
  // this.
  auto group = [&target]() -> engine::CanvasGroup& {
    if (!target) throw std::invalid_argument("ActiveUtility: the faded object is missing or destroyed");
    auto* found = target->GetComponent<engine::CanvasGroup>();
    if (!found) throw std::invalid_argument("ActiveUtility: " + target->Path() + " has no CanvasGroup to fade");
    return *found;
  };
  // Set before the first wait, so the object does not show its old opacity for a frame.
  group().alpha = fadeIn ? 0.f : 1.f;
  float elapsed = 0;
  // With a duration of 1 and frames of 0.4, a fade-in sets 0.4, 0.8 and then 1, as 1.2 is clamped;
  // the loop ends a frame later. The <= gives a zero duration its one pass.
  while (elapsed <= duration) {
    elapsed += engine::Time::deltaTime();
    // An object destroyed during its fade ends the fade; whoever waits on it
    // still hears the end.
    if (!target) break;
    // A zero duration reaches the target at once.
    float ratio = duration > 0 ? std::clamp(elapsed / duration, 0.f, 1.f) : 1.f;
    group().alpha = fadeIn ? ratio : 1.f - ratio;
    co_await engine::NextFrame();
  }
  if (onFinish) onFinish();
}

void ActiveUtility::DestroyChildObjects(engine::GameObject* obj) {
  if (!obj) {
    engine::log::Error("ActiveUtility: no object given whose children to destroy");
    return;
  }
  // Destruction waits for the end of the frame, so the child list does not change under this loop.
  for (const auto& child : obj->children()) engine::Destroy(child.get());
}

void RegisterActiveUtilityTypes() {
  // Registered without fields or methods: scene data can place the component but has nothing to
  // set or call on it.
  engine::RegisterComponent<ActiveUtility>("ActiveUtility", [](auto&) {});
}

}  // namespace game
