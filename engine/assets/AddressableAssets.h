#pragma once
// The addressable asset service: loads assets (object templates, sprites) by
// address from the catalog (engine/assets/AssetCatalog.h), asynchronously.
// The file is read and parsed on the background worker; the completion runs
// on the main thread at the start of a later frame, never inside the call.
//
//   auto handle = assets->LoadAsync<engine::Template>("RoomA_1", [](const engine::AssetResult<engine::Template>& r) {
//     if (r.Succeeded()) engine::Instantiate(*r.asset->root);
//   });
//   ...
//   assets->Release(handle);
//
// Every handle holds its address's asset from the call on; loads of one
// address share one read of the file. Release(handle) drops that hold, and
// the asset is freed when no handle holds it. A missing or broken asset
// completes with Failed and a message naming the address; a failed handle
// holds nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/System.h"

namespace engine {

enum class AssetStatus { Succeeded, Failed };

template <class T>
struct AssetResult {
  AssetStatus status = AssetStatus::Failed;
  std::string address;
  std::shared_ptr<const T> asset;  // on success
  std::string error;               // on failure
  bool Succeeded() const { return status == AssetStatus::Succeeded; }
};

struct AssetHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const AssetHandle&) const = default;
};

class AddressableAssets : public System {
 public:
  // Reads the catalog in the engine's content folder (Addressables/); the
  // files are under its Resources/.
  explicit AddressableAssets(SystemHost& engine);
  ~AddressableAssets() override;
  AddressableAssets(const AddressableAssets&) = delete;
  AddressableAssets& operator=(const AddressableAssets&) = delete;

  // The asset service of the running engine, or nullptr.
  static AddressableAssets* Current();

  template <class T>
  AssetHandle LoadAsync(const std::string& address, std::function<void(const AssetResult<T>&)> completion) {
    return Start(address, typeid(T), [address, completion = std::move(completion)](const std::shared_ptr<const void>& asset,
                                                                                   const std::string& error) {
      AssetResult<T> result;
      result.address = address;
      result.status = asset ? AssetStatus::Succeeded : AssetStatus::Failed;
      result.asset = std::static_pointer_cast<const T>(asset);
      result.error = error;
      if (completion) completion(result);
    });
  }

  // Drops the handle's hold; a handle that has not completed yet never gets
  // its completion. Released or unknown handles do nothing.
  void Release(AssetHandle handle);

  // The asset a completed handle holds, or nullptr.
  template <class T>
  std::shared_ptr<const T> Get(AssetHandle handle) const {
    return std::static_pointer_cast<const T>(Held(handle, typeid(T)));
  }

  // How many handles hold the asset at `address` (of any type).
  size_t HolderCount(const std::string& address) const;
  // Whether the asset at `address` is in memory.
  bool IsLoaded(const std::string& address) const;

  const AssetCatalog& Catalog() const { return catalog_; }

 private:
  using Key = std::pair<std::string, std::type_index>;
  using Completion = std::function<void(const std::shared_ptr<const void>& asset, const std::string& error)>;
  struct Entry {
    std::shared_ptr<const void> asset;
    bool loading = false;
    size_t holders = 0;
  };
  struct Pending {
    Key key;
    Completion completion;
    bool completed = false;
  };
  struct Shared;

  AssetHandle Start(const std::string& address, std::type_index type, Completion completion);
  // Reads the file on the worker; Finish runs on the main thread.
  void BeginLoad(const Key& key);
  // False for a catalog file that a symbolic link leads out of the resources.
  static bool ReadsInside(const std::string& file);
  void Finish(const Key& key, std::shared_ptr<const void> asset, const std::string& error);
  void Complete(std::uint64_t handle, const std::shared_ptr<const void>& asset, const std::string& error);
  void Drop(const Key& key);
  std::shared_ptr<const void> Held(AssetHandle handle, std::type_index type) const;

  AssetCatalog catalog_;
  std::shared_ptr<Shared> shared_;
  std::map<Key, Entry> entries_;
  std::map<std::uint64_t, Pending> handles_;
  std::uint64_t nextHandle_ = 1;
};

}  // namespace engine
