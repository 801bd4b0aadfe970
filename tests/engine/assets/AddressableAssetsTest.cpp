/*
 * Checks the asset service through a real engine: when loads complete, how handles share and free
 * an asset, and how failures are reported. Most tests start a load into an Outcome, step the
 * engine until its callback has run, and then look at the recorded result and the service's holder
 * count. The catalog and lifetime tests build their own engine, since they need a special content
 * folder or must end the engine early.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AddressableAssets.h"
#include "engine/assets/AssetLoaders.h"
#include "engine/core/BackgroundWorker.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "support/StepUntil.h"
#include "support/TempFolder.h"

namespace {

using engine::AddressableAssets;
using engine::AssetHandle;
using engine::AssetResult;
using engine::Template;

// A second asset type, read through the same loader hook that other modules use.
struct Note {
  std::string text;
};

// Registration happens while the program's static objects are initialised, so the loader is in
// place before any test runs. The bool exists only to give the call a place at namespace scope.
const bool registered = engine::AssetLoaders::Register<Note>("note", {".txt"}, [](const std::string& bytes, const std::string&) {
  return Note{bytes};
});

const std::string kFixtures = std::string(TEST_FIXTURE_DIR) + "/assets";

// Records what a load's callback received, how often it ran and in which frame. The callback
// captures this object's address, so an Outcome must stay in place for as long as its load can
// still complete.
template <class T>
struct Outcome {
  std::optional<AssetResult<T>> result;
  int calls = 0;
  std::uint64_t frame = 0;
  auto Callback() {
    return [this](const AssetResult<T>& r) {
      result = r;
      ++calls;
      frame = engine::Time::frameCount();
    };
  }
};

class AddressableAssetsTest : public ::testing::Test {
 protected:
  // Steps until the callback has run at least once; false means it did not come within StepUntil's
  // limit. Tests assert on it before they read result, which is empty until then.
  template <class T>
  bool Await(const Outcome<T>& outcome) {
    return testing_support::StepUntil(engine, [&] { return outcome.calls > 0; }).has_value();
  }
  // Lets every queued load finish and its posted work run.
  void Settle() {
    // Draining first puts the worker's results in the queue, so the single step after it is enough
    // to deliver them.
    engine::BackgroundWorker::Shared().Drain();
    engine.Step(1 / 60.f);
  }
  testing_support::TempFolder data;
  engine::Engine engine{kFixtures};
  AddressableAssets* assets = engine.AddSystem<AddressableAssets>(engine);
};

TEST_F(AddressableAssetsTest, CompletesOnTheMainThreadInALaterFrameNeverInsideTheCall) {
  Outcome<Template> first;
  assets->LoadAsync<Template>("Box", first.Callback());
  EXPECT_EQ(first.calls, 0);
  Settle();  // even when the file is read at once, the completion waits for a frame
  ASSERT_TRUE(Await(first));
  ASSERT_TRUE(first.result->Succeeded());
  EXPECT_EQ(first.result->address, "Box");
  EXPECT_EQ(first.result->asset->root->name, "Box");
  EXPECT_FLOAT_EQ(first.result->asset->root->GetComponent<engine::CanvasGroup>()->alpha, 0.5f);

  // A cached asset could be delivered at once, but callers rely on one order of events: the call
  // returns first and the callback comes in a later frame. The frame comparison below and the zero
  // call count hold that rule.
  Outcome<Template> again;  // already in memory
  assets->LoadAsync<Template>("Box", again.Callback());
  EXPECT_EQ(again.calls, 0);
  ASSERT_TRUE(Await(again));
  EXPECT_EQ(again.result->asset, first.result->asset) << "one copy per address";
  EXPECT_GT(again.frame, first.frame);
  EXPECT_EQ(first.calls, 1);

  // Instantiating shows that the shared template is complete with its children, not just its root.
  auto* box = engine::Instantiate(*again.result->asset->root);
  EXPECT_NE(box->Find("Lid"), nullptr);
}

TEST_F(AddressableAssetsTest, AssetIsFreedWhenItsLastHandleIsReleased) {
  std::weak_ptr<const Template> loaded;
  Outcome<Template> a, b;
  AssetHandle first = assets->LoadAsync<Template>("Box", a.Callback());
  AssetHandle second = assets->LoadAsync<Template>("Box", b.Callback());
  // Two loads of one address give two separate handles on one asset, so the holder count is 2 and
  // each handle has to be released by itself.
  EXPECT_NE(first, second);
  EXPECT_EQ(assets->HolderCount("Box"), 2u);
  ASSERT_TRUE(Await(a) && Await(b));
  loaded = a.result->asset;
  // The results hold shared pointers to the template. They are dropped here so that the service is
  // its only owner, otherwise the weak pointer could not expire at the end.
  a.result.reset();
  b.result.reset();
  EXPECT_EQ(assets->Get<Template>(first), loaded.lock());
  EXPECT_EQ(assets->Get<Note>(first), nullptr) << "asked as another type";

  assets->Release(first);
  // If a repeated release were counted, the holder count would fall to 0 here and take the asset
  // away from the second handle.
  assets->Release(first);  // twice does nothing more
  EXPECT_TRUE(assets->IsLoaded("Box"));
  EXPECT_FALSE(loaded.expired());
  EXPECT_EQ(assets->Get<Template>(first), nullptr);
  assets->Release(second);
  EXPECT_FALSE(assets->IsLoaded("Box"));
  EXPECT_EQ(assets->HolderCount("Box"), 0u);
  EXPECT_TRUE(loaded.expired()) << "no one holds the template any more";
}

TEST_F(AddressableAssetsTest, HandleReleasedBeforeItCompletesNeverCompletesAndHoldsNothing) {
  Outcome<Template> released, kept;
  AssetHandle handle = assets->LoadAsync<Template>("Box", released.Callback());
  assets->Release(handle);
  // Two rounds give a wrongly kept callback a chance to arrive before its absence is checked.
  Settle();
  Settle();
  EXPECT_EQ(released.calls, 0);
  EXPECT_FALSE(assets->IsLoaded("Box"));

  // Now one of two waiting handles is released. The load itself must go on for the other one,
  // which completes alone and leaves a holder count of 1.
  AssetHandle h1 = assets->LoadAsync<Template>("Box", released.Callback());
  assets->LoadAsync<Template>("Box", kept.Callback());
  assets->Release(h1);
  ASSERT_TRUE(Await(kept));
  EXPECT_EQ(released.calls, 0);
  EXPECT_TRUE(assets->IsLoaded("Box"));
  EXPECT_EQ(assets->HolderCount("Box"), 1u);
}

TEST_F(AddressableAssetsTest, MissingOrBrokenAssetFailsWithAMessageNamingTheAddress) {
  struct Case {
    const char* address;
    const char* message;
  };
  // In order: an address without a catalog entry, an entry whose file is absent, malformed JSON, a
  // field the component does not know, and a file of another kind than the type asked for.
  const Case cases[] = {
      {"Nowhere", "asset \"Nowhere\": not in the asset catalog"},
      {"Gone", "asset \"Gone\": Templates/Gone.json: file not found"},
      {"Broken", "asset \"Broken\": Templates/Broken.json: not valid JSON"},
      {"BadField", "asset \"BadField\": Templates/BadField.json: Bad: CanvasGroup.opacity: unknown field"},
      {"Note", "asset \"Note\": Notes/note.txt is not a template (.json)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    Outcome<Template> outcome;
    AssetHandle handle = assets->LoadAsync<Template>(c.address, outcome.Callback());
    EXPECT_EQ(outcome.calls, 0);
    ASSERT_TRUE(Await(outcome));
    EXPECT_EQ(outcome.result->status, engine::AssetStatus::Failed);
    EXPECT_EQ(outcome.result->asset, nullptr);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Text after the expected part, such as a parser's details, is allowed.
    EXPECT_EQ(outcome.result->error.rfind(c.message, 0), 0u) << outcome.result->error;
    EXPECT_EQ(assets->HolderCount(c.address), 0u) << "a failed handle holds nothing";
    // Releasing a handle whose load has failed must be harmless, so callers need not tell the two
    // cases apart.
    assets->Release(handle);
  }
}

TEST_F(AddressableAssetsTest, OtherAssetTypesLoadThroughTheirRegisteredLoader) {
  Outcome<Note> note;
  assets->LoadAsync<Note>("Note", note.Callback());
  ASSERT_TRUE(Await(note));
  ASSERT_TRUE(note.result->Succeeded()) << note.result->error;
  EXPECT_EQ(note.result->asset->text, "hello");

  // A type without a loader compiles like any other. The mistake shows up at run time as a failed
  // result through the callback.
  struct Unregistered {};
  Outcome<Unregistered> unknown;
  assets->LoadAsync<Unregistered>("Note", unknown.Callback());
  ASSERT_TRUE(Await(unknown));
  EXPECT_EQ(unknown.result->error, "asset \"Note\": no loader is registered for the asked asset type");
}

TEST(AssetCatalogTest, BrokenCatalogIsLoggedAndNamedInFailures) {
  struct Case {
    const char* catalog;
    const char* problem;
  };
  // In order: a value that is not a string, a path that climbs out of the resources, a missing
  // "assets" level, and JSON that breaks off.
  const Case cases[] = {
      {R"({"assets": {"Room": 3}})", "\"Room\": expected a file path string"},
      {R"({"assets": {"Room": "../Scenes/Main.json"}})", "\"Room\": \"../Scenes/Main.json\" is not a path inside the resources"},
      {R"({"Room": "Views/Room.json"})", "expected {\"assets\""},
      {R"({"assets": )", "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.catalog);
    testing_support::TempFolder content;
    std::filesystem::create_directories(content.Path() / "Addressables");
    std::ofstream(content.Path() / "Addressables" / "catalog.json") << c.catalog;
    // The capture has to exist before the service is added, because the catalog's error is logged
    // by then and not at the first load.
    engine::log::Capture log;
    engine::Engine engine{content.Path()};
    auto* assets = engine.AddSystem<AddressableAssets>(engine);
    auto errors = log.Messages(engine::log::Level::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("catalog.json: "), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.problem), std::string::npos) << errors[0];

    // The catalog's problem is repeated in the load's own error, so a failed load points to its
    // real cause.
    Outcome<Template> outcome;
    assets->LoadAsync<Template>("Room", outcome.Callback());
    ASSERT_TRUE(testing_support::StepUntil(engine, [&] { return outcome.calls > 0; }));
    EXPECT_NE(outcome.result->error.find(c.problem), std::string::npos) << outcome.result->error;
  }
}

TEST(AssetCatalogTest, AFileLinkedFromOutsideTheResourcesIsRefused) {
  testing_support::TempFolder outside{false};
  std::ofstream(outside.Path() / "secret.txt") << "not content";
  testing_support::TempFolder content;
  std::filesystem::create_directories(content.Path() / "Addressables");
  std::filesystem::create_directories(content.Path() / "Resources" / "Notes");
  std::ofstream(content.Path() / "Addressables" / "catalog.json") << R"({"assets": {"Leak": "Notes/leak.txt"}})";
  // The catalog path has no ".." in it and looks harmless as text. Only following the link shows
  // that the file lies elsewhere.
  std::filesystem::create_symlink(outside.Path() / "secret.txt", content.Path() / "Resources" / "Notes" / "leak.txt");
  engine::Engine engine{content.Path()};
  auto* assets = engine.AddSystem<AddressableAssets>(engine);
  Outcome<Note> outcome;
  assets->LoadAsync<Note>("Leak", outcome.Callback());
  ASSERT_TRUE(testing_support::StepUntil(engine, [&] { return outcome.calls > 0; }));
  EXPECT_EQ(outcome.result->asset, nullptr);
  EXPECT_EQ(outcome.result->error, "asset \"Leak\": Notes/leak.txt leads outside the resources (a symbolic link)");
}

TEST(AddressableAssetsLifetimeTest, EngineMayEndWhileALoadIsUnderWay) {
  bool called = false;
  {
    testing_support::TempFolder data;
    engine::Engine engine{kFixtures};
    auto* assets = engine.AddSystem<AddressableAssets>(engine);
    // No frame is stepped after this call, so the engine is destroyed with the completion still
    // undelivered.
    assets->LoadAsync<Template>("Box", [&](const AssetResult<Template>&) { called = true; });
  }
  // The worker is shared and outlives the engine. Draining it lets the orphaned job finish, and
  // called is declared outside the scope so that a late callback would still be caught by the
  // check.
  engine::BackgroundWorker::Shared().Drain();
  EXPECT_FALSE(called);
}

}  // namespace
