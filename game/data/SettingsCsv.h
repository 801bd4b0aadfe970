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
};

}  // namespace game
