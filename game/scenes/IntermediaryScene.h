#pragma once
// The chapter-clear scene. When it starts it records the clear of the
// current chapter and saves it (its events done, the chapter cleared, the
// next one opened) and empties the inventory, before anything else can
// fail or wait; then it shows the clear line ("Chapter3. 「T」クリア") and
// the chapter's picture, plays its own music, and takes the chapter's own
// step: an interstitial ad after chapters 2, 3, 5, 6, 7 and 8, the review
// hook after chapter 4.
//
// A tap (OnTapNextChapter) enters the next chapter from its beginning; after
// the last chapter it goes to the ending, and without a current chapter
// back to the title. TapText invites the tap only while a tap works, and
// after the last chapter says EndingTapText instead. While the ad is
// loading, and for 3 s after, the blocker "IntermediaryScene.ShowAd" and
// the busy indicator are held, the indicator centred on IndicatorPlace (off
// the chapter's picture) when there is one; both go on every path, the ad's
// completion reaching the scene only through the main-thread work queue.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/ChapterCsv.h"

namespace engine {
class Text;
}

namespace game {

class IntermediaryScene : public engine::Component {
 public:
  static constexpr const char* kAdBlocker = "IntermediaryScene.ShowAd";
  static constexpr const char* kMusic = "intermediary_scene";
  static constexpr float kMusicVolume = 0.5f;
  // Seconds between the end of the ad load and the show.
  static constexpr float kAdDelay = 3;

  engine::Ref<engine::Text> ChapterText;
  // Entry i is chapter i + 1's picture.
  std::vector<engine::Ref<engine::GameObject>> ChapterImageObjects;
  // The invitation to tap, and its text after the last chapter.
  engine::Ref<engine::Text> TapText;
  std::string EndingTapText = "タップしてエンディングへ";
  // Where the busy indicator stands while the ad loads; empty: the centre.
  engine::Ref<engine::GameObject> IndicatorPlace;

  void OnTapNextChapter();

 protected:
  void Start() override;
  // The invitation follows whether a tap works now.
  void Update() override;

 private:
  void ShowChapterImageObject(int chapter);
  static void DoneEvents(const Chapter& chapter);
  void ClearChapter(Chapter& chapter);
  void AfterClear(const Chapter& chapter);
  void ShowAd();
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterIntermediarySceneTypes();

}  // namespace game
