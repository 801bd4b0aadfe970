/*
 * Listens for done events from Start on and turns each into at most one change of music.
 * OnDoneEvent picks the entry that decides, and PlayOrStop carries it out.
 */
#include "game/scene_events/props/SoundController.h"

#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/data/SettingsCsv.h"
#include "game/scene_events/ComponentDescription.h"
#include "game/services/SoundManager.h"

namespace game {

void SoundController::Start() {
  // The callback captures this, so it relies on the subscription member ending together with the
  // component.
  if (!doneSubscription_.Listen([this](const std::string& eventId) { OnDoneEvent(eventId); }))
    engine::log::Warning(DescribeComponent(*this) + ": no EventController in the scene; done events are not heard");
}

void SoundController::OnDoneEvent(const std::string& eventId) {
  // The loop does not stop at a match, so later entries override earlier ones: if two entries
  // share an id and the second has an empty Name, the music fades out.
  const SoundCondition* last = nullptr;
  for (const SoundCondition& entry : SoundConditions)
    if (entry.Condition == eventId) last = &entry;
  if (last) PlayOrStop(*last);
}

void SoundController::PlayOrStop(const SoundCondition& entry) {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) {
    engine::log::Warning(DescribeComponent(*this) + ": no SoundManager; the music is not changed");
    return;
  }
  // The volume is read from the settings at each play, not kept from the start.
  if (entry.Name.empty())
    sound->StopMusicWithFade();
  else
    sound->PlayMusicWithVolume(entry.Name, SettingsCsv::GetCsv().Settings()->MusicVolume, true);
}

void RegisterSoundControllerTypes() {
  engine::RegisterRecord<SoundCondition>("SoundCondition", [](auto& t) {
    t.Field("Condition", &SoundCondition::Condition);
    t.Field("Name", &SoundCondition::Name);
  });
  engine::RegisterComponent<SoundController>("SoundController",
                                             [](auto& t) { t.Field("SoundConditions", &SoundController::SoundConditions); });
}

}  // namespace game
