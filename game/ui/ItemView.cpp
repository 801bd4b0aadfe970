/*
 * Runs the close-up panel of one item, from taking the gating entry to giving back the loaded
 * template. Open takes the entry, activates the panel and starts a load, whose callback places the
 * instance if its tag is still the newest. Close and OnDestroy undo this through the same two
 * helpers, which do no harm when nothing is held. lookItemId, loadTag_ and instantiateObj describe
 * one item together, so they change together in ShowItem, PlaceItem and DestroyItem.
 */
#include "game/ui/ItemView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/data/ItemDataCsv.h"
#include "game/scene_events/EventDetector.h"
#include "game/scenes/PlayerInput.h"
#include "game/services/AddressableAssetLoader.h"
#include "game/views/BaseView.h"
#include "game/views/GameController.h"
#include "game/views/ViewController.h"

namespace game {
namespace {

// Gives nullptr both without a ViewController and without a current view, so callers must test the
// result.
BaseView* CurrentView() {
  ViewController* views = ViewController::Instance();
  return views ? views->CurrentView.get() : nullptr;
}

}  // namespace

void ItemView::Awake() {
  const std::string path = gameObject().Path();
  if (!Container) engine::log::Error("ItemView " + path + ": no Container in scene data; close-ups go under the panel");
  if (!ItemEventDetector) engine::log::Error("ItemView " + path + ": no ItemEventDetector in scene data");
  if (HasFlag(disabledViewsWhenOpen, InterfaceViews::Item))
    engine::log::Error("ItemView " + path + ": disabledViewsWhenOpen includes Item; the close-up keeps itself enabled");
}

InterfaceViews ItemView::DisabledWhileOpen() const {
  // The close-up would disable its own Close and could never be left.
  return static_cast<InterfaceViews>(static_cast<std::int32_t>(disabledViewsWhenOpen) &
                                     ~static_cast<std::int32_t>(InterfaceViews::Item));
}

// The gating entry is held by the GameController and the template by the loader, so neither would
// go away with this component if it were destroyed while open.
void ItemView::OnDestroy() {
  DropDisablingEntry();
  DestroyItem();
}

void ItemView::SetIsEnable(bool enable) {
  if (ItemEventDetector) ItemEventDetector->SetIsEnable(enable);
  _isEnable = enable;
}

void ItemView::Open(const std::string& itemId) {
  if (!_isEnable) return;
  // Opening an already open panel keeps its entry, since the helper returns early when a key is
  // held.
  HoldDisablingEntry();
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  // The same item, shown or still loading, is left as it is, so its load is not started again.
  if (itemId != lookItemId) {
    DestroyItem();
    ShowItem(itemId);
  }
  if (BaseView* view = CurrentView()) view->Backward();
}

void ItemView::Close() {
  if (!PlayerInputEnabled() || !_isEnable) return;
  gameObject().SetActive(false);
  DropDisablingEntry();
  // Clears lookItemId too, so opening the same item later loads it afresh.
  DestroyItem();
  if (BaseView* view = CurrentView()) view->Forward();
}

void ItemView::TapItem() {
  // Until the instance exists there is nothing to tap, although lookItemId is already set during
  // the load.
  if (!PlayerInputEnabled() || !_isEnable || !instantiateObj) return;
  if (onTapItem) onTapItem(lookItemId);
}

void ItemView::ShowItem(const std::string& itemId) {
  lookItemId = itemId;
  if (NameText) {
    const auto data = ItemDataCsv::GetCsv().GetById(itemId);
    NameText->text = data ? data->Name : std::string();
  }
  // Taken after DestroyItem has bumped the tag as well. From 0, opening A loads with tag 2 and
  // switching to B loads with tag 4, so a late A finds 4 instead of 2 and is not placed.
  const std::uint64_t tag = ++loadTag_;
  // The callback may run after this call has returned, so it owns copies of the id and the tag and
  // holds the view by Ref.
  AddressableAssetLoader::LoadAsset<engine::Template>(
      itemId, [view = engine::Ref<ItemView>(this), tag, itemId](const std::shared_ptr<const engine::Template>& closeUp) {
        // A load for an item no longer wanted gives back its own hold at once.
        if (view && view->loadTag_ == tag) view->PlaceItem(*closeUp);
        else AddressableAssetLoader::ReleaseOne(itemId);
      });
}

void ItemView::PlaceItem(const engine::Template& closeUp) {
  // An empty template leaves the panel open without an instance; lookItemId stays set, so
  // DestroyItem still releases the asset.
  if (!closeUp.root) {
    engine::log::Error("ItemView " + gameObject().Path() + ": the close-up of \"" + lookItemId + "\" is empty");
    return;
  }
  engine::GameObject* parent = Container ? Container.get() : &gameObject();
  instantiateObj = world()->Instantiate(*closeUp.root, parent);
}

void ItemView::DestroyItem() {
  // Bumping the tag makes a load still under way stale. The instance is destroyed before its
  // template is released, and lookItemId is cleared last because the release needs it.
  ++loadTag_;
  if (instantiateObj) engine::Destroy(instantiateObj.get());
  instantiateObj = nullptr;
  if (!lookItemId.empty()) AddressableAssetLoader::Release(lookItemId);
  lookItemId.clear();
}

void ItemView::HoldDisablingEntry() {
  // A key of -1 means no entry is held; overwriting a held key would leave its entry impossible to
  // remove.
  if (disabledViewsKey != -1) return;
  GameController* gating = GameController::Instance();
  if (!gating) {
    engine::log::Warning("ItemView " + gameObject().Path() +
                         ": no GameController in the scene; the close-up opens without disabling the interface");
    return;
  }
  disabledViewsKey = gating->AddDisableInterfaceViews(DisabledWhileOpen());
}

void ItemView::DropDisablingEntry() {
  if (disabledViewsKey == -1) return;
  if (GameController* gating = GameController::Instance()) gating->RemoveDisableInterfaceViews(disabledViewsKey);
  // Reset even when the GameController is gone, so that a later Open can take a new entry.
  disabledViewsKey = -1;
}

void RegisterItemViewTypes() {
  engine::RegisterComponent<ItemView>("ItemView", [](auto& t) {
    t.Field("Container", &ItemView::Container);
    t.Field("ItemEventDetector", &ItemView::ItemEventDetector);
    t.Field("NameText", &ItemView::NameText);
    t.Field("disabledViewsWhenOpen", &ItemView::disabledViewsWhenOpen);
    t.Method("Open", &ItemView::Open);
    t.Method("Close", &ItemView::Close);
    t.Method("TapItem", &ItemView::TapItem);
  });
}

}  // namespace game
