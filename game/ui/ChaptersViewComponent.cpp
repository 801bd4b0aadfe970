/*
 * Draws one chapter's state into an entry's widgets and passes taps on to the list. Widgets
 * missing from scene data are skipped one by one.
 */
#include "game/ui/ChaptersViewComponent.h"

#include <utility>

#include "engine/scene/FieldTraits.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

// Needs a non-null chapter. The state is copied into the widgets here, so a later change to the
// record shows after another Init.
void ChaptersViewComponent::Init(std::shared_ptr<game::Chapter> chap) {
  Chapter = std::move(chap);
  if (ChapterNumberText) ChapterNumberText->text = "Chap" + Chapter->Number + ".";
  if (ChapterNameText) ChapterNameText->text = Chapter->Open ? Chapter->Title : "???";
  if (ClearMark) ClearMark->SetActive(Chapter->Clear);
  if (LockMark) LockMark->SetActive(!Chapter->Open);
  if (Group) Group->alpha = Chapter->Open ? 1.0f : LockedAlpha;
}

void ChaptersViewComponent::OnClick() {
  // A tap before Init does nothing. Closed chapters are passed on too; ChaptersView::OnClick is
  // what refuses them.
  if (onClick && Chapter) onClick(Chapter);
}

void RegisterChaptersViewComponentTypes() {
  engine::RegisterComponent<ChaptersViewComponent>("ChaptersViewComponent", [](auto& t) {
    t.Field("ChapterNumberText", &ChaptersViewComponent::ChapterNumberText);
    t.Field("ChapterNameText", &ChaptersViewComponent::ChapterNameText);
    t.Field("ClearMark", &ChaptersViewComponent::ClearMark);
    t.Field("LockMark", &ChaptersViewComponent::LockMark);
    t.Field("Group", &ChaptersViewComponent::Group);
    t.Field("LockedAlpha", &ChaptersViewComponent::LockedAlpha);
    t.Method("OnClick", &ChaptersViewComponent::OnClick);
  });
}

}  // namespace game
