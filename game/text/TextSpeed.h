#pragma once
// The player's text speed, saved by name in the settings ("Slow", "Normal",
// "Fast", "Instant"): how long the window waits after each typed character.
// Normal is the window's own interval; Instant shows each line at once. At
// every speed the window still stops at line breaks and at the end.

#include <array>
#include <string_view>

namespace game {

enum class TextSpeed { Slow, Normal, Fast, Instant };

inline constexpr std::array<std::string_view, 4> kTextSpeedNames = {"Slow", "Normal", "Fast", "Instant"};

// The speed of that name; Normal (logged) for any other text.
TextSpeed ParseTextSpeed(std::string_view name);
std::string_view TextSpeedName(TextSpeed speed);
// The pause after a character at `speed`, for the window's `normal` pause.
float CharacterInterval(TextSpeed speed, float normal);
// The saved speed; Normal when the settings cannot be read (logged).
TextSpeed SavedTextSpeed();

}  // namespace game
