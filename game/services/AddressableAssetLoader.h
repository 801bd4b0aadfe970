#pragma once
// Loads assets by name (their address) from the engine's addressable asset
// service and keeps the handle of every successful load under that name
// until the name is released. Views, item close-ups, hint pictures and
// character portraits come through here; each user releases by the name it
// loaded when it destroys what it made.
//
// A failed load writes the information line "読み込みに失敗しました:<name>"
// and never calls back. Main thread only.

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
  // type with a registered loader); `onLoad` gets it on the main thread in
  // a later frame, and then the load's handle is kept under the name.
  template <class T>
  static void LoadAsset(const std::string& assetName, std::function<void(const std::shared_ptr<const T>&)> onLoad) {
    auto handle = std::make_shared<engine::AssetHandle>();
    *handle = Service().LoadAsync<T>(assetName, [assetName, onLoad, handle](const engine::AssetResult<T>& result) {
      if (!result.Succeeded()) {
        engine::log::Info("読み込みに失敗しました:" + assetName);
        return;
      }
      if (onLoad) onLoad(result.asset);
      Instance().AddHandleSet(assetName, *handle);
    });
  }

  // Releases every held load of that name; a name with none does nothing.
  static void Release(const std::string& assetName);

  void AddHandleSet(const std::string& assetName, engine::AssetHandle handle);

 private:
  static engine::AddressableAssets& Service();
};

}  // namespace game
