/*
 * Unlocks and shows the hint and answer of one event, with an ad in between. A tap goes through
 * Select, which shows an unlocked text at once or calls RequestAd. The load result is queued to
 * OnAdLoaded, which shows the ad, raises an alert or unlocks for free; an earned reward is queued
 * to Unlock, which records it, shows the text and refreshes the buttons. Two pieces of state guard
 * this chain: adInFlight_ limits it to one load at a time, and openCount_ tells whether a late
 * callback still belongs to the open it came from.
 */
#include "game/ui/HintView.h"

#include <exception>
#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SpriteRef.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/Progress.h"
#include "game/scenes/PlayerInput.h"
#include "game/services/AddressableAssetLoader.h"
#include "game/services/SoundManager.h"
#include "game/services/ads/AdMainThread.h"
#include "game/services/ads/AdManager.h"
#include "game/ui/AlertManager.h"
#include "game/views/BaseView.h"
#include "game/views/ScreenManager.h"
#include "game/views/ViewController.h"

namespace game {

// What an ad request was made for.
struct HintView::Request {
  HintKind kind;
  // Shared pointers, because OnClose clears the view's own Event and Hint while a request may
  // still be waiting.
  std::shared_ptr<game::Event> event;
  std::shared_ptr<game::Hint> hint;
  std::uint64_t openCount;
};

namespace {

BaseView* CurrentView() {
  ViewController* views = ViewController::Instance();
  return views ? views->CurrentView.get() : nullptr;
}

void SetIndicator(bool shown) {
  ScreenManager* screen = ScreenManager::Instance();
  if (!screen) return;
  if (shown) screen->ShowIndicator();
  else screen->HideIndicator();
}

// Load errors that mean the device is offline.
bool IsOfflineError(const std::string& message) {
  // A case-sensitive substring search: "Internal error (0)" matches, "internal error" does not. A
  // message that matches neither text leads to a free unlock in OnAdLoaded, so changing these
  // strings changes who gets one.
  return message.find("Internal error") != std::string::npos || message.find("インターネット接続がオフライン") != std::string::npos;
}

void SetCaption(const engine::Ref<engine::Text>& text, const char* caption) {
  if (text) text->text = caption;
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
  if (button) button->interactable = interactable;
}

// The hint's text and picture for `kind`, in the popup.
void ShowHintOf(const Hint& hint, HintKind kind) {
  if (kind == HintKind::Answer) ShowHint(hint.Hint2, hint.Hint2Image);
  else ShowHint(hint.Hint1, hint.Hint1Image);
}

}  // namespace

void HintView::Open(const std::shared_ptr<game::Event>& ev) {
  if (!ev) {
    engine::log::Error("HintView " + gameObject().Path() + ": opened without an event; it stays closed");
    return;
  }
  Event = ev;
  Hint = HintCsv::GetCsv().GetById(ev->Id());
  if (!Hint) engine::log::Warning("HintView: the event \"" + ev->Id() + "\" has no row in the Hint table");
  // With a fresh view the first Open makes this 1, OnClose 2 and the next Open 3. A request made
  // at 1 therefore stays stale even when the same event is opened again.
  ++openCount_;
  SetupButtons();
  gameObject().SetActive(true);
  // Paired with the Forward call in OnClose; the current view is looked up anew each time.
  if (BaseView* view = CurrentView()) view->Backward();
}

void HintView::OnClose() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("text_tap");
  gameObject().SetActive(false);
  Event = nullptr;
  Hint = nullptr;
  ++openCount_;
  if (BaseView* view = CurrentView()) view->Forward();
}

void HintView::OnSelectHint() { Select(HintKind::Hint); }
void HintView::OnSelectAnswer() { Select(HintKind::Answer); }

void HintView::SetupButtons() {
  const bool hasHint = Hint != nullptr;
  SetCaption(HintText, Event && Event->IsOpenHint ? kHintUnlockedCaption : kHintLockedCaption);
  SetCaption(AnswerText, Event && Event->IsOpenHint2 ? kAnswerUnlockedCaption : kAnswerLockedCaption);
  SetInteractable(HintButton, hasHint);
  // The answer stays disabled until the hint is unlocked. Unlock calls SetupButtons again, which
  // is how this button becomes usable while the view is open.
  SetInteractable(AnswerButton, hasHint && Event && Event->IsOpenHint);
  if (NoticeText) {
    NoticeText->text = hasHint ? "" : kNoHintNotice;
    NoticeText->gameObject().SetActive(!hasHint);
  }
}

void HintView::Select(HintKind kind) {
  // Scene data binds the buttons straight to this path, so the conditions are checked here as well
  // as through the buttons' interactable state.
  if (!PlayerInputEnabled() || adInFlight_ || !Event || !Hint) return;
  const bool answer = kind == HintKind::Answer;
  if (answer && !Event->IsOpenHint) return;  // the answer comes after the hint
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundType::Select);
  if (answer ? Event->IsOpenHint2 : Event->IsOpenHint) {
    ShowHintOf(*Hint, kind);
    return;
  }
  RequestAd(kind);
}

void HintView::RequestAd(HintKind kind) {
  // A snapshot of the open the tap was made in; the later steps work from it and not from the
  // view's fields, which may by then belong to another event.
  auto request = std::make_shared<const Request>(Request{kind, Event, Hint, openCount_});
  adInFlight_ = true;
  SetIndicator(true);
  // The ads layer delivers on the main thread; the result still only queues
  // work (first the indicator, then the rest), so the view never acts inside
  // the ads layer's call.
  auto loaded = [view = engine::Ref<HintView>(this), request](bool success, const std::string& message) {
    // Queued on its own and without the view, so the indicator is hidden even if the view has been
    // destroyed by then.
    QueueOnMainThread([] { SetIndicator(false); });
    QueueOnMainThread([view, request, success, message] {
      if (HintView* live = view.get()) live->OnAdLoaded(request, success, message);
    });
  };
  try {
    if (kind == HintKind::Hint)
      AdManager::Instance().LoadRewardedVideo(
          [loaded](bool success, const AdError& error) { loaded(success, error.message); });
    else
      AdManager::Instance().LoadRewardedInterstitial(loaded);
  } catch (const std::exception& e) {
    // Undoes the two steps taken before the request. adInFlight_ is otherwise cleared in
    // OnAdLoaded alone, so leaving it set here would keep both buttons ignoring taps. Nothing is
    // unlocked.
    engine::log::Error(std::string("HintView: the ad request failed: ") + e.what());
    adInFlight_ = false;
    SetIndicator(false);
  }
}

void HintView::OnAdLoaded(const RequestPtr& request, bool success, const std::string& message) {
  // Cleared before the staleness test, because the flag outlives a close and reopen. If a stale
  // result returned first, the reopened view would go on ignoring taps.
  adInFlight_ = false;
  if (!IsCurrent(*request)) {
    engine::log::Info("HintView: the view closed before its ad loaded; nothing is shown or unlocked");
    return;
  }
  if (success) {
    // The reward, like the load result, only queues the unlock.
    auto earned = [view = engine::Ref<HintView>(this), request] { QueueUnlock(view, request); };
    if (request->kind == HintKind::Hint) AdManager::Instance().ShowRewardedVideo(earned);
    else AdManager::Instance().ShowRewardedInterstitial(earned);
    return;
  }
  // Tested before the free unlock below, so that being offline is not a way past the ad.
  if (IsOfflineError(message)) {
    QueueOnMainThread([] {
      if (Popup* popup = AlertManager::LivePopup("HintView")) popup->ShowAlert(kAdLoadFailedTitle, kAdLoadFailedMessage);
    });
    return;
  }
  engine::log::Info("HintView: the ad failed to load (" + message + "); unlocked without an ad");
  QueueUnlock(engine::Ref<HintView>(this), request);
}

void HintView::QueueUnlock(engine::Ref<HintView> view, RequestPtr request) {
  QueueOnMainThread([view = std::move(view), request = std::move(request)] {
    if (HintView* live = view.get()) live->Unlock(*request);
  });
}

void HintView::Unlock(const Request& request) {
  // Checked a second time, since the view may have been closed between the load and the reward.
  if (!IsCurrent(request) || !request.hint) return;
  // The record is updated first, because SetupButtons reads IsOpenHint and IsOpenHint2 from it to
  // choose the captions and to enable the answer.
  Progress::Instance().HintUnlocked(*request.event, request.kind == HintKind::Answer);
  ShowHintOf(*request.hint, request.kind);
  SetupButtons();
}

// Open and OnClose both count, so only requests of the open still on are current.
bool HintView::IsCurrent(const Request& request) const { return request.openCount == openCount_; }

void ShowHint(const std::string& text, const std::string& imageName) {
  if (imageName.empty()) {
    if (Popup* popup = AlertManager::LivePopup("HintView")) popup->ShowAlert("", text);
    return;
  }
  // The popup is looked up when the picture arrives, not now, as it may have been opened or lost
  // during the load. Each successful load is matched by one ReleaseOne: at once if the picture is
  // dropped, otherwise when the popup closes.
  AddressableAssetLoader::LoadAsset<engine::SpriteRef>(
      imageName,
      [text, imageName](const std::shared_ptr<const engine::SpriteRef>& sprite) {
        Popup* popup = AlertManager::LivePopup("HintView");
        // A popup already shown drops this one: the picture goes back at once.
        if (!popup || popup->gameObject().activeSelf()) {
          AddressableAssetLoader::ReleaseOne(imageName);
          return;
        }
        popup->ShowAlert("", text, sprite.get(), std::nullopt);
        // Shared because the listener needs its own id, which exists after Add returns. It must
        // remove itself: the popup is reused, and a listener left behind would release this
        // picture again at the next close.
        auto listener = std::make_shared<engine::ListenerId>();
        *listener = popup->onClose.Add([imageName, listener, owner = engine::Ref<Popup>(popup)] {
          AddressableAssetLoader::ReleaseOne(imageName);
          if (Popup* live = owner.get()) live->onClose.Remove(*listener);
        });
      },
      [imageName] { engine::log::Warning("HintView: the hint picture \"" + imageName + "\" did not load; the hint is not shown"); });
}

void RegisterHintViewTypes() {
  engine::RegisterComponent<HintView>("HintView", [](auto& t) {
    t.Field("HintText", &HintView::HintText);
    t.Field("AnswerText", &HintView::AnswerText);
    t.Field("HintButton", &HintView::HintButton);
    t.Field("AnswerButton", &HintView::AnswerButton);
    t.Field("NoticeText", &HintView::NoticeText);
    t.Method("OnSelectHint", &HintView::OnSelectHint);
    t.Method("OnSelectAnswer", &HintView::OnSelectAnswer);
    t.Method("OnClose", &HintView::OnClose);
  });
}

}  // namespace game
