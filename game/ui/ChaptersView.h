#pragma once
// The chapter list of the title: one entry per chapter of the chapter table.
// Tapping an open chapter starts it from its beginning, after a confirmation
// popup when there is saved progress; starting rewrites the progress so
// that exactly the chapters before it count as played.
//
// While the confirmation is open the input blocker "ChaptersView" is held;
// it goes with the popup however that closes (an answer, or the scene left
// under it), and at once on every other path.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/ChapterCsv.h"
#include "game/ui/ChaptersViewComponent.h"

namespace game {

class InputBlockerHold;

class ChaptersView : public engine::Component {
 public:
  static constexpr const char* kInputBlocker = "ChaptersView";
  static constexpr const char* kConfirmMessage = "このチャプターの最初から始めます";

  // The entries, one per chapter in table order. Entries past the chapters
  // are hidden; chapters past the entries are not listed (logged).
  std::vector<engine::Ref<ChaptersViewComponent>> ChapterComponents;
  // Given by Open, called (once) by Close.
  std::function<void()> onClose;

  void Open(const std::vector<std::shared_ptr<Chapter>>& chapters, std::function<void()> onClose);
  // Bound to the list's close button; ignored while input is blocked.
  void Close();

  // Rewrites the saved progress for a start of `chapter`: every done flag
  // cleared (hint flags stay), the events of the chapters numbered below it
  // done, the event table saved, then the inventory emptied and saved.
  // Throws DataError, changing nothing, when the chapter's Number is not a
  // decimal integer.
  static void SetupChapterData(const Chapter& chapter);

 private:
  void OnClick(const std::shared_ptr<Chapter>& chapter);
  void Confirm(const std::shared_ptr<Chapter>& chapter, std::shared_ptr<InputBlockerHold> hold);
  void StartChapter(const std::shared_ptr<Chapter>& chapter);
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterChaptersViewTypes();

}  // namespace game
