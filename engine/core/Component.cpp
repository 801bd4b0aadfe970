/*
 * Reaches the world through the owning object and hands it enable changes and routine requests.
 * Without a world, an enable change is only stored, stopping does nothing and starting throws.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

World* Component::world() const { return owner_ ? owner_->world() : nullptr; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  World* w = world();
  // Before Awake or under an inactive object only the flag changes; GameObject::Attach reads it
  // after waking the component.
  if (!w || !owner_->activeInHierarchy() || !awake_) return;
  if (enabled && !live_) w->EnableComponent(*this);
  else if (!enabled && live_) w->DisableComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  World* w = world();
  if (!w) throw std::logic_error("StartRoutine on a component outside the world");
  if (!owner_->activeInHierarchy())
    throw std::logic_error("StartRoutine on inactive object " + owner_->Path());
  return w->Routines().Start(*this, std::move(routine), &w->Clock().frameCount);
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (World* w = world()) w->Routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (World* w = world()) w->Routines().StopAll(*this);
}

}  // namespace engine
