#pragma once
// An on/off switch. A click flips it; in a group, turning one toggle on
// turns the group's others off, and unless the group allows switching off,
// the toggle that is on stays on. `graphic` (the check mark) is shown only
// while the toggle is on.

#include <vector>

#include "engine/scene/PersistentCall.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  ToggleGroup() = default;
  // Copies start with no members: toggles join when they are enabled.
  ToggleGroup(const ToggleGroup& other) : Component(other), allowSwitchOff(other.allowSwitchOff) {}

  bool AnyOtherOn(const Toggle& toggle) const;
  // Turns every other member off (with notification).
  void NotifyToggleOn(Toggle& toggle, bool notify);

 private:
  friend class Toggle;
  std::vector<Toggle*> toggles_;
};

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool isOn = true;
  Ref<ToggleGroup> group;
  Ref<Graphic> graphic;  // the check mark
  Signal<bool> onValueChanged;

  // Sets the state and calls onValueChanged when it changed.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  void OnPointerClick(const PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool on, bool notify);
  // Moves the toggle into group `g` (nullptr: none), leaving the one it was
  // in; joining while on turns the group's others off.
  ToggleGroup* Join(ToggleGroup* g);
  void ShowCheckMark();
  Ref<ToggleGroup> joined_;
};

// Registers this file's types for scene data; called once by RegisterEngineTypes().
void RegisterToggleTypes();

}  // namespace engine
