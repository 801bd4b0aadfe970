#pragma once
// The hint view: help for the first event not yet done. Two buttons, the
// hint and then the answer, each unlocked once by watching an ad (a
// rewarded ad for the hint, a rewarded interstitial for the answer); the
// unlock is kept in the event's record (IsOpenHint, IsOpenHint2) and saved
// at once, and from then on the button shows its text without an ad. Texts
// and pictures come from the Hint table and are shown in the popup.
//
// One ad request at a time: from the tap until its load result has been
// handled the busy indicator is shown and both buttons ignore taps. Every
// ad callback reaches the view through the main-thread work queue, holding
// only a Ref to it, and the request remembers what it was made for: the
// event record, its hints, and the open of the view it was made in. Once
// that open has ended (the view closed or destroyed) a loaded ad is not
// shown and an earned reward unlocks nothing; the indicator is hidden on
// every path. A load error naming an internal error or an offline
// connection shows an alert; any other load error, an empty message
// included, unlocks for free.
//
// An event without a hint row gets both buttons disabled and NoticeText
// saying so, so that nobody watches an ad for nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/data/EventCsv.h"
#include "game/data/HintCsv.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The captions and texts the view shows.
inline constexpr const char* kHintLockedCaption = "ヒントを解放する";
inline constexpr const char* kHintUnlockedCaption = "解放済みのヒントを見る";
inline constexpr const char* kAnswerLockedCaption = "答えを解放する";
inline constexpr const char* kAnswerUnlockedCaption = "解放済みの答えを見る";
inline constexpr const char* kAdLoadFailedTitle = "広告取得失敗";
inline constexpr const char* kAdLoadFailedMessage = "インターネット接続がオフラインのようです";
inline constexpr const char* kNoHintNotice = "この謎にはヒントがありません";

// Which of the two an unlock is for.
enum class HintKind { Hint = 1, Answer = 2 };

class HintView : public engine::Component {
 public:
  engine::Ref<engine::Text> HintText;
  engine::Ref<engine::Text> AnswerText;
  engine::Ref<engine::Button> HintButton;
  engine::Ref<engine::Button> AnswerButton;
  // The short line shown when the event has no hint row; hidden otherwise.
  engine::Ref<engine::Text> NoticeText;
  // The event the view is open for; nullptr while it is closed.
  std::shared_ptr<game::Event> Event;
  // The event's hint row; nullptr when the table has none.
  std::shared_ptr<game::Hint> Hint;

  void Open(const std::shared_ptr<game::Event>& ev);
  // Bound to the hint, answer and close buttons in scene data.
  void OnSelectHint();
  void OnSelectAnswer();
  void OnClose();

  // Whether an ad request waits for its load result.
  bool IsAdInFlight() const { return adInFlight_; }

 private:
  struct Request;
  using RequestPtr = std::shared_ptr<const Request>;

  void SetupButtons();
  void Select(HintKind kind);
  void RequestAd(HintKind kind);
  // Runs, through the work queue, once the load result of `request` is known.
  void OnAdLoaded(const RequestPtr& request, bool success, const std::string& message);
  // Queues the unlock of `request`'s event for its kind on the main-thread work queue.
  static void QueueUnlock(engine::Ref<HintView> view, RequestPtr request);
  void Unlock(const Request& request);
  // Whether `request` was made in the view's current open.
  bool IsCurrent(const Request& request) const;

  bool adInFlight_ = false;
  // Counts the opens and closes; a request made before the last one is stale.
  std::uint64_t openCount_ = 0;
};

// Shows `text` in the popup: without a title line, with the picture at the
// asset address `imageName` when there is one (loaded first, released once
// when that popup closes; one that fails to load shows nothing).
void ShowHint(const std::string& text, const std::string& imageName);

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterHintViewTypes();

}  // namespace game
