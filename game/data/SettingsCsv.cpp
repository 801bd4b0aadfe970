/*
 * Loads the settings table and repairs it while it is constructed, so callers get records whose
 * MusicVolume is finite and within 0 to 1. The two columns are ensured first, then the volumes are
 * checked, with the built-in rows consulted only for a value that can't be clamped.
 */
#include "game/data/SettingsCsv.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/data/CsvValue.h"

#include "game/data/CsvCache.h"

namespace game {

const PropertySet& Settings::Properties() {
  static const PropertySet properties{{"SoundEffect", &Settings::SoundEffect},
                                      {"MusicVolume", &Settings::MusicVolume},
                                      {"Ads", &Settings::Ads},
                                      {"TextSpeed", &Settings::TextSpeed}};
  return properties;
}

SettingsCsv::SettingsCsv() : CsvBase("Settings", SavedTable::Progress) {
  EnsureColumn("Ads");
  EnsureColumn("TextSpeed");
  KeepMusicVolumesInRange();
}

void SettingsCsv::KeepMusicVolumesInRange() {
  for (const Record& settings : All()) {
    float& volume = settings->MusicVolume;
    // Taken before the repair, since `volume` refers to the record's own field and the warning
    // needs the old value.
    const std::string was = csv_value::Format(volume);
    if (std::isfinite(volume) && volume >= 0.0f && volume <= 1.0f) continue;
    if (std::isfinite(volume)) {
      // 1.5 becomes 1 and -0.2 becomes 0.
      volume = std::clamp(volume, 0.0f, 1.0f);
      engine::log::Warning("Settings " + settings->Id() + ": MusicVolume " + was + " is outside 0 to 1; " +
                           csv_value::Format(volume) + " is used");
    } else {
      volume = BuiltInMusicVolume();
      engine::log::Warning("Settings " + settings->Id() + ": MusicVolume " + was + " is not a finite number; the " +
                           "built-in " + csv_value::Format(volume) + " is used");
    }
  }
}

float SettingsCsv::BuiltInMusicVolume() const {
  constexpr float kWhenNoneIsUsable = 1.0f;
  // This runs inside the constructor, where an escaping exception would leave no settings table; a
  // failed read falls back to 1 instead.
  try {
    const Records builtIn = BuiltInRecords();
    // Clamping can't repair NaN, so finiteness is tested first.
    if (!builtIn.empty() && std::isfinite(builtIn.front()->MusicVolume))
      return std::clamp(builtIn.front()->MusicVolume, 0.0f, 1.0f);
  } catch (const std::exception& error) {
    engine::log::Warning(std::string("Settings: the built-in MusicVolume can't be read (") + error.what() + ")");
  }
  return kWhenNoneIsUsable;
}

SettingsCsv& SettingsCsv::GetCsv() { return CsvCache::GetCsv<SettingsCsv>(); }

SettingsCsv::Record SettingsCsv::Settings() const {
  if (All().empty()) throw DataError("Settings: the table has no record");
  return All().front();
}

}  // namespace game
