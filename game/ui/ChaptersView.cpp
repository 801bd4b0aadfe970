/*
 * Fills the title's chapter list and starts the chapter the player picks. Open pairs entries with
 * chapters by index and routes their taps to OnClick, which starts the chapter directly when there
 * is no saved progress and goes through Confirm otherwise. Both ways end in StartChapter, which
 * rewrites the progress, hands the chapter to GameManager and requests the main scene. An
 * InputBlockerHold is passed along that path by shared pointer, so dropping the last copy also
 * ends the block.
 */
#include "game/ui/ChaptersView.h"

#include <utility>

#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldTraits.h"
#include "game/data/EventCsv.h"
#include "game/data/Progress.h"
#include "game/scene_events/ComponentDescription.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/InputBlockerHold.h"
#include "game/scenes/PlayerInput.h"
#include "game/scenes/SceneSound.h"
#include "game/services/SoundManager.h"
#include "game/ui/AlertManager.h"

namespace game {

void ChaptersView::Open(const std::vector<std::shared_ptr<Chapter>>& chapters, std::function<void()> onCloseAction) {
  const std::string owner = DescribeComponent(*this);
  if (chapters.size() > ChapterComponents.size())
    engine::log::Error(owner + ": " + std::to_string(chapters.size()) + " chapters but " +
                       std::to_string(ChapterComponents.size()) + " entries in ChapterComponents; the chapters past them are not listed");
  engine::Ref<ChaptersView> self(this);
  // The loop runs over the entries, not the chapters, so that leftovers from an earlier Open are
  // hidden. With 5 chapters and 8 entries, entries 0 to 4 are filled and 5 to 7 switched off.
  for (size_t i = 0; i < ChapterComponents.size(); ++i) {
    ChaptersViewComponent* entry = ChapterComponents[i].get();
    if (!entry) {
      engine::log::Error(owner + ": ChapterComponents[" + std::to_string(i) + "] is missing; that chapter is not listed");
      continue;
    }
    const bool used = i < chapters.size();
    entry->gameObject().SetActive(used);
    if (!used) continue;
    entry->Init(chapters[i]);
    entry->onClick = [self](const std::shared_ptr<Chapter>& chapter) {
      if (self) self->OnClick(chapter);
    };
  }
  gameObject().SetActive(true);
  onClose = std::move(onCloseAction);
}

void ChaptersView::Close() {
  if (!PlayerInputEnabled()) return;
  PlaySelectSound(DescribeComponent(*this));
  gameObject().SetActive(false);
  // onClose is emptied before it is called, so a callback that opens the list again keeps the new
  // action it passes in.
  if (auto closed = std::exchange(onClose, nullptr)) closed();
}

void ChaptersView::OnClick(const std::shared_ptr<Chapter>& chapter) {
  if (!chapter->Open || !PlayerInputEnabled()) return;
  auto hold = std::make_shared<InputBlockerHold>(kInputBlocker);
  PlaySelectSound(DescribeComponent(*this));
  if (!EventCsv::GetCsv().IsHasData()) {
    // Released by hand because StartChapter follows in the same scope; otherwise the block would
    // last until this method returns.
    hold->Release();
    StartChapter(chapter);
    return;
  }
  Confirm(chapter, std::move(hold));
}

void ChaptersView::Confirm(const std::shared_ptr<Chapter>& chapter, std::shared_ptr<InputBlockerHold> hold) {
  const std::string owner = DescribeComponent(*this);
  engine::Ref<Popup> popup = AlertManager::LivePopup(owner);
  if (!popup) return;  // logged; the blocker goes with `hold`
  if (popup->gameObject().activeSelf()) {
    engine::log::Warning(owner + ": another alert is open; chapter " + chapter->Number + " is not started");
    return;
  }
  engine::Ref<ChaptersView> self(this);
  popup->ShowAlert(chapter->Title, kConfirmMessage,
                   std::vector<PopupButtonParams>{{"はい",
                                                   [popup, self, chapter] {
                                                     if (popup) popup->Close();
                                                     if (self) self->StartChapter(chapter);
                                                   }},
                                                  {"キャンセル", [popup] {
                                                     if (popup) popup->Close();
                                                   }}});
  // The blocker goes with the popup, whether it is answered or closed
  // under it when the scene is left; the listener removes itself.
  auto listener = std::make_shared<engine::ListenerId>();
  *listener = popup->onClose.Add([popup, hold, listener] {
    hold->Release();
    if (popup) popup->onClose.Remove(*listener);
  });
}

void ChaptersView::StartChapter(const std::shared_ptr<Chapter>& chapter) {
  GameManager* manager = GameManager::Instance();
  if (!manager) {
    engine::log::Error(DescribeComponent(*this) + ": no GameManager; chapter " + chapter->Number + " cannot start");
    return;
  }
  // Runs after the manager check, so progress is not rewritten for a start that cannot happen. It
  // also runs before the manager is touched: if the chapter's Number makes it throw, LoadType and
  // CurrentChapter keep their values and no scene is loaded.
  SetupChapterData(*chapter);
  manager->LoadType = LoadType::New;
  manager->CurrentChapter = chapter;
  manager->LoadSceneAsyncWithLabel("MainScene");
  WithSound(DescribeComponent(*this), "leaving the title", [](SoundManager& sound) { sound.StopMusicWithFade(); });
}

void ChaptersView::SetupChapterData(const Chapter& chapter) { Progress::Instance().ChapterStarted(chapter); }

void RegisterChaptersViewTypes() {
  engine::RegisterComponent<ChaptersView>("ChaptersView", [](auto& t) {
    t.Field("ChapterComponents", &ChaptersView::ChapterComponents);
    t.Method("Close", &ChaptersView::Close);
  });
}

}  // namespace game
