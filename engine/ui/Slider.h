#pragma once
// A value between minValue and maxValue picked by pressing or dragging
// along the slider. The fill rectangle's anchors grow from the start to
// the value and the handle's anchors sit at the value; the pointer is
// measured along the handle's parent (else the fill's parent, else the
// slider itself).

#include "engine/core/GameObject.h"
#include "engine/scene/PersistentCall.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  float value = 0;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<GameObject> fillRect;
  Ref<GameObject> handleRect;
  Signal<float> onValueChanged;

  // Clamped to the range (and rounded with wholeNumbers); onValueChanged
  // is called when the value changes.
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // The value as a fraction 0..1 of the range.
  float NormalizedValue() const;
  void SetNormalizedValue(float n);

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 protected:
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  float Clamped(float v) const;
  void MoveTo(Vec2 canvasPoint);
  void UpdateVisuals();
};

// Registers this file's types for scene data; called once by RegisterEngineTypes().
void RegisterSliderTypes();

}  // namespace engine
