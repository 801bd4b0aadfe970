#include "game/data/SettingsCsv.h"

#include "game/data/CsvCache.h"

namespace game {

const PropertySet& Settings::Properties() {
  static const PropertySet properties{{"SoundEffect", &Settings::SoundEffect},
                                      {"MusicVolume", &Settings::MusicVolume},
                                      {"Ads", &Settings::Ads},
                                      {"TextSpeed", &Settings::TextSpeed}};
  return properties;
}

SettingsCsv::SettingsCsv() : CsvBase("Settings", SavedTable::Progress) { EnsureColumn("Ads");
  EnsureColumn("TextSpeed");
}

SettingsCsv& SettingsCsv::GetCsv() { return CsvCache::GetCsv<SettingsCsv>(); }

SettingsCsv::Record SettingsCsv::Settings() const {
  if (All().empty()) throw DataError("Settings: the table has no record");
  return All().front();
}

}  // namespace game
