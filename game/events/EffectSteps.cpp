/*
 * Runs the timed and covered steps of an effect as callbacks whose std::exception failures are
 * logged, so that the next step still runs. When the timer or the screen manager is missing, the
 * steps run at once, without the wait or the cover. DisableInterfaceFor leaves its timing to
 * AfterSeconds.
 */
#include "game/events/EffectSteps.h"

#include <cstdint>
#include <exception>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/services/ActiveUtility.h"
#include "game/views/GameController.h"
#include "game/views/ScreenManager.h"

namespace game {
namespace {

constexpr float kCoverInterval = 0.2f;
constexpr float kCoverFade = 0.5f;

// The step as a callback that logs its own failure.
EffectCallback Guard(const std::string& who, const char* stepName, EffectCallback step) {
  // `who` is copied because the callback may run after the caller has returned; `stepName` is kept
  // as a bare pointer, so it must outlive the callback, as string literals do.
  return [who, stepName, step = std::move(step)] { RunGuarded(who, stepName, step); };
}

bool HasLayer(const ScreenManager& screen, ScreenTransitionType type) {
  const auto index = static_cast<size_t>(type);
  return index < screen.EffectViews.size() && screen.EffectViews[index];
}

}  // namespace

// An empty step is ignored. Exceptions not derived from std::exception pass through.
void RunGuarded(const std::string& who, const char* stepName, const EffectCallback& step) {
  if (!step) return;
  try {
    step();
  } catch (const std::exception& error) {
    engine::log::Error(who + ": " + stepName + " failed: " + error.what());
  }
}

void AfterSeconds(const std::string& who, float seconds, EffectCallback action) {
  if (ActiveUtility* utility = ActiveUtility::Instance()) {
    utility->DelayAction(seconds, Guard(who, "a delayed step", std::move(action)));
    return;
  }
  engine::log::Error(who + ": no ActiveUtility to time its delays; the next step runs at once");
  // The move above happens only on the path that returns, so `action` is still whole here.
  RunGuarded(who, "a delayed step", action);
}

void DisableInterfaceFor(const std::string& who, float seconds, EffectCallback then) {
  engine::Ref<GameController> gating = GameController::Instance();
  // Stays empty when there is no controller or adding the block throws; then nothing is removed
  // after the wait.
  std::optional<std::int32_t> key;
  if (gating)
    RunGuarded(who, "disabling the interface", [&] { key = gating->AddDisableInterfaceViews(InterfaceViews::All); });
  else
    engine::log::Error(who + ": no GameController in the scene; it waits without disabling the interface");
  AfterSeconds(who, seconds, [who, gating, key, then = std::move(then)] {
    // Guarded apart from `then`, so a failure to enable the interface does not stop the next step.
    if (gating && key) RunGuarded(who, "enabling the interface", [&] { gating->RemoveDisableInterfaceViews(*key); });
    RunGuarded(who, "the step after the wait", then);
  });
}

void CoverScreen(const std::string& who, EffectCallback whileCovered, EffectCallback uncovered) {
  ScreenManager* screen = ScreenManager::Instance();
  if (screen && HasLayer(*screen, ScreenTransitionType::Pattern1)) {
    try {
      // Both steps are copied into their guards, so the fallback below can still run them if
      // StartTransition throws.
      screen->StartTransition(ScreenTransitionType::Pattern1, Guard(who, "the step under the cover", whileCovered),
                              Guard(who, "the step after the cover", uncovered), kCoverInterval, kCoverFade);
      return;
    } catch (const std::exception& error) {
      engine::log::Error(who + ": the screen cannot be covered (" + error.what() + "); it goes on uncovered");
    }
  } else {
    engine::log::Error(who + ": no ScreenManager with a Pattern1 effect layer; it goes on without covering the screen");
  }
  RunGuarded(who, "the step under the cover", whileCovered);
  RunGuarded(who, "the step after the cover", uncovered);
}

}  // namespace game
