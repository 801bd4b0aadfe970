#pragma once
// The title: title music, the ads SDK started (at every start of the
// scene), and five buttons: start (the chapter list), continue (the saved
// progress), share, other apps and review. ButtonEnable is the title's own
// gate: false while the chapter list is open and once continue has left.
// The title's buttons do not read the input blockers.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/data/ChapterCsv.h"

namespace engine {
class Button;
}

namespace game {

class ChaptersView;

class TitleScene : public engine::Component {
 public:
  // Scene data; nothing reads it.
  std::string LoadSceneName;
  // The title music's clip name.
  std::string BGMName;
  engine::Ref<engine::Button> ContinueButton;
  engine::Ref<game::ChaptersView> ChaptersView;
  bool ButtonEnable = true;

  void OnClickStart();
  // Enters the chapter of the first event not yet done. When every event is
  // done, or no chapter owns that event, it says so in the log and opens
  // the chapter list instead.
  void OnClickContinue();
  void OnClickShare();
  void OnClickOtherApps();
  void OnClickReview();

 protected:
  void Start() override;

 private:
  std::shared_ptr<Chapter> ContinueChapter() const;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterTitleSceneTypes();

}  // namespace game
