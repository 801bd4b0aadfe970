#pragma once
// The unit ids of one ad slot per phone platform (scene data), and the
// fields every ad wrapper and native slot carries: production ids, test ids
// and which of the two to use.

#include <string>

namespace game {

struct AdMobUnitId {
  std::string iOS;
  std::string Android;
};

struct AdUnitIds {
  game::AdMobUnitId AdMobUnitId;
  game::AdMobUnitId AdMobTestId;
  bool IsTest = false;

  // The entry of the test or production ids for the running platform: iOS
  // on iOS, else Android (desktops play the Android build's ads).
  std::string UnitId() const;
};

// Registers the record AdMobUnitId; called by RegisterAdsTypes().
void RegisterAdMobUnitIdTypes();

// The fields of AdUnitIds on a registered type T (a wrapper or a record).
template <class Builder>
void AddUnitIdFields(Builder& t) {
  t.Field("AdMobUnitId", &AdUnitIds::AdMobUnitId);
  t.Field("AdMobTestId", &AdUnitIds::AdMobTestId);
  t.Field("IsTest", &AdUnitIds::IsTest);
}

}  // namespace game
