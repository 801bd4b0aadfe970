#pragma once
// Loads assets by name (their address) from the engine's addressable asset
// service and keeps the handle of every successful load under that name
// until the name is released. Views, item close-ups, hint pictures and
// character portraits come through here; each user releases by the name it
// loaded when it destroys what it made.
//
// A failed load writes the information line "読み込みに失敗しました:<name>"
// and calls only the optional failure callback, so that a caller can undo
// what it started (an input blocker, a pending open). Without an asset
// service (an engine built without one) a load fails at once, with an
// error. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AddressableAssets.h"
#include "engine/core/Log.h"

namespace game {

class AddressableAssetLoader {
 public:
  struct HandleSet {
    std::string AssetName;
    engine::AssetHandle Handle;
  };

  static AddressableAssetLoader& Instance();

  // The loads not yet released, in completion order.
  std::vector<HandleSet> Handles;

  // Loads the asset at `assetName` as T (engine::Template, or a sprite
  // type with a registered loader); on the main thread in a later frame the
  // load's handle is kept under the name and then `onLoad` gets the asset,
  // so that `onLoad` may already release it. A failed load calls `onFail`.
  template <class T>
  static void LoadAsset(const std::string& assetName, std::function<void(const std::shared_ptr<const T>&)> onLoad,
                        std::function<void()> onFail = {}) {
    engine::AddressableAssets* service = engine::AddressableAssets::Current();
    if (!service) {
      engine::log::Error("AddressableAssetLoader: the engine has no addressable asset service; \"" + assetName +
                         "\" is not loaded");
      if (onFail) onFail();
      return;
    }
    auto handle = std::make_shared<engine::AssetHandle>();
    *handle = service->LoadAsync<T>(assetName, [assetName, onLoad, onFail, handle](const engine::AssetResult<T>& result) {
      if (!result.Succeeded()) {
        engine::log::Info("読み込みに失敗しました:" + assetName);
        if (onFail) onFail();
        return;
      }
      Instance().AddHandleSet(assetName, *handle);
      if (onLoad) onLoad(result.asset);
    });
  }

  // Releases every held load of that name; a name with none does nothing.
  static void Release(const std::string& assetName);
  // Releases one held load of that name (each load is one hold of the same
  // asset), for users that hold a name more than once; none does nothing.
  static void ReleaseOne(const std::string& assetName);

  void AddHandleSet(const std::string& assetName, engine::AssetHandle handle);

 private:
  static engine::AddressableAssets& Service();
};

}  // namespace game
