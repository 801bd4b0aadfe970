#pragma once
// Whether ads run: only when both the player's setting (the Ads column of
// the Settings table) and the command line (`--ads off` forbids them) allow
// them. Main thread.

namespace game {

// At start-up: remembers what the command line allows and applies it
// together with the saved setting. A Settings table that can't be read is
// logged and leaves the command line's word alone.
void ApplyAdsPreference(bool allowedByCommandLine);

// After the player changed the setting: applies it again with the command
// line's word remembered at start-up (allowed when there was none).
void ReapplyAdsPreference();

}  // namespace game
