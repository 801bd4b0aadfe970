/*
 * Drives the alert popup built from its real prefabs and checks what the player sees, clicks and
 * hears. The fixture starts a recording audio system, creates the prefabs and takes the popup from
 * the AlertManager instance. A test then opens an alert, reads the buttons under the container,
 * clicks them through their own onClick and looks at texts, visibility and recorded sounds.
 * Destroyed buttons leave the container at a later step, so calls to Step() matter wherever
 * children are counted. The last test feeds the popup from the network checker with a fake
 * platform.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/SettingsCsv.h"
#include "game/services/GameWorldFixture.h"
#include "game/services/NetworkChecker.h"
#include "game/ui/AlertManager.h"
#include "game/ui/PopupButton.h"
#include "support/FakePlatform.h"

namespace {

using game::Popup;
using game::PopupButton;

class PopupTest : public game_test::GameWorld {
 protected:
  PopupTest() {
    // Several tests count recorded select sounds, so the sound setting is switched on before the
    // prefabs exist.
    game::SettingsCsv::GetCsv().Settings()->SoundEffect = true;
    for (const char* t : {"Prefabs/ActiveUtility", "Prefabs/SoundManager", "Prefabs/AlertManager"}) FromTemplate(t);
    popup = game::AlertManager::Instance()->Popup.get();
  }

  // activeInHierarchy is also false when a parent is off, while TitleShown looks at the title
  // object's own switch alone.
  bool Shown() const { return popup->gameObject().activeInHierarchy(); }
  bool TitleShown() const { return popup->TitleText->gameObject().activeSelf(); }
  // The buttons under the container that are not being destroyed, in order.
  std::vector<engine::GameObject*> Buttons() const {
    // A closed alert's buttons may still be children until the next step. Leaving out those being
    // destroyed gives the buttons of the current alert.
    std::vector<engine::GameObject*> out;
    for (const auto& child : popup->Container->children())
      if (!child->IsDestroying()) out.push_back(child.get());
    return out;
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> out;
    for (auto* b : Buttons()) out.push_back(b->GetComponent<PopupButton>()->Text());
    return out;
  }
  // A click as the player makes it: through the button's own onClick.
  static void Click(engine::GameObject* button) { button->GetComponent<engine::Button>()->onClick.Invoke(); }
  size_t SelectSounds() const {
    size_t n = 0;
    for (const auto& s : recorder.Sounds()) n += s.clip == "select";
    return n;
  }

  // Member initializers run before the constructor body, so the recording audio system is in place
  // when the prefabs are created there.
  engine::RecordingAudioBackend& recorder =
      *engine.AddSystem<engine::AudioSystem>(engine::AudioSystem::Output::Recording)->Recorder();
  Popup* popup = nullptr;
};

TEST_F(PopupTest, AlertWithoutButtonsGetsAnOkButtonThatPlaysSelectClosesAndRaisesOnClose) {
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(Shown());
  int closed = 0;
  popup->onClose.Add([&] { ++closed; });
  // The doubled backslash puts a backslash and the letter n in the message, two characters. The
  // popup must turn them into one real line break, as the text check below expects.
  popup->ShowAlert("", "一行目\\n二行目");
  Step();
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(popup->Canvas->gameObject().activeSelf());
  EXPECT_FALSE(TitleShown());
  EXPECT_EQ(popup->MessageText->text, "一行目\n二行目");
  EXPECT_FALSE(popup->Image->gameObject().activeSelf());
  // No button list was passed at all, which is the case that brings the default OK button.
  ASSERT_EQ(Captions(), std::vector<std::string>{"OK"});
  Click(Buttons()[0]);
  EXPECT_EQ(SelectSounds(), 1u);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(popup->Canvas->gameObject().activeSelf());
  EXPECT_EQ(closed, 1);
}

TEST_F(PopupTest, CallerButtonsKeepTheirOrderRunTheirOwnCallbackAndDoNotClose) {
  std::vector<std::string> clicked;
  popup->ShowAlert("第1章", "このチャプターの最初から始めます",
                   std::vector<game::PopupButtonParams>{{"はい", [&] { clicked.push_back("はい"); }},
                                                        {"キャンセル", [&] { clicked.push_back("キャンセル"); }}});
  Step();
  EXPECT_TRUE(TitleShown());
  EXPECT_EQ(popup->TitleText->text, "第1章");
  ASSERT_EQ(Captions(), (std::vector<std::string>{"はい", "キャンセル"}));
  EXPECT_LT(Buttons()[0]->rect.anchoredPosition.x, Buttons()[1]->rect.anchoredPosition.x) << "laid out left to right";
  // Clicking in reverse order shows that each callback belongs to its own button: the record must
  // read second, then first.
  Click(Buttons()[1]);
  Click(Buttons()[0]);
  EXPECT_EQ(clicked, (std::vector<std::string>{"キャンセル", "はい"}));
  EXPECT_EQ(SelectSounds(), 2u);
  // Only the default OK button closes the popup by itself; a caller's button leaves that to its
  // callback.
  EXPECT_TRUE(Shown());
}

TEST_F(PopupTest, AlertWhileOneIsShownIsDroppedAndTheNextShowsFreshButtonsOnly) {
  popup->ShowAlert("first", "one", std::vector<game::PopupButtonParams>{{"A", {}}, {"B", {}}});
  // The first alert is still open, so this one is neither queued nor merged: title and buttons
  // stay those of "first".
  popup->ShowAlert("second", "two");
  Step();
  EXPECT_EQ(popup->TitleText->text, "first");
  EXPECT_EQ(Captions(), (std::vector<std::string>{"A", "B"}));
  popup->Close();
  popup->ShowAlert("third", "three");
  // There has been no step since Close(), so A and B may still hang under the container; Buttons()
  // skips them.
  EXPECT_EQ(Captions(), std::vector<std::string>{"OK"}) << "the last alert's buttons are on their way out";
  Step();
  // childCount() counts children without that filter, so 1 proves that the step really removed A
  // and B.
  EXPECT_EQ(popup->Container->childCount(), 1u);
  EXPECT_EQ(popup->TitleText->text, "third");
}

TEST_F(PopupTest, PictureIsShownWhenGivenAndClearedOnClose) {
  const engine::SpriteRef picture{"Sprites/Others/star"};
  // An empty list is not the same as no list: it gives no buttons, where leaving the argument out
  // gives OK.
  popup->ShowAlert("ヒント", "", &picture, std::vector<game::PopupButtonParams>{});
  EXPECT_TRUE(popup->Image->gameObject().activeSelf());
  EXPECT_EQ(popup->Image->sprite, picture);
  EXPECT_TRUE(Captions().empty()) << "an empty list gives no buttons";
  popup->Close();
  EXPECT_FALSE(popup->Image->gameObject().activeSelf());
  EXPECT_TRUE(popup->Image->sprite.empty());
}

TEST_F(PopupTest, TheMessageStandsUnderAPictureAndBackInItsBoxWithout) {
  // This is a copy, taken before the popup moves the message. The rect named shown below is a
  // reference and follows the live object.
  const engine::RectTransform laidOut = popup->MessageText->gameObject().rect;
  const engine::SpriteRef picture{"Sprites/Others/star"};
  popup->ShowAlert("", "答え", &picture, std::nullopt);
  const engine::RectTransform& shown = popup->MessageText->gameObject().rect;
  ASSERT_GT(popup->PictureMessageOffset, 0);
  // With a height of 400 and an offset of 100, the height becomes 300 and y grows by 50, half the
  // offset.
  EXPECT_FLOAT_EQ(shown.sizeDelta.y, laidOut.sizeDelta.y - popup->PictureMessageOffset);
  EXPECT_FLOAT_EQ(shown.anchoredPosition.y, laidOut.anchoredPosition.y + popup->PictureMessageOffset / 2)
      << "the bottom edge stays, the top moves down";
  popup->Close();
  // Without a picture the rect must return exactly to the copy, so offsets cannot add up from
  // alert to alert.
  popup->ShowAlert("", "text only");
  EXPECT_FLOAT_EQ(popup->MessageText->gameObject().rect.sizeDelta.y, laidOut.sizeDelta.y);
  EXPECT_FLOAT_EQ(popup->MessageText->gameObject().rect.anchoredPosition.y, laidOut.anchoredPosition.y);
}

TEST_F(PopupTest, NetworkCheckShowsTheReachabilityAsTheTitle) {
  auto* checker = Make<game::NetworkChecker>("Checker");
  using engine::platform::Reachability;
  testing_support::FakePlatform platform;
  struct Case {
    Reachability reachability;
    const char* title;
  };
  const Case cases[] = {
      {Reachability::NotReachable, "ネットワークには到達不可"},
      {Reachability::ReachableViaCarrierDataNetwork, "キャリアデータネットワーク経由で到達可能"},
      {Reachability::ReachableViaLocalAreaNetwork, "Wifiまたはケーブル経由で到達可能"},
  };
  for (const Case& c : cases) {
    platform.reachability = c.reachability;
    checker->Check();
    EXPECT_EQ(popup->TitleText->text, c.title);
    EXPECT_EQ(popup->MessageText->text, "");
    // An alert is dropped while another is shown, so without this Close() the next case would
    // still read the previous title.
    popup->Close();
  }
}

}  // namespace
