/*
 * Maps a pointer position to a value, and the value back to anchors. A press or drag enters
 * MoveTo, which measures the point along the track and hands a fraction to SetNormalizedValue; Set
 * then clamps, stores, updates the anchors and notifies. Direction is reduced to two questions,
 * which axis and whether the value runs against it, so one set of formulas serves all four
 * directions.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/CanvasGeometry.h"

namespace engine {
namespace {

bool Vertical(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom; }
// The value grows against the canvas axis (x right, y down).
bool Against(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::BottomToTop; }

// Returns a reference, so callers can assign to the chosen component as well as read it.
float& Axis(Vec2& v, bool vertical) { return vertical ? v.y : v.x; }

}  // namespace

float Slider::Clamped(float v) const {
  // std::clamp requires ordered bounds, so a reversed range such as 10 to 0 is sorted first.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
  if (maxValue == minValue) return 0;
  // A reversed range works because both differences change sign: from 10 to 0, a value of 4 gives
  // -6 / -10 = 0.6.
  return std::clamp((value - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.f, 1.f)); }

void Slider::Set(float v, bool notify) {
  v = Clamped(v);
  // Compared after clamping and rounding: with wholeNumbers and a value of 3, a drag to 3.2 ends
  // here and calls no listener.
  if (v == value) return;
  value = v;
  // The anchors are updated before the signal, so listeners find the slider already showing the
  // new value.
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // The field is public and comes from scene data, so it may be out of range; it is corrected here
  // without a notification.
  value = Clamped(value);
  UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) MoveTo(e.canvasPosition);
}

void Slider::OnDrag(const PointerEventData& e) {
  if (IsInteractable()) MoveTo(e.canvasPosition);
}

void Slider::MoveTo(Vec2 canvasPoint) {
  const GameObject* track = handleRect && handleRect->parent() ? handleRect->parent()
                            : fillRect && fillRect->parent()   ? fillRect->parent()
                                                               : &gameObject();
  CanvasGeometry g = ComputeGeometry(*track);
  Vec2 local = CanvasToLocal(g, canvasPoint);
  const bool vertical = Vertical(direction);
  float length = Axis(g.size, vertical);
  // A track without length cannot place the point and would cause a division by zero, so the value
  // stays as it is.
  if (length <= 0) return;
  float n = std::clamp(Axis(local, vertical) / length, 0.f, 1.f);
  // With RightToLeft, a press at 30 on a track 120 long gives n = 0.25 and selects 0.75 of the
  // range.
  SetNormalizedValue(Against(direction) ? 1 - n : n);
}

void Slider::UpdateVisuals() {
  const bool vertical = Vertical(direction);
  // Fraction along the canvas axis at which the value lies.
  const bool fromEnd = Against(direction);
  const float n = fromEnd ? 1 - NormalizedValue() : NormalizedValue();
  if (GameObject* fill = fillRect.get()) {
    // The fill reaches from the start of the range to the value: RightToLeft at 0.75 gives n =
    // 0.25, so the anchors span 0.25 to 1.
    Axis(fill->rect.anchorMin, vertical) = fromEnd ? n : 0;
    Axis(fill->rect.anchorMax, vertical) = fromEnd ? 1 : n;
  }
  if (GameObject* handle = handleRect.get()) {
    Axis(handle->rect.anchorMin, vertical) = n;
    Axis(handle->rect.anchorMax, vertical) = n;
  }
}

void RegisterSliderTypes() {
  RegisterEnum<SliderDirection>(
      "SliderDirection", {{"LeftToRight", SliderDirection::LeftToRight},
                          {"RightToLeft", SliderDirection::RightToLeft},
                          {"BottomToTop", SliderDirection::BottomToTop},
                          {"TopToBottom", SliderDirection::TopToBottom}});
  RegisterComponent<Slider>("Slider", [](ComponentType<Slider>& t) {
    t.Base<Selectable>();
    t.Field("minValue", &Slider::minValue);
    t.Field("maxValue", &Slider::maxValue);
    t.Field("wholeNumbers", &Slider::wholeNumbers);
    t.Field("value", &Slider::value);
    t.Field("direction", &Slider::direction);
    t.Field("fillRect", &Slider::fillRect);
    t.Field("handleRect", &Slider::handleRect);
    t.Field("onValueChanged", &Slider::onValueChanged);
    t.Method("SetValue", &Slider::SetValue);
  });
}

}  // namespace engine
