/*
 * Joins two permissions into one switch: the command line's word is kept in commandLineAllows,
 * while the saved setting is read again at each application.
 */
#include "game/scenes/AdsPreference.h"

#include <atomic>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "game/data/SettingsCsv.h"
#include "game/services/ads/AdsSettings.h"

namespace game {
namespace {

std::atomic<bool> commandLineAllows{true};

}  // namespace

void ApplyAdsPreference(bool allowedByCommandLine) {
  commandLineAllows = allowedByCommandLine;
  ReapplyAdsPreference();
}

void ReapplyAdsPreference() {
  // Keeps this value when reading the table throws, so the result then equals commandLineAllows.
  bool settingAllows = true;
  try {
    settingAllows = SettingsCsv::GetCsv().Settings()->Ads;
  } catch (const std::exception& e) {
    engine::log::Error(std::string("Ads: the Settings table can't be read, the ads setting is taken as on: ") + e.what());
  }
  AdsSettings::SetEnabled(settingAllows && commandLineAllows);
}

}  // namespace game
