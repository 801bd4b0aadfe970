#pragma once
// The ending: the title music at the saved volume, the chapter being played
// marked cleared and saved (the events are left as they are), the review
// hook 5 s after the start, and buttons back to the title, to share, to the
// review page and to the other apps, each ignored while input is blocked.

#include "engine/core/Component.h"

namespace game {

class EndingScene : public engine::Component {
 public:
  static constexpr const char* kMusic = "title_scene";
  static constexpr float kReviewDelay = 5;

  void OnClickTitle();
  void OnClickShare();
  void OnClickReview();
  void OnClickOtherApps();

 protected:
  void Start() override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterEndingSceneTypes();

}  // namespace game
