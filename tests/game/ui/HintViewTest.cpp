// The hint view: each unlock through its ad, the outcomes of the load and
// the show as a table, the picture of a hint, and what happens when the
// view closes, dies or has no hint row while an ad is on its way.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/data/HintCsv.h"
#include "game/services/AddressableAssetLoader.h"
#include "game/text/TextView.h"
#include "game/ui/HintViewFixture.h"

namespace {

using ads_test::AdKind;
using ads_test::SimulatedLoad;
using ads_test::SimulatedShow;
using game::HintView;

// Adds nothing to the world but the suite's name. gtest builds a new world for each test, while
// the rows of the table below share one, hence the resets at the top of its loop.
class HintViewTest : public hint_test::HintViewWorld {};

// One row of the table: the button chosen, how the simulated ad behaves, and what must follow. The
// rows with a failed load all script the same `show`, yet some unlock and some don't: there the
// load alone decides.
struct UnlockCase {
  const char* name;
  game::HintKind kind;
  SimulatedLoad load;
  std::string message;  // of a failed load
  SimulatedShow show;
  bool unlocked;
  std::string popupTitle;  // "" with the hint's text in the message, or the alert's title
  bool popupShown;
};

TEST_F(HintViewTest, UnlockPathsByLoadAndShowOutcome) {
  const std::string offline = "Error: インターネット接続がオフラインのようです。";
  using K = game::HintKind;
  using L = SimulatedLoad;
  using S = SimulatedShow;
  // The message of a failed load picks the outcome: "No fill." unlocks without an ad, while
  // "Internal error" and the offline text raise the alert and unlock nothing. An ad closed early
  // or failing to show ends without any popup.
  const std::vector<UnlockCase> cases = {
      {"hint watched", K::Hint, L::Loaded, "", S::Reward, true, "", true},
      {"hint reward after close", K::Hint, L::Loaded, "", S::RewardAfterClose, true, "", true},
      {"hint closed early", K::Hint, L::Loaded, "", S::ClosedEarly, false, "", false},
      {"hint failed to show", K::Hint, L::Loaded, "", S::FailedToShow, false, "", false},
      {"hint no fill unlocks free", K::Hint, L::Failed, "No fill.", S::Reward, true, "", true},
      {"hint empty error unlocks free", K::Hint, L::Failed, "", S::Reward, true, "", true},
      {"hint internal error alerts", K::Hint, L::Failed, "Internal error", S::Reward, false, game::kAdLoadFailedTitle, true},
      {"hint offline alerts", K::Hint, L::Failed, offline, S::Reward, false, game::kAdLoadFailedTitle, true},
      {"answer watched", K::Answer, L::Loaded, "", S::Reward, true, "", true},
      {"answer closed early", K::Answer, L::Loaded, "", S::ClosedEarly, false, "", false},
      {"answer no fill unlocks free", K::Answer, L::Failed, "No fill.", S::Reward, true, "", true},
      {"answer offline alerts", K::Answer, L::Failed, offline, S::Reward, false, game::kAdLoadFailedTitle, true},
  };
  const auto hint = game::HintCsv::GetCsv().GetById("e1002");
  for (const UnlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    const bool answer = c.kind == K::Answer;
    // An answer row starts with the hint already unlocked, since OnSelectAnswer asks for no ad
    // before that. A hint row starts with both locked, so a flag that turns true is the work of
    // this row.
    event->IsOpenHint = answer;
    event->IsOpenHint2 = false;
    // Clears what earlier rows saved. The row stored by "hint watched" would otherwise still be
    // found in "hint closed early", which expects none.
    engine::Storage::Instance().WriteText("Event", "");
    // A hint goes through the rewarded ad, an answer through the rewarded interstitial. Delivery
    // on the next frame keeps the request open long enough for the in-flight checks before Settle.
    provider.Script(answer ? AdKind::RewardedInterstitial : AdKind::Rewarded, {c.load, c.message, c.show, true, ads_test::AdDelivery::NextFrame});
    view->Open(event);
    answer ? view->OnSelectAnswer() : view->OnSelectHint();
    EXPECT_TRUE(view->IsAdInFlight());
    EXPECT_TRUE(IndicatorShown());
    Settle();
    EXPECT_FALSE(view->IsAdInFlight());
    EXPECT_FALSE(IndicatorShown());
    EXPECT_EQ(answer ? event->IsOpenHint2 : event->IsOpenHint, c.unlocked);
    // The last two flags are IsOpenHint and IsOpenHint2: a hint unlock saves True,False, an answer
    // unlock True,True because its hint was open from the start.
    const std::string savedRow = answer ? "e1002,False,True,True" : "e1002,False,True,False";
    EXPECT_EQ(SavedEvents().find(savedRow) != std::string::npos, c.unlocked) << SavedEvents();
    // ASSERT, as the texts read below mean something only if the popup is in the expected state. A
    // mismatch ends the whole test, not just this row.
    ASSERT_EQ(PopupShown(), c.popupShown);
    if (c.popupShown) {
      EXPECT_EQ(popup->TitleText->text, c.popupTitle);
      // A hint's "\\n" escapes show as line breaks.
      EXPECT_EQ(popup->MessageText->text, !c.popupTitle.empty() ? game::kAdLoadFailedMessage
                                          : game::TextView::ConvertLineBreaks(answer ? hint->Hint2 : hint->Hint1));
      // Left open, this popup would be taken for one of the next row: "hint closed early" follows
      // a row that shows one and expects none.
      popup->Close();
    }
    if (c.unlocked) {
      EXPECT_EQ(answer ? view->AnswerText->text : view->HintText->text,
                answer ? game::kAnswerUnlockedCaption : game::kHintUnlockedCaption);
    }
    Settle();  // the picture of an answer shown, then closed, goes back
    view->OnClose();
  }
  // Checked after all the rows, so a picture handle that any of them took and kept shows up here.
  EXPECT_TRUE(game::AddressableAssetLoader::Instance().Handles.empty());
}

TEST_F(HintViewTest, CaptionsAndButtonsFollowTheFlagsAndAnUnlockedHintShowsWithoutAnAd) {
  view->Open(event);
  EXPECT_EQ(view->HintText->text, game::kHintLockedCaption);
  EXPECT_EQ(view->AnswerText->text, game::kAnswerLockedCaption);
  EXPECT_TRUE(view->HintButton->interactable);
  EXPECT_FALSE(view->AnswerButton->interactable);
  EXPECT_FALSE(view->NoticeText->gameObject().activeSelf());
  // Called directly, past the disabled button, to test the view's own guard.
  view->OnSelectAnswer();
  EXPECT_FALSE(view->IsAdInFlight()) << "the answer waits for the hint";

  event->IsOpenHint = true;
  view->Open(event);
  EXPECT_TRUE(view->AnswerButton->interactable);
  view->OnSelectHint();
  EXPECT_FALSE(view->IsAdInFlight());
  EXPECT_FALSE(IndicatorShown());
  EXPECT_TRUE(PopupShown());
  EXPECT_TRUE(provider.Created().empty()) << "no ad for an unlocked hint";
}

TEST_F(HintViewTest, TapsWhileAnAdIsInFlightAreIgnored) {
  provider.Script(AdKind::Rewarded, {SimulatedLoad::Loaded, "", SimulatedShow::Reward, true, ads_test::AdDelivery::NextFrame});
  event->IsOpenHint = true;
  view->Open(event);
  view->OnSelectHint();  // unlocked: shown at once
  popup->Close();
  // Locks the hint again, so that the next call needs an ad; the one before showed an unlocked
  // hint and must not leave the view busy.
  event->IsOpenHint = false;
  view->Open(event);
  view->OnSelectHint();
  view->OnSelectHint();
  view->OnSelectAnswer();
  // Four calls, one ad: the first found the hint unlocked, the second made the request, and the
  // last two came while it was in flight.
  EXPECT_EQ(provider.Created().size(), 1u);
  Settle();
  EXPECT_TRUE(event->IsOpenHint);
}

TEST_F(HintViewTest, AnAdWhoseViewClosedOrDiedBeforeItLoadedIsNotShownAndUnlocksNothing) {
  provider.Script(AdKind::Rewarded, {SimulatedLoad::Loaded, "", SimulatedShow::Reward, true, ads_test::AdDelivery::NextFrame});
  view->Open(event);
  view->OnSelectHint();
  view->OnClose();
  view->Open(event);  // a new open does not take the old request
  Settle();
  EXPECT_FALSE(IndicatorShown());
  EXPECT_FALSE(event->IsOpenHint);
  EXPECT_FALSE(PopupShown());
  // Proves that the load did finish, so the missing ShowAd below comes from the closed view and
  // not from a request that never returned.
  EXPECT_TRUE(Logged("DEBUG:HandleRewardedAdLoaded"));
  EXPECT_FALSE(Logged("DEBUG:ShowAd")) << "a stale ad is not shown";

  view->OnSelectHint();
  engine::Destroy(&view->gameObject());
  // Settle asks a non-null view whether its ad is in flight, so a pointer left here would lead it
  // into a destroyed object.
  view = nullptr;
  Settle();
  EXPECT_FALSE(IndicatorShown());
  EXPECT_FALSE(event->IsOpenHint);
  EXPECT_EQ(SavedEvents(), "");
}

TEST_F(HintViewTest, AnUnlockLandsOnlyOnTheEventItWasAskedFor) {
  provider.Script(AdKind::Rewarded, {SimulatedLoad::Loaded, "", SimulatedShow::Reward, true, ads_test::AdDelivery::NextFrame});
  view->Open(event);
  view->OnSelectHint();
  const auto next = game::EventCsv::GetCsv().GetEvent("e1003");
  view->Open(next);  // opened again for another event while the ad loads
  Settle();
  EXPECT_FALSE(next->IsOpenHint);
  // Not even the first event is unlocked: opening the view for another one drops the request
  // instead of finishing it in the background.
  EXPECT_FALSE(event->IsOpenHint);
  EXPECT_EQ(view->HintText->text, game::kHintLockedCaption);
}

TEST_F(HintViewTest, AnEventWithoutAHintRowDisablesBothButtonsWithANotice) {
  // Built by hand with only its Id column bound, so that it has an id for which the Hint table
  // holds no row.
  auto orphan = std::make_shared<game::Event>();
  const auto columns = game::Event::Properties().Bind({"Id"});
  const std::vector<std::string_view> values{"e9999"};
  orphan->Load(columns, values);
  view->Open(orphan);
  EXPECT_EQ(view->Hint, nullptr);
  EXPECT_FALSE(view->HintButton->interactable);
  EXPECT_FALSE(view->AnswerButton->interactable);
  EXPECT_TRUE(view->NoticeText->gameObject().activeSelf());
  EXPECT_EQ(view->NoticeText->text, game::kNoHintNotice);
  view->OnSelectHint();
  EXPECT_FALSE(view->IsAdInFlight());
  EXPECT_TRUE(provider.Created().empty());
  EXPECT_TRUE(Logged("\"e9999\" has no row in the Hint table"));
}

TEST_F(HintViewTest, APictureIsShownWithoutTitleAndGoesBackOnceWhenThePopupCloses) {
  game::ShowHint("答え", "HintCoatPocket");
  // The popup waits for the picture to load, so it is up only after some steps.
  Settle();
  ASSERT_TRUE(PopupShown());
  EXPECT_FALSE(popup->TitleText->gameObject().activeSelf());
  EXPECT_TRUE(popup->Image->gameObject().activeSelf());
  EXPECT_EQ(game::AddressableAssetLoader::Instance().Handles.size(), 1u);
  popup->Close();
  EXPECT_TRUE(game::AddressableAssetLoader::Instance().Handles.empty());
  // The popup is shared, so a release handler left on onClose would run again when this unrelated
  // alert closes.
  popup->ShowAlert("", "another");
  popup->Close();
  EXPECT_EQ(popup->onClose.Count(), 0u) << "the release ran once and left";

  // Without its picture the hint isn't shown at all, not even its text; only the log tells of it.
  game::ShowHint("答え", "NoSuchPicture");
  Settle();
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(Logged("the hint picture \"NoSuchPicture\" did not load"));
}

}  // namespace
