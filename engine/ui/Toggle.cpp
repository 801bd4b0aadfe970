/*
 * Flips switches and keeps those in a group exclusive. A toggle enters its group's list when
 * enabled and leaves it when disabled. Changes made through the setters or a click run through
 * Set, which applies the group's rule, stores the state and has the group turn the others off,
 * each of them passing through Set in turn.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
  return std::any_of(toggles_.begin(), toggles_.end(), [&](const Toggle* t) { return t != &toggle && t->isOn; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // Iterates over a copy, because turning a member off can run listeners and Join, and either may
  // change toggles_ during the loop.
  for (Toggle* other : std::vector<Toggle*>(toggles_))
    if (other != &toggle) notify ? other->SetIsOn(false) : other->SetIsOnWithoutNotify(false);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  Join(group.get());
  ShowCheckMark();
}

void Toggle::OnDisable() {
  // Leaving the group means that a disabled toggle no longer counts in AnyOtherOn.
  Join(nullptr);
  Selectable::OnDisable();
}

ToggleGroup* Toggle::Join(ToggleGroup* g) {
  ToggleGroup* old = joined_.get();
  // Stops a second entry in the list, and keeps the others from being turned off again on each
  // call.
  if (old == g) return g;
  if (old) std::erase(old->toggles_, this);
  joined_ = g;
  if (g) {
    g->toggles_.push_back(this);
    if (isOn) g->NotifyToggleOn(*this, true);
  }
  return g;
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::Set(bool on, bool notify) {
  if (isOn == on) return;
  // Follows a change of `group` made while the toggle is enabled.
  ToggleGroup* g = IsActiveAndEnabled() ? Join(group.get()) : nullptr;
  // The group keeps one of its toggles on unless it allows switching off.
  if (g && !on && !g->allowSwitchOff && !g->AnyOtherOn(*this)) return;
  // Must be stored before the group is told. Each toggle being turned off asks AnyOtherOn, and
  // would refuse to switch off if this one did not yet read as on.
  isOn = on;
  if (g && on) g->NotifyToggleOn(*this, notify);
  ShowCheckMark();
  if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowCheckMark() {
  // Only the tint's alpha changes, so the mark's object stays active and its colour is kept.
  if (Graphic* mark = graphic.get()) mark->tint.a = isOn ? 1.f : 0.f;
}

void RegisterToggleTypes() {
  RegisterComponent<ToggleGroup>("ToggleGroup", [](ComponentType<ToggleGroup>& t) {
    t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
  });
  RegisterComponent<Toggle>("Toggle", [](ComponentType<Toggle>& t) {
    t.Base<Selectable>();
    t.Field("isOn", &Toggle::isOn);
    t.Field("group", &Toggle::group);
    t.Field("graphic", &Toggle::graphic);
    t.Field("onValueChanged", &Toggle::onValueChanged);
    t.Method("SetIsOn", &Toggle::SetIsOn);
  });
}

}  // namespace engine
