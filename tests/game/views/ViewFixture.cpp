/*
 * Writes a small set of views as JSON into a temporary content folder and runs a real engine with
 * a view controller over it. The constructor writes the catalog and templates first, then starts
 * the engine and wires the scene objects by hand. Tests open views by catalog name and step frames
 * until the stack is idle, then ask what is open, alive or still loaded. The asset loader's
 * handles and the resource root outlive each engine, so the handles are cleared at both ends and
 * the root is put back at the end.
 */
#include "ViewFixture.h"

#include <fstream>

#include "engine/core/Registry.h"
#include "engine/platform/ResourceStore.h"
#include "engine/scene/Registration.h"
#include "engine/ui/TransitionEffect.h"
#include "game/scenes/GameManager.h"
#include "game/services/ActiveUtility.h"
#include "game/services/AddressableAssetLoader.h"
#include "game/views/BaseView.h"
#include "game/views/EffectView.h"
#include "support/StepUntil.h"

namespace game_test {
namespace {

// Creates the missing folders first, since opening a stream does not. An existing file is
// replaced.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// Returns a bare "children" member for the caller to place inside an object. `touchAreas` goes
// into the list under EventInterfaces, while `extra` follows that object in the outer list and so
// must begin with a comma. Both may be empty.
std::string Children(const std::string& touchAreas = "", const std::string& extra = "") {
  return R"("children": [ { "name": "Image", "rect": { "size": [1080, 1920] }, "components": [ { "type": "Image" } ] },
                          { "name": "EventInterfaces", "children": [ )" +
         touchAreas + " ] }" + extra + "]";
}

// The close-up touch area's class belongs to the touch-area code; a scene of
// these tests only needs its type name and Key, so a stand-in is registered
// when that class is not there.
struct CloseUpTouchArea : engine::Component {
  std::string Key;
};

// The registry is shared by the whole process, so from the second fixture on the type is found and
// not registered again.
void RegisterCloseUpTouchArea() {
  if (engine::Registry::Instance().Find("EventObjectViewTransition")) return;
  engine::RegisterComponent<CloseUpTouchArea>("EventObjectViewTransition",
                                              [](auto& t) { t.Field("Key", &CloseUpTouchArea::Key); });
}

}  // namespace

// Names go into the JSON unescaped, and `name` is also the root of the paths to Image and
// EventInterfaces, so it must equal the object's name. An empty neighbour is written as an empty
// string: RoomA has no right neighbour and shows no right button.
std::string RoomTemplate(const std::string& name, const std::string& left, const std::string& right,
                         const std::string& back, const std::string& closeUpKey) {
  const std::string closeUp =
      closeUpKey.empty() ? ""
                         : R"({ "name": "Door", "components": [ { "type": "EventObjectViewTransition", "Key": ")" +
                               closeUpKey + R"(" } ] })";
  return R"({ "name": ")" + name + R"(", "components": [ { "type": "DefaultView", "ViewType": "Default",
       "ControlButtons": ["Back"], "LeftViewName": ")" + left + R"(", "RightViewName": ")" + right +
         R"(", "BackViewName": ")" + back + R"(", "_eventInterfaces": ")" + name + R"(/EventInterfaces",
       "Image": ")" + name + R"(/Image" } ], )" + Children(closeUp) + " }";
}

// Both clips scale from 0.8 to 1 and differ in name and in the SquareView method called at the
// end. `objectName` must be the root object of the template, as the events look for their target
// by it. Without events the clips still play, but nothing reports their end.
std::string CloseUpStates(const std::string& objectName, float length, bool withEvents) {
  auto state = [&](const std::string& name, const std::string& method) {
    // The event sits at the very end of the clip: a length of 0.2 writes 0.200000 for both the
    // event time and the length.
    const std::string events =
        withEvents ? R"(, "events": [ { "time": )" + std::to_string(length) + R"(, "calls": [ { "target": ")" +
                         objectName + R"(", "component": "SquareView", "method": ")" + method + R"(" } ] } ])"
                   : "";
    return R"({ "name": ")" + name + R"(", "length": )" + std::to_string(length) +
           R"(, "tracks": [ { "property": "scale", "keys": [[0, [0.8, 0.8]], [)" + std::to_string(length) +
           R"(, [1, 1]]] } ])" + events + " }";
  };
  return "[" + state("SquareViewOpenAnimation", "OnOpenAnimationFinish") + ", " +
         state("SquareViewCloseAnimation", "OnCloseAnimationFinish") + "]";
}

// Empty `states` leave out the Animator component altogether, which differs from an animator whose
// clips have no events.
std::string CloseUpTemplate(const std::string& objectName, const std::string& states) {
  const std::string animator = states.empty() ? "" : R"(, { "type": "Animator", "states": )" + states + " }";
  return R"({ "name": ")" + objectName + R"(", "components": [ { "type": "SquareView", "ViewType": "Square",
       "ControlButtons": "Back", "_eventInterfaces": ")" + objectName + R"(/EventInterfaces", "Image": ")" +
         objectName + R"(/Image", "BackPanel": ")" + objectName + R"(/BackPanel", "BackPanelColor": "#000000B0" } )" +
         animator + " ], " +
         Children("", R"(, { "name": "BackPanel", "components": [ { "type": "Image" } ] })") + " }";
}

ViewWorld::ViewWorld() {
  engine::log::SetConsoleEnabled(false);
  RegisterCloseUpTouchArea();
  game::AddressableAssetLoader::Instance().Handles.clear();
  const auto& root = content.Path();
  // "Gone" is listed here but gets no file, so that opening it fails at the load. A template needs
  // its name in this list to be opened by that name.
  Write(root / "Addressables/catalog.json", R"({ "assets": {
      "RoomA": "Views/RoomA.json", "RoomB": "Views/RoomB.json", "RoomC": "Views/RoomC.json",
      "Close1": "Views/Close1.json", "Close2": "Views/Close2.json",
      "NoEndEvent": "Views/NoEndEvent.json", "NoAnimator": "Views/NoAnimator.json",
      "Broken": "Views/Broken.json", "Gone": "Views/Gone.json", "NotAView": "Views/NotAView.json" } })");
  // The rooms lead to one another: from RoomA left is RoomB and back is RoomC, from RoomB left is
  // RoomC and right is RoomA. RoomA alone has a door, to Close1.
  WriteTemplate("RoomA", RoomTemplate("RoomA", "RoomB", "", "RoomC", "Close1"));
  WriteTemplate("RoomB", RoomTemplate("RoomB", "RoomC", "RoomA", ""));
  WriteTemplate("RoomC", RoomTemplate("RoomC", "RoomA", "RoomB", ""));
  // The object name differs from the catalog name on purpose of the lookup: paths and event
  // targets use "CloseUpOne", opening uses "Close1".
  WriteTemplate("Close1", CloseUpTemplate("CloseUpOne", CloseUpStates("CloseUpOne", 0.2f, true)));
  WriteTemplate("Close2", CloseUpTemplate("CloseUpTwo", CloseUpStates("CloseUpTwo", 0.2f, true)));
  WriteTemplate("NoEndEvent", CloseUpTemplate("NoEndEvent", CloseUpStates("NoEndEvent", 0.2f, false)));
  WriteTemplate("NoAnimator", CloseUpTemplate("NoAnimator", ""));
  // Two templates that load as files but give no view: one names an unknown component type, the
  // other has no components.
  WriteTemplate("Broken", R"({ "name": "Broken", "components": [ { "type": "NoSuchComponent" } ] })");
  WriteTemplate("NotAView", R"({ "name": "NotAView" })");

  engine.emplace(root);
  assets = engine->AddSystem<engine::AddressableAssets>(*engine);
  engine::World& world = engine->world();
  world.CreateObject("GameManager")->AddComponent<game::GameManager>();
  world.CreateObject("ActiveUtility")->AddComponent<game::ActiveUtility>();
  engine::GameObject* effect = world.CreateObject("EffectLayer");
  effect->AddComponent<engine::TransitionEffect>();
  auto* effectView = effect->AddComponent<game::EffectView>();
  engine::GameObject* controller = world.CreateObject("ViewController");
  container = world.CreateObject("Views", controller);
  views = controller->AddComponent<game::ViewController>();
  // The controller's references are set before the first step, as no scene file fills them in
  // here.
  views->ViewContainer = container;
  views->EffectView = effectView;
  Step();
}

// The engine goes first, while the content folder still exists, and the handles are cleared after
// it so that none of this engine's reach the next test.
ViewWorld::~ViewWorld() {
  engine.reset();
  game::AddressableAssetLoader::Instance().Handles.clear();
  engine::ResourceStore::SetRoot(TEST_CONTENT_DIR "/Resources");
}

void ViewWorld::WriteTemplate(const std::string& name, const std::string& json) {
  Write(content.Path() / ("Resources/Views/" + name + ".json"), json);
}

// Steps are a fixed 1/60 s, so a close-up clip of 0.2 s lasts about twelve frames.
void ViewWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine->Step(1 / 60.f);
}

std::optional<int> ViewWorld::StepUntil(const std::function<bool()>& done, int limit) {
  return testing_support::StepUntil(*engine, done, limit);
}

bool ViewWorld::Logged(const std::string& part) const { return log.Mentions(part); }

bool ViewWorld::InputEnabled() const { return game::GameManager::Instance()->EnablePlayerInput(); }

// Idle means that no view is opening, none is queued and input is allowed again. On a timeout the
// assertion leaves only this function: the test is marked failed but its body runs on.
void ViewWorld::Settle() {
  ASSERT_TRUE(StepUntil([this] { return !views->IsOpening() && views->QueuedOpenCount() == 0 && InputEnabled(); }))
      << "the view stack did not settle";
  Step();  // destruction at the end of the frame
}

void ViewWorld::OpenAndSettle(const std::string& name, game::ViewTransitionType type) {
  views->OpenView(name, type);
  Settle();
}

// Keeps the order of the stack, and shows an entry whose view no longer exists as "(dead)" instead
// of reading through it.
std::vector<std::string> ViewWorld::OpenNames() const {
  std::vector<std::string> names;
  for (const auto& view : views->OpenViews) names.push_back(view ? view->ViewName : "(dead)");
  return names;
}

std::string ViewWorld::CurrentName() const { return views->CurrentView ? views->CurrentView->ViewName : ""; }

// Counts the objects in the container, not the stack, so a view that was closed but not yet
// destroyed still counts.
int ViewWorld::LiveViews(const std::string& name) const {
  int count = 0;
  for (const auto& child : container->children())
    if (auto* view = child->GetComponent<game::BaseView>(); view && view->ViewName == name) ++count;
  return count;
}

// With several copies of a view the first in child order is returned, and null when there is none.
game::BaseView* ViewWorld::ViewNamed(const std::string& name) const {
  for (const auto& child : container->children())
    if (auto* view = child->GetComponent<game::BaseView>(); view && view->ViewName == name) return view;
  return nullptr;
}

// Each handle set counts by itself, so two loads of one asset that are both unreleased give 2.
int ViewWorld::HeldLoads(const std::string& name) const {
  int count = 0;
  for (const auto& set : game::AddressableAssetLoader::Instance().Handles)
    if (set.AssetName == name) ++count;
  return count;
}

}  // namespace game_test
