/*
 * Keeps one piece of paging state, first_, the log index shown in the top slot, and fills the
 * slots from the controller's live log starting there. Open puts it on the newest page and Scroll
 * moves it within bounds; both then call Show to redraw. Drag events add up in dragCarry_ until
 * they are worth whole lines, which go through the same Scroll. Without a text controller the log
 * counts as empty.
 */
#include "game/ui/TextLogView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Text.h"
#include "game/services/SoundManager.h"
#include "game/text/TextController.h"
#include "game/views/BaseView.h"
#include "game/views/ViewController.h"

namespace game {
namespace {

BaseView* CurrentView() {
  ViewController* views = ViewController::Instance();
  return views ? views->CurrentView.get() : nullptr;
}

const std::deque<TextLogEntry>* LogEntries() {
  TextController* texts = TextController::Instance();
  return texts ? &texts->Log.Entries() : nullptr;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

std::size_t TextLogView::EntryCount() const {
  const auto* entries = LogEntries();
  return entries ? entries->size() : 0;
}

void TextLogView::Open() {
  const std::size_t count = EntryCount();
  // With 10 entries and 4 slots the page starts at 6 and shows 6 to 9. A shorter log starts at 0,
  // since the unsigned subtraction would wrap.
  first_ = count > Slots() ? count - Slots() : 0;
  Show();
  gameObject().SetActive(true);
  if (BaseView* view = CurrentView()) view->Backward();
}

void TextLogView::Close() {
  // A second Close stops here, so Forward() does not run twice for one Open.
  if (!gameObject().activeSelf()) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("text_tap");
  gameObject().SetActive(false);
  if (BaseView* view = CurrentView()) view->Forward();
}

void TextLogView::ScrollOlder() { Scroll(-1); }
void TextLogView::ScrollNewer() { Scroll(1); }

void TextLogView::Scroll(long lines) {
  const std::size_t count = EntryCount();
  const long last = count > Slots() ? static_cast<long>(count - Slots()) : 0;
  // The sum is signed so that scrolling older from 0 gives -1 and clamps to 0 instead of wrapping.
  first_ = static_cast<std::size_t>(std::clamp(static_cast<long>(first_) + lines, 0L, last));
  Show();
}

void TextLogView::OnPointerDown(const engine::PointerEventData& e) {
  lastDrag_ = e.canvasPosition;
  dragCarry_ = 0;
}

void TextLogView::OnDrag(const engine::PointerEventData& e) {
  // A finger moving down pulls the older lines into view.
  dragCarry_ += e.canvasPosition.y - lastDrag_.y;
  lastDrag_ = e.canvasPosition;
  // A height of 0 would keep the loops below from ever ending.
  if (SlotHeight <= 0) return;
  // The remainder stays for the next event: at a height of 180, a carry of 400 scrolls two lines
  // and leaves 40.
  while (dragCarry_ >= SlotHeight) {
    dragCarry_ -= SlotHeight;
    Scroll(-1);
  }
  while (dragCarry_ <= -SlotHeight) {
    dragCarry_ += SlotHeight;
    Scroll(1);
  }
}

void TextLogView::Show() {
  const auto* entries = LogEntries();
  const std::size_t count = entries ? entries->size() : 0;
  // The two lists may differ in length. Slots past the end of the log get empty text, so no old
  // line stays visible.
  for (std::size_t slot = 0; slot < std::max(NameTexts.size(), LineTexts.size()); ++slot) {
    const std::size_t at = first_ + slot;
    const TextLogEntry* entry = at < count ? &(*entries)[at] : nullptr;
    if (slot < NameTexts.size()) SetText(NameTexts[slot], entry ? entry->Name : "");
    if (slot < LineTexts.size()) SetText(LineTexts[slot], entry ? entry->Text : "");
  }
  if (EmptyNotice) EmptyNotice->SetActive(count == 0);
}

void RegisterTextLogViewTypes() {
  engine::RegisterComponent<TextLogView>("TextLogView", [](auto& t) {
    t.Field("NameTexts", &TextLogView::NameTexts);
    t.Field("LineTexts", &TextLogView::LineTexts);
    t.Field("EmptyNotice", &TextLogView::EmptyNotice);
    t.Field("SlotHeight", &TextLogView::SlotHeight);
    t.Method("Open", &TextLogView::Open);
    t.Method("Close", &TextLogView::Close);
    t.Method("ScrollOlder", &TextLogView::ScrollOlder);
    t.Method("ScrollNewer", &TextLogView::ScrollNewer);
  });
}

}  // namespace game
