#pragma once
// The timed steps that the effects of event rules are built from: a delay on
// the timing utility, the whole interface disabled for a while, the screen
// covered by the Pattern1 transition. Each names its user (`who`, such as
// "EventExecutor: event e1 (rule r1)") in what it logs, and each always
// reaches its continuations, also when a part of the scene is missing or a
// callback throws, so no blocker or gating entry that a caller removes there
// is left behind.

#include <functional>
#include <string>

namespace game {

using EffectCallback = std::function<void()>;

// Calls `step` unless it is empty; an exception is logged as
// "<who>: <stepName> failed: <what>" and ends only the step.
void RunGuarded(const std::string& who, const char* stepName, const EffectCallback& step);

// `action` after `seconds` of game time on the timing utility; without one,
// logged, at once.
void AfterSeconds(const std::string& who, float seconds, EffectCallback action);

// Disables every interface part of the scene's GameController for `seconds`,
// then gives them back and calls `then`. The entry is removed from the
// controller that took it, and not at all once that controller is gone;
// without a controller the wait is logged and still kept.
void DisableInterfaceFor(const std::string& who, float seconds, EffectCallback then);

// Covers the screen with the Pattern1 transition (fade 0.5 s), calls
// `whileCovered`, waits 0.2 s, uncovers, calls `uncovered`. Without the
// screen manager or its Pattern1 layer, or when the transition cannot start,
// it logs and calls both at once. A throwing `whileCovered` is logged and the
// screen is still uncovered.
void CoverScreen(const std::string& who, EffectCallback whileCovered, EffectCallback uncovered);

}  // namespace game
