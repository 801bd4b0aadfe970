/*
 * Runs the registration function of each game header included below, in one fixed list, the first
 * time RegisterGameTypes is called. Nothing registers itself: a header's types are reached from
 * here only through its include and its line in the list. The include block goes by folder, while
 * the calls have an order of their own, so a new type needs an entry in both places. Control runs
 * straight down the list, and the functions pass nothing to each other through this code.
 */
#include "game/GameTypes.h"
#include "game/events/EventActivityCondition.h"
#include "game/events/EventController.h"
#include "game/events/EventEnums.h"
#include "game/scene_events/EventBase.h"
#include "game/scene_events/EventChain.h"
#include "game/scene_events/EventCharacter.h"
#include "game/scene_events/EventDetector.h"
#include "game/scene_events/EventInterface.h"
#include "game/scene_events/EventItem.h"
#include "game/scene_events/EventObject.h"
#include "game/scene_events/EventObjectFilter.h"
#include "game/scene_events/EventObjectViewTransition.h"
#include "game/scene_events/EventPoint.h"
#include "game/scene_events/EventPointRecords.h"
#include "game/scene_events/EventStatePattern1.h"
#include "game/scene_events/EventStatePattern2.h"
#include "game/scene_events/EventStatePattern3.h"
#include "game/scene_events/EventStatePattern4.h"
#include "game/scene_events/EventStatePatternBase.h"
#include "game/scene_events/EventSwitch.h"
#include "game/scene_events/EventText.h"
#include "game/scene_events/EventTextCondition.h"
#include "game/scene_events/EventTextObject.h"
#include "game/scene_events/EventViewTransition.h"
#include "game/scene_events/ItemEventDetector.h"
#include "game/scene_events/props/Lamps.h"
#include "game/scene_events/props/SoundController.h"
#include "game/scene_events/props/Tv.h"
#include "game/scene_events/riddles/BackAlleyA2_Box_Riddle.h"
#include "game/scene_events/riddles/BackAlleyB_Box_Riddle.h"
#include "game/scene_events/riddles/BackAlleyB_Cabinet_Riddle.h"
#include "game/scene_events/riddles/BackAlleyC_Tv_Riddle.h"
#include "game/scene_events/riddles/EventMatchValues.h"
#include "game/scene_events/riddles/EventRiddle.h"
#include "game/scene_events/riddles/EventRiddleColorValue.h"
#include "game/scene_events/riddles/EventRiddleRotateValue.h"
#include "game/scene_events/riddles/EventRiddleSpriteValue.h"
#include "game/scene_events/riddles/EventRiddleSwapValue.h"
#include "game/scene_events/riddles/EventRiddleSwitchValue.h"
#include "game/scene_events/riddles/EventRiddleTextValue.h"
#include "game/scene_events/riddles/KeypadRiddle.h"
#include "game/scene_events/scripts/E5001.h"
#include "game/scene_events/scripts/E5008.h"
#include "game/scene_events/scripts/E8001.h"
#include "game/scene_events/scripts/EventOriginal.h"
#include "game/scenes/EndingScene.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/IntermediaryScene.h"
#include "game/scenes/Loader.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/SettingsView.h"
#include "game/scenes/TitleScene.h"
#include "game/scenes/TitleView.h"
#include "game/services/ActiveUtility.h"
#include "game/services/Collider2DResizer.h"
#include "game/services/IDFA.h"
#include "game/services/NetworkChecker.h"
#include "game/services/RotateAnimation.h"
#include "game/services/SoundManager.h"
#include "game/services/ads/AdsTypes.h"
#include "game/text/CharacterPosition.h"
#include "game/text/TextController.h"
#include "game/text/TextView.h"
#include "game/ui/AlertManager.h"
#include "game/ui/ChaptersView.h"
#include "game/ui/ChaptersViewComponent.h"
#include "game/ui/HintView.h"
#include "game/ui/ItemController.h"
#include "game/ui/ItemFrame.h"
#include "game/ui/ItemView.h"
#include "game/ui/ItemsView.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupButton.h"
#include "game/ui/TextLogView.h"
#include "game/ui/RowLayout.h"
#include "game/ui/input/InputBase.h"
#include "game/ui/input/InputChoise.h"
#include "game/ui/input/InputNumbers.h"
#include "game/ui/input/InputText.h"
#include "game/ui/input/InputView.h"
#include "game/ui/input/InputWheels.h"
#include "game/ui/input/WheelButton.h"
#include "game/views/BaseView.h"
#include "game/views/DefaultView.h"
#include "game/views/EffectView.h"
#include "game/views/GameController.h"
#include "game/views/InterfaceViews.h"
#include "game/views/MainView.h"
#include "game/views/MenuView.h"
#include "game/views/OperationView.h"
#include "game/views/ScreenManager.h"
#include "game/views/SquareView.h"
#include "game/views/ViewController.h"
#include "game/views/ViewTypes.h"

namespace game {

void RegisterGameTypes() {
  // Being a function static, the flag is shared by all callers for the life of the process, so
  // there is no way to run the list a second time after it has succeeded.
  static std::once_flag once;
  // Threads that arrive while the first call is still running wait here, so the whole list has run
  // by the time any caller returns normally. If a registration throws, the exception reaches the
  // caller and the flag stays unset; the next call then starts again from the first line and
  // repeats the registrations that had already succeeded. No function in the list may call
  // RegisterGameTypes itself, because entering call_once again on the same flag from inside it
  // deadlocks.
  std::call_once(once, [] {
    // The calls take no arguments and no result is checked, so only an exception can stop the list
    // before its end.
    RegisterEventActivityConditionTypes();
    RegisterEventControllerTypes();
    RegisterEventEnumsTypes();
    RegisterGameManagerTypes();
    RegisterLoaderTypes();
    RegisterMainSceneTypes();
    RegisterTitleViewTypes();
    RegisterTitleSceneTypes();
    RegisterIntermediarySceneTypes();
    RegisterEndingSceneTypes();
    RegisterSettingsViewTypes();
    RegisterActiveUtilityTypes();
    RegisterCollider2DResizerTypes();
    RegisterIDFATypes();
    RegisterNetworkCheckerTypes();
    RegisterRotateAnimationTypes();
    RegisterSoundManagerTypes();
    // The function names follow the header names with Types added, but AdsTypes.h already ends
    // that way and keeps a single Types. ViewTypes.h, at the end of the list, doubles it instead.
    RegisterAdsTypes();
    RegisterAlertManagerTypes();
    // This call precedes the one for ChaptersView although the includes stand the other way round;
    // sorting the list like the includes would change the order in which registrations run.
    RegisterChaptersViewComponentTypes();
    RegisterChaptersViewTypes();
    RegisterPopupTypes();
    RegisterPopupButtonTypes();
    RegisterHintViewTypes();
    RegisterTextLogViewTypes();
    RegisterRowLayoutTypes();
    // Here the base comes ahead of the other Input calls, which is not a rule of the whole list,
    // as the EventStatePattern calls show.
    RegisterInputBaseTypes();
    RegisterInputWheelsTypes();
    RegisterWheelButtonTypes();
    RegisterInputChoiseTypes();
    RegisterInputNumbersTypes();
    RegisterInputTextTypes();
    RegisterInputViewTypes();
    RegisterEventOriginalTypes();
    // Each script header has its own function, so another script added beside these needs its own
    // include and call.
    RegisterE5001Types();
    RegisterE5008Types();
    RegisterE8001Types();
    RegisterEffectViewTypes();
    RegisterScreenManagerTypes();
    RegisterCharacterPositionTypes();
    RegisterTextControllerTypes();
    RegisterTextViewTypes();
    RegisterEventDetectorTypes();
    RegisterItemEventDetectorTypes();
    RegisterEventInterfaceTypes();
    RegisterEventObjectTypes();
    RegisterEventObjectViewTransitionTypes();
    RegisterEventObjectFilterTypes();
    RegisterEventTextConditionTypes();
    RegisterEventTextObjectTypes();
    RegisterEventBaseTypes();
    RegisterEventSwitchTypes();
    RegisterEventStatePattern1Types();
    RegisterEventStatePattern2Types();
    RegisterEventStatePattern3Types();
    // This runs after patterns 1 to 3 and before pattern 4. A registration function therefore
    // can't count on the matching Base call having run before its own.
    RegisterEventStatePatternBaseTypes();
    RegisterEventStatePattern4Types();
    RegisterLampsTypes();
    RegisterTvTypes();
    RegisterSoundControllerTypes();
    RegisterEventChainTypes();
    RegisterEventCharacterTypes();
    RegisterEventPointRecordsTypes();
    RegisterEventPointTypes();
    RegisterEventItemTypes();
    RegisterEventViewTransitionTypes();
    RegisterEventTextTypes();
    RegisterEventRiddleTypes();
    RegisterEventMatchValuesTypes();
    RegisterEventRiddleColorValueTypes();
    RegisterEventRiddleRotateValueTypes();
    RegisterEventRiddleSpriteValueTypes();
    RegisterEventRiddleSwapValueTypes();
    RegisterEventRiddleSwitchValueTypes();
    RegisterEventRiddleTextValueTypes();
    // The underscores of the header names are kept in the function names, so these can be searched
    // for by file name.
    RegisterBackAlleyA2_Box_RiddleTypes();
    RegisterBackAlleyB_Box_RiddleTypes();
    RegisterBackAlleyB_Cabinet_RiddleTypes();
    RegisterBackAlleyC_Tv_RiddleTypes();
    RegisterKeypadRiddleTypes();
    RegisterItemControllerTypes();
    RegisterItemFrameTypes();
    RegisterItemViewTypes();
    RegisterItemsViewTypes();
    RegisterBaseViewTypes();
    RegisterGameControllerTypes();
    RegisterInterfaceViewsTypes();
    RegisterMenuViewTypes();
    RegisterOperationViewTypes();
    RegisterDefaultViewTypes();
    RegisterMainViewTypes();
    RegisterSquareViewTypes();
    RegisterViewControllerTypes();
    RegisterViewTypesTypes();
  });
}

}  // namespace game
