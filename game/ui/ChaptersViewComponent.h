#pragma once
// One entry of the chapter list: "Chap3." and the chapter's title ("???"
// while the chapter is closed), with a clear mark once it is cleared. Its
// button calls OnClick, which hands the chapter to the list.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/data/ChapterCsv.h"

namespace engine {
class Text;
}

namespace game {

class ChaptersViewComponent : public engine::Component {
 public:
  engine::Ref<engine::Text> ChapterNumberText;
  engine::Ref<engine::Text> ChapterNameText;
  engine::Ref<engine::GameObject> ClearMark;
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
