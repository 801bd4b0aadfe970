#pragma once
// One entry of the chapter list: "Chap3." and the chapter's title ("???"
// while the chapter is closed), with a clear mark once it is cleared. A
// closed entry is drawn as locked: its group dimmed to LockedAlpha and its
// lock mark shown. Its button calls OnClick, which hands the chapter to the
// list.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/data/ChapterCsv.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class ChaptersViewComponent : public engine::Component {
 public:
  engine::Ref<engine::Text> ChapterNumberText;
  engine::Ref<engine::Text> ChapterNameText;
  engine::Ref<engine::GameObject> ClearMark;
  // Shown while the chapter is closed; may be left empty.
  engine::Ref<engine::GameObject> LockMark;
  // The entry's opacity, dimmed while the chapter is closed; may be left empty.
  engine::Ref<engine::CanvasGroup> Group;
  float LockedAlpha = 0.45f;
  // Set by ChaptersView::Open.
  std::function<void(const std::shared_ptr<game::Chapter>&)> onClick;
  // The chapter shown, set by Init (the live record of the chapter table).
  std::shared_ptr<game::Chapter> Chapter;

  void Init(std::shared_ptr<game::Chapter> chap);
  // Bound to the entry's button.
  void OnClick();
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterChaptersViewComponentTypes();

}  // namespace game
