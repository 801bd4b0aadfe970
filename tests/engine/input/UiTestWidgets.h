#pragma once
// Small UI helpers for input and driver tests: a handler that records what
// reaches it, and a placing helper.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/PointerEvents.h"

namespace ui_test {

// Appends "<object>.<event>" to `log` for every pointer event; with
// `throwOnDown` its pointer-down handler fails.
class PointerRecorder : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IDragHandler {
 public:
  std::vector<std::string>* log = nullptr;
  std::vector<engine::PointerEventData> events;
  bool throwOnDown = false;

  void OnPointerDown(const engine::PointerEventData& e) override {
    Note("down", e);
    if (throwOnDown) throw std::runtime_error("boom");
  }
  void OnPointerUp(const engine::PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(const engine::PointerEventData& e) override { Note("click", e); }
  void OnDrag(const engine::PointerEventData& e) override { Note("drag", e); }
  void OnPointerEnter(const engine::PointerEventData& e) override { Note("enter", e); }
  void OnPointerExit(const engine::PointerEventData& e) override { Note("exit", e); }

 private:
  void Note(const char* what, const engine::PointerEventData& e) {
    events.push_back(e);
    if (log) log->push_back(gameObject().name + "." + what);
  }
};

// Places an object's rectangle at canvas (x, y) with size (w, h), relative
// to its parent's top-left corner.
inline engine::GameObject* Place(engine::GameObject* object, float x, float y, float w, float h) {
  object->rect.anchorMin = object->rect.anchorMax = {0, 0};
  object->rect.pivot = {0, 0};
  object->rect.anchoredPosition = {x, y};
  object->rect.sizeDelta = {w, h};
  return object;
}

}  // namespace ui_test
