#pragma once
// The player's settings, one record; the resource row holds the defaults.
// Saved.

#include "game/data/CsvBase.h"

namespace game {

struct Settings : CsvEntity {
  bool SoundEffect = false;
  float MusicVolume = 0.0f;  // 0 to 1
  // The player allows ads. Saved copies older than this column allow them.
  bool Ads = true;
  // The text speed by name (Slow, Normal, Fast, Instant). Saved copies older
  // than this column read Normal.
  std::string TextSpeed = "Normal";

  static const PropertySet& Properties();
};

class SettingsCsv : public CsvBase<game::Settings> {
 public:
  static SettingsCsv& GetCsv();

  // The first record. Throws DataError when the table is empty.
  Record Settings() const;

 private:
  friend class CsvCache;
  SettingsCsv();
  // A MusicVolume that is not a finite number becomes the built-in one, one
  // outside 0 to 1 is clamped; each with a warning.
  void KeepMusicVolumesInRange();
  // The built-in record's MusicVolume; 1 when it has none that is usable.
  float BuiltInMusicVolume() const;
};

}  // namespace game
