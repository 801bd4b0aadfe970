#pragma once
// The text log: an overlay over the room that shows the lines of this
// chapter's dialogue and descriptions again, a page of slots at a time, the
// newest at the bottom when it opens. A drag on the panel (or the buttons
// bound to ScrollOlder / ScrollNewer) moves one line per SlotHeight. The
// lines come from the scene's text controller, which keeps them for the
// chapter. It calls Backward() on the current view when it opens and
// Forward() when it closes.

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Text;
}

namespace game {

class TextLogView : public engine::Component, public engine::IPointerDownHandler, public engine::IDragHandler {
 public:
  // One pair per slot, top to bottom: the speaker's name and the line.
  std::vector<engine::Ref<engine::Text>> NameTexts;
  std::vector<engine::Ref<engine::Text>> LineTexts;
  // Shown while there is nothing to read again.
  engine::Ref<engine::GameObject> EmptyNotice;
  // Canvas units of drag per line scrolled.
  float SlotHeight = 180;

  // Called by the menu's log button.
  void Open();
  // Bound to the close button.
  void Close();
  void ScrollOlder();
  void ScrollNewer();

  // The index of the line in the top slot.
  std::size_t FirstShown() const { return first_; }

  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnDrag(const engine::PointerEventData& e) override;

 private:
  std::size_t EntryCount() const;
  std::size_t Slots() const { return LineTexts.size(); }
  // Moves the page by `lines` (negative: older), within the log.
  void Scroll(long lines);
  void Show();

  std::size_t first_ = 0;
  float dragCarry_ = 0;
  engine::Vec2 lastDrag_;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterTextLogViewTypes();

}  // namespace game
