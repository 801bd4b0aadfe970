/*
 * Checks how assets are loaded, held and released, against a small content folder written for the
 * purpose. A load through AddressableAssetLoader finishes in a later frame, so the tests request,
 * call Settle and then look at the callbacks, the loader's Handles and the holder counts of the
 * engine's service. The loader's handles and the caches of ResourcesLoader outlive a single test,
 * so the fixture clears the handles and the cache test uses names of its own. One test runs on an
 * engine without the service, where a load fails inside the call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AddressableAssets.h"
#include "engine/core/BackgroundWorker.h"
#include "engine/core/Log.h"
#include "engine/platform/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "game/services/AddressableAssetLoader.h"
#include "game/services/ResourcesLoader.h"
#include "support/StepUntil.h"
#include "support/TempFolder.h"

namespace {

using game::AddressableAssetLoader;
using game::ResourcesLoader;

// Makes the parent folders first, since an ofstream does not create them and would fail without a
// word. An existing file is replaced.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// A content folder of its own: a catalog of two addressable templates (and
// one whose file is missing) and a few resources.
struct LoaderContent {
  LoaderContent() {
    const auto& root = folder.Path();
    // "Gone" is in the catalog but its file is never written, so it fails at a later point than a
    // name the catalog does not know, such as "abc".
    Write(root / "Addressables/catalog.json",
          R"({ "assets": { "RoomA": "Views/RoomA.json", "RoomB": "Views/RoomB.json", "Gone": "Views/Gone.json" } })");
    Write(root / "Resources/Views/RoomA.json", R"({ "name": "RoomA" })");
    Write(root / "Resources/Views/RoomB.json", R"({ "name": "RoomB" })");
    Write(root / "Resources/Prefabs/Items/loader_test_key.json", R"({ "name": "KeyModel" })");
    Write(root / "Resources/Sprites/Items/loader_test_key_icon.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    Write(root / "Resources/Sprites/Characters/loader_test_hero.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
  }
  testing_support::TempFolder folder{false};
};

class AssetLoadersTest : public ::testing::Test {
 protected:
  AssetLoadersTest() {
    engine::log::SetConsoleEnabled(false);
    // The loader lives for the process; handles of an earlier test's engine mean nothing here.
    AddressableAssetLoader::Instance().Handles.clear();
  }
  // The resource root is shared by the whole process. It is put back here because this test's
  // content folder goes away with the fixture, and later tests would look for resources in a
  // folder that no longer exists.
  ~AssetLoadersTest() override { engine::ResourceStore::SetRoot(TEST_CONTENT_DIR "/Resources"); }

  // Loads `name`; the names delivered to onLoad are collected in `loaded`.
  void Load(const std::string& name) {
    // The callback writes to the fixture, so a test has to call Settle before it reads `loaded`.
    AddressableAssetLoader::LoadAsset<engine::Template>(name, [this](const std::shared_ptr<const engine::Template>& t) {
      loaded.push_back(t->root->name);
    });
  }
  // Both halves are needed: Drain waits until the background work is finished, and the frames
  // after it let the engine deliver the results on this thread.
  void Settle() {
    engine::BackgroundWorker::Shared().Drain();
    for (int i = 0; i < 3; ++i) engine.Step(1 / 60.f);
  }
  std::vector<std::string> HeldNames() const {
    std::vector<std::string> names;
    for (const auto& set : AddressableAssetLoader::Instance().Handles) names.push_back(set.AssetName);
    return names;
  }
  // Asks the engine's service and not the loader, so a test can tell a handle really given back
  // from one merely dropped from the loader's list.
  size_t Holders(const std::string& name) const { return assets->HolderCount(name); }

  testing_support::TempFolder data;
  LoaderContent content;
  engine::log::Capture log;
  // Declared after `content` because members are built in order and the engine needs the folder
  // with its catalog to exist; `assets` follows because it is added to this engine. Reordering
  // these members breaks the setup.
  engine::Engine engine{content.folder.Path()};
  engine::AddressableAssets* assets = engine.AddSystem<engine::AddressableAssets>(engine);
  std::vector<std::string> loaded;
};

TEST_F(AssetLoadersTest, SuccessfulLoadsCallBackInALaterFrameThenAreHeldUnderTheirName) {
  Load("RoomA");
  EXPECT_TRUE(loaded.empty()) << "never inside the call";
  Settle();
  EXPECT_EQ(loaded, std::vector<std::string>{"RoomA"});
  EXPECT_EQ(HeldNames(), std::vector<std::string>{"RoomA"});
  EXPECT_EQ(Holders("RoomA"), 1u);
}

TEST_F(AssetLoadersTest, ReleasingANameReleasesEveryLoadOfItAndNothingElse) {
  Load("RoomA");
  Load("RoomA");
  Load("RoomB");
  Settle();
  EXPECT_EQ(Holders("RoomA"), 2u);
  AddressableAssetLoader::Release("RoomA");
  // Releasing a name that was never loaded must do nothing; RoomB, checked below, is still held.
  AddressableAssetLoader::Release("Nothing");
  EXPECT_EQ(HeldNames(), std::vector<std::string>{"RoomB"});
  EXPECT_EQ(Holders("RoomA"), 0u);
  EXPECT_EQ(Holders("RoomB"), 1u);
}

// At the time of the first release there is no finished load to give back, so it has no effect and
// the load still arrives. Code that releases early has to release again after the load, or the
// asset stays held.
TEST_F(AssetLoadersTest, ReleaseBeforeTheLoadCompletesLeavesItHeldUntilTheNextRelease) {
  Load("RoomA");
  AddressableAssetLoader::Release("RoomA");
  Settle();
  EXPECT_EQ(loaded, std::vector<std::string>{"RoomA"});
  EXPECT_EQ(HeldNames(), std::vector<std::string>{"RoomA"});
  AddressableAssetLoader::Release("RoomA");
  EXPECT_TRUE(HeldNames().empty());
}

TEST_F(AssetLoadersTest, FailedLoadLogsItsNameAndNeverCallsBack) {
  Load("abc");
  Load("Gone");
  Settle();
  EXPECT_TRUE(loaded.empty());
  EXPECT_TRUE(HeldNames().empty());
  EXPECT_TRUE(log.Contains("読み込みに失敗しました:abc"));
  EXPECT_TRUE(log.Contains("読み込みに失敗しました:Gone"));
}

TEST_F(AssetLoadersTest, FailedLoadCallsItsFailureCallbackAndASuccessOnlyItsLoad) {
  std::vector<std::string> failed;
  // The failure callback copies `name` because it runs in Settle, after the loop variable is gone;
  // `failed` can be captured by reference since it lives to the end of the test.
  for (const std::string name : {"Gone", "RoomA"})
    AddressableAssetLoader::LoadAsset<engine::Template>(
        name, [&](const std::shared_ptr<const engine::Template>& t) { loaded.push_back(t->root->name); },
        [&failed, name] { failed.push_back(name); });
  Settle();
  EXPECT_EQ(failed, std::vector<std::string>{"Gone"});
  EXPECT_EQ(loaded, std::vector<std::string>{"RoomA"});
  EXPECT_TRUE(log.Contains("読み込みに失敗しました:Gone"));
}

TEST(AssetLoaderWithoutService, ALoadFailsAtOnceWithAnError) {
  engine::log::SetConsoleEnabled(false);
  engine::log::Capture log;
  // An engine with no AddressableAssets system added. No frame is stepped before the check, so the
  // failure callback must have run inside LoadAsset, unlike the failures above.
  engine::Engine bare{TEST_CONTENT_DIR};
  bool failed = false;
  AddressableAssetLoader::LoadAsset<engine::Template>("RoomA", {}, [&] { failed = true; });
  EXPECT_TRUE(failed);
  EXPECT_TRUE(log.Contains("AddressableAssetLoader: the engine has no addressable asset service; \"RoomA\" is not loaded"));
}

TEST_F(AssetLoadersTest, ReleaseOneDropsASingleLoadOfTheName) {
  Load("RoomA");
  Load("RoomA");
  Settle();
  AddressableAssetLoader::ReleaseOne("RoomA");
  EXPECT_EQ(Holders("RoomA"), 1u);
  EXPECT_EQ(HeldNames(), std::vector<std::string>{"RoomA"});
  AddressableAssetLoader::ReleaseOne("RoomA");
  // One release more than there were loads: the count has to stay at 0, and RoomA must not be
  // given back twice.
  AddressableAssetLoader::ReleaseOne("RoomA");
  EXPECT_EQ(Holders("RoomA"), 0u);
}

TEST_F(AssetLoadersTest, ResourceLoadsAreCachedByBareNameIncludingMisses) {
  // Names unique to this test: the caches (and the template library) live for the process.
  engine::Template model = ResourcesLoader::LoadItemPrefabs("loader_test_key");
  ASSERT_TRUE(model);
  EXPECT_EQ(model.root->name, "KeyModel");
  EXPECT_EQ(ResourcesLoader::LoadItemIcon("loader_test_key").path, "Sprites/Items/loader_test_key_icon");
  EXPECT_EQ(ResourcesLoader::LoadOtherSprite("loader_test_key").path, "Sprites/Items/loader_test_key_icon") << "one cache for all pictures";
  EXPECT_EQ(ResourcesLoader::LoadCharacterSprite("loader_test_hero").path, "Sprites/Characters/loader_test_hero");

  EXPECT_TRUE(ResourcesLoader::LoadItemIcon("loader_test_lamp").empty());
  // The file now exists, yet the next call must still come back empty, because the first miss was
  // cached under the bare name. A picture added while the game runs is therefore not picked up
  // once it has been asked for.
  Write(content.folder.Path() / "Resources/Sprites/Items/loader_test_lamp_icon.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
  EXPECT_TRUE(ResourcesLoader::LoadItemIcon("loader_test_lamp").empty()) << "a miss is remembered";
  EXPECT_FALSE(ResourcesLoader::LoadItemPrefabs("loader_test_lamp"));
}

}  // namespace
