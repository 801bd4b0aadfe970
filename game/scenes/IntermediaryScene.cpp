/*
 * Start goes through the clear in one pass: it switches the sound, records the clear, fills in the
 * texts and the picture, and last takes the chapter's ad or review step. The ad step runs on after
 * Start through nested callbacks that share one AdWait, which keeps taps blocked until it is
 * released. Update and OnTapNextChapter both go by PlayerInputEnabled, so the invitation and the
 * tap agree. The chapter stays the manager's CurrentChapter until the tap replaces it with its
 * successor and loads the next scene.
 */
#include "game/scenes/IntermediaryScene.h"

#include "engine/canvas/CanvasGeometry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldTraits.h"
#include "engine/ui/Text.h"
#include "game/data/CsvValue.h"
#include "game/data/DataError.h"
#include "game/data/Progress.h"
#include "game/scene_events/ComponentDescription.h"
#include "game/scenes/ChapterProgress.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/InputBlockerHold.h"
#include "game/scenes/ManagerButtons.h"
#include "game/scenes/PlayerInput.h"
#include "game/scenes/SceneSound.h"
#include "game/services/ActiveUtility.h"
#include "game/services/SoundManager.h"
#include "game/services/ads/AdMainThread.h"
#include "game/services/ads/AdManager.h"
#include "game/views/ScreenManager.h"

namespace game {
namespace {

// The chapters after which an interstitial ad is shown, and the one after
// which the review hook is called, by Number.
bool ShowsAdAfter(const std::string& number) {
  // Compared as text, so the spelling counts: "3" matches, "03" would not.
  for (const char* withAd : {"2", "3", "5", "6", "7", "8"})
    if (number == withAd) return true;
  return false;
}
constexpr const char* kReviewChapter = "4";

// The ad blocker and the busy indicator, from the ad request until Release(),
// or until the last step holding them goes (a completion that never came).
class AdWait {
 public:
  // The blocker is taken before the screen manager is looked up, so taps are held back even when
  // there is no indicator to show.
  explicit AdWait(const engine::GameObject* place) : blocker_(IntermediaryScene::kAdBlocker) {
    ScreenManager* screen = ScreenManager::Instance();
    if (!screen) return;
    if (place) {
      // The centre is the corner plus half the size: x 100 and width 40 give 120.
      const engine::Rect bounds = engine::ComputeGeometry(*place).Bounds();
      screen->ShowIndicatorAt({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    } else {
      screen->ShowIndicator();
    }
  }
  ~AdWait() { Release(); }
  // A copy would hide the indicator a second time; the steps share one object through a shared_ptr
  // instead.
  AdWait(const AdWait&) = delete;
  AdWait& operator=(const AdWait&) = delete;

  void Release() {
    // The held key doubles as the "not yet released" flag. The destructor runs after an explicit
    // Release too, and must not then hide an indicator shown since by someone else.
    if (!blocker_.IsHeld()) return;
    if (ScreenManager* screen = ScreenManager::Instance()) screen->HideIndicator();
    blocker_.Release();
  }

 private:
  InputBlockerHold blocker_;
};

}  // namespace

void IntermediaryScene::Start() {
  const std::string owner = DescribeComponent(*this);
  // The chapter clear has faded the music out already, so the fade below
  // ends at once; a new track would supersede it anyway.
  WithSound(owner, "the clear music", [](SoundManager& sound) {
    sound.StopSESource();
    sound.StopMusicWithFade();
    sound.PlayMusicWithVolume(kMusic, kMusicVolume, false);
  });
  GameManager* manager = GameManager::Instance();
  // This shared_ptr keeps the record alive through Start, whatever becomes of the manager's
  // CurrentChapter.
  const std::shared_ptr<Chapter> chapter = manager ? manager->CurrentChapter : nullptr;
  {
    // The clear is recorded before anything is shown, and saved as one change.
    Progress::Batch clear;
    // Emptied even without a current chapter; only the two calls below need one.
    Progress::Instance().ItemsEmptied();
    if (chapter) {
      DoneEvents(*chapter);
      ClearChapter(*chapter);
    }
  }
  // From here on a chapter is needed. Without one the texts, the picture and the ad step are
  // skipped, while Update keeps running and a tap leads to the title.
  if (!chapter) {
    engine::log::Warning(owner + ": entered without a current chapter; no clear is recorded");
    return;
  }

  if (ChapterText) ChapterText->text = "Chapter" + chapter->Number + ". 「" + chapter->Title + "」クリア";
  else engine::log::Error(owner + ": no ChapterText for the clear line");
  // Stays 0 when the Number cannot be parsed. Pictures count from 1, so 0 matches none and they
  // are all switched off.
  int number = 0;
  try {
    number = csv_value::ParseInteger(chapter->Number);
  } catch (const DataError& error) {
    engine::log::Error(owner + ": chapter " + chapter->Id() + " has no decimal Number (" + error.what() + "); no picture is shown");
  }
  ShowChapterImageObject(number);
  // A null next chapter marks the last one; otherwise TapText keeps the text it already has.
  if (TapText && !NextChapterOf(*chapter, owner)) TapText->text = EndingTapText;
  AfterClear(*chapter);
}

void IntermediaryScene::Update() {
  // Asked every frame, because blockers come and go by other hands and the manager only answers
  // when asked.
  if (TapText) TapText->gameObject().SetActive(PlayerInputEnabled());
}

void IntermediaryScene::DoneEvents(const Chapter& chapter) { Progress::Instance().ChapterEventsDone(chapter); }

void IntermediaryScene::ClearChapter(Chapter& chapter) {
  // After the last chapter this is null, and it is passed on to ChapterCleared as it is.
  const std::shared_ptr<Chapter> next = NextChapterOf(chapter, DescribeComponent(*this));
  if (!next)
    engine::log::Info(DescribeComponent(*this) + ": chapter " + chapter.Number + " has no next chapter; the tap goes to the ending");
  Progress::Instance().ChapterCleared(chapter, next);
}

void IntermediaryScene::ShowChapterImageObject(int chapter) {
  for (size_t i = 0; i < ChapterImageObjects.size(); ++i) {
    // Chapter 3 switches on entry 2 and switches off the others. A missing entry is logged and the
    // loop goes on with the rest.
    if (engine::GameObject* picture = ChapterImageObjects[i].get())
      picture->SetActive(chapter == static_cast<int>(i) + 1);
    else
      engine::log::Error(DescribeComponent(*this) + ": ChapterImageObjects[" + std::to_string(i) + "] is missing");
  }
}

void IntermediaryScene::AfterClear(const Chapter& chapter) {
  if (ShowsAdAfter(chapter.Number)) {
    ShowAd();
  } else if (chapter.Number == kReviewChapter) {
    if (GameManager* manager = GameManager::Instance()) manager->Review();
  }
}

void IntermediaryScene::ShowAd() {
  // Each callback copies this pointer, so the wait lasts as long as any step still to come. If a
  // step is dropped without running, the last copy to go releases the blocker and the indicator.
  auto wait = std::make_shared<AdWait>(IndicatorPlace.get());
  // A Ref rather than a bare `this`, since the callbacks can outlive the scene; it tests false
  // once the component is gone.
  engine::Ref<IntermediaryScene> self(this);
  AdManager::Instance().LoadInterstitialAd([wait, self](bool loaded, const AdError&) {
    // Nothing of the scene or the managers is touched in the completion itself; it only hands the
    // result on.
    QueueOnMainThread([wait, self, loaded] {
      ActiveUtility* utility = ActiveUtility::Instance();
      if (!utility) {
        engine::log::Warning("IntermediaryScene: no ActiveUtility; the interstitial is not shown");
        return;  // the wait ends with this step
      }
      // The delay also runs after a failed load, so taps stay blocked for the same 3 s whether or
      // not an ad follows.
      utility->DelayAction(kAdDelay, [wait, self, loaded] {
        // The ad belongs to this scene: none is shown once it is gone.
        if (loaded && self) AdManager::Instance().ShowInterstitialAd();
        // Released in either case, at once rather than when the last copy of the callback is
        // destroyed.
        wait->Release();
      });
    });
  });
}

void IntermediaryScene::OnTapNextChapter() {
  if (!PlayerInputEnabled()) return;
  const std::string owner = DescribeComponent(*this);
  GameManager* manager = ManagerFor(owner, "the tap to the next chapter");
  if (!manager) return;
  PlaySelectSound(owner);
  // Held by its own shared_ptr, so the record outlasts the change of CurrentChapter below.
  const std::shared_ptr<Chapter> current = manager->CurrentChapter;
  if (!current) {
    engine::log::Warning(owner + ": no current chapter; back to the title");
    manager->LoadScene("TitleScene", 2, 2);
    return;
  }
  std::shared_ptr<Chapter> next = NextChapterOf(*current, owner);
  if (!next) {
    manager->LoadScene("EndingScene", 3, 4);
    return;
  }
  // Both fields are set before the load starts, so that the main scene finds the new chapter and
  // its way of entry when it wakes.
  manager->LoadType = LoadType::New;
  manager->CurrentChapter = std::move(next);
  manager->LoadSceneAsyncWithLabel("MainScene");
}

void RegisterIntermediarySceneTypes() {
  // Scene data refers to the fields and the tap method by these strings, so renaming one here
  // means changing the data as well.
  engine::RegisterComponent<IntermediaryScene>("IntermediaryScene", [](auto& t) {
    t.Field("ChapterText", &IntermediaryScene::ChapterText);
    t.Field("ChapterImageObjects", &IntermediaryScene::ChapterImageObjects);
    t.Field("TapText", &IntermediaryScene::TapText);
    t.Field("EndingTapText", &IntermediaryScene::EndingTapText);
    t.Field("IndicatorPlace", &IntermediaryScene::IndicatorPlace);
    t.Method("OnTapNextChapter", &IntermediaryScene::OnTapNextChapter);
  });
}

}  // namespace game
