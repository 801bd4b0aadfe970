/*
 * Turns the saved speed name into an enum value, and that value into a pause per character. The
 * names and the enum share one order, so an index into kTextSpeedNames is also the enum's number.
 */
#include "game/text/TextSpeed.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "game/data/SettingsCsv.h"

namespace game {

TextSpeed ParseTextSpeed(std::string_view name) {
  for (std::size_t i = 0; i < kTextSpeedNames.size(); ++i)
    if (kTextSpeedNames[i] == name) return static_cast<TextSpeed>(i);
  engine::log::Error("Settings: TextSpeed \"" + std::string(name) + "\" is none of Slow, Normal, Fast, Instant; Normal is used");
  return TextSpeed::Normal;
}

std::string_view TextSpeedName(TextSpeed speed) { return kTextSpeedNames[static_cast<std::size_t>(speed)]; }

// For a normal pause of 0.05, Slow gives 0.08 and Fast 0.02.
float CharacterInterval(TextSpeed speed, float normal) {
  switch (speed) {
    case TextSpeed::Slow: return normal * 1.6f;
    case TextSpeed::Fast: return normal * 0.4f;
    case TextSpeed::Instant: return 0;
    case TextSpeed::Normal: break;
  }
  return normal;
}

// Catches a failed settings read, so the window can still type.
TextSpeed SavedTextSpeed() {
  try {
    return ParseTextSpeed(SettingsCsv::GetCsv().Settings()->TextSpeed);
  } catch (const std::exception& e) {
    engine::log::Error(std::string("TextView: the text speed is not known (") + e.what() + "); Normal is used");
    return TextSpeed::Normal;
  }
}

}  // namespace game
