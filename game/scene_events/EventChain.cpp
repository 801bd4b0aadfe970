/*
 * Drives the active state of scene objects from event progress. Start logs unset targets,
 * subscribes to done events and then gives each set its default and, if its condition holds, its
 * sync state. Each later done event runs only Check, so defaults are applied once, at the start.
 */
#include "game/scene_events/EventChain.h"

#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/events/EventController.h"

namespace game {
namespace {

void Apply(EventChainState state, const engine::Ref<engine::GameObject>& target) {
  engine::GameObject* object = target.get();
  // NotChange as DefaultState keeps the activity the object has in the scene until a sync; a lost
  // target is passed over.
  if (!object || state == EventChainState::NotChange) return;
  object->SetActive(state == EventChainState::Show);
}

}  // namespace

void EventChainObjectSet::Init() { Apply(DefaultState, TargetObject); }

void EventChainObjectSet::Sync() { Apply(SyncState, TargetObject); }

// Defaults go first so that a condition that already holds has the last word: with Hide and Show,
// the object is hidden and then shown within the same call.
void EventActivityConditionSet::Init() {
  for (EventChainObjectSet& target : TargetObjects) target.Init();
  Check();
}

void EventActivityConditionSet::Check() {
  if (!EventController::CheckCondition(Condition)) return;
  for (EventChainObjectSet& target : TargetObjects) target.Sync();
}

void EventChain::Start() {
  ReportMissingTargets();
  // Any event done may make a set's condition hold; which one does not matter.
  if (!doneSubscription_.Listen([this](const std::string&) {
        for (EventActivityConditionSet& set : ObjectSet) set.Check();
      }))
    engine::log::Warning("EventChain on " + gameObject().Path() + ": no EventController in the scene; done events are not heard");
  // Goes set by set, so a later set's default can override an earlier set's sync on a shared
  // object. If set 0 shows it and set 1, whose condition fails, has Hide as default, it starts
  // hidden.
  for (EventActivityConditionSet& set : ObjectSet) set.Init();
}

void EventChain::ReportMissingTargets() const {
  for (size_t i = 0; i < ObjectSet.size(); ++i)
    for (size_t j = 0; j < ObjectSet[i].TargetObjects.size(); ++j)
      if (!ObjectSet[i].TargetObjects[j].TargetObject)
        engine::log::Error("EventChain on " + gameObject().Path() + ": ObjectSet[" + std::to_string(i) + "].TargetObjects[" +
                           std::to_string(j) + "].TargetObject is not set; skipped");
}

void RegisterEventChainTypes() {
  engine::RegisterEnum<EventChainState>(
      "EventChain.State",
      {{"Show", EventChainState::Show}, {"Hide", EventChainState::Hide}, {"NotChange", EventChainState::NotChange}});
  engine::RegisterRecord<EventChainObjectSet>("EventChainObjectSet", [](auto& t) {
    t.Field("Memo", &EventChainObjectSet::Memo);
    t.Field("TargetObject", &EventChainObjectSet::TargetObject);
    t.Field("DefaultState", &EventChainObjectSet::DefaultState);
    t.Field("SyncState", &EventChainObjectSet::SyncState);
  });
  engine::RegisterRecord<EventActivityConditionSet>("EventActivityConditionSet", [](auto& t) {
    t.Field("Condition", &EventActivityConditionSet::Condition);
    t.Field("TargetObjects", &EventActivityConditionSet::TargetObjects);
  });
  engine::RegisterComponent<EventChain>("EventChain", [](auto& t) { t.Field("ObjectSet", &EventChain::ObjectSet); });
}

}  // namespace game
