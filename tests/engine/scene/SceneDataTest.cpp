/*
 * Loads small scenes from JSON text and from files, and checks the objects that come out, the
 * error texts, the copying of templates and the timing of scene changes. A Probe component,
 * registered by name before the tests run, receives the field values and logs the calls that
 * signals make on it. Parsed scenes and templates stay outside the world until they are
 * instantiated, while loads through engine.scenes() take effect in engine.Step. Tests of scene
 * changes therefore step the engine before they look at the world.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/PersistentCall.h"
#include "engine/scene/SceneData.h"
#include "engine/scene/Template.h"
#include "support/StepUntil.h"
#include "support/TempFolder.h"

namespace {

using engine::GameObject;
using engine::SceneData;
using engine::SceneDataError;

// Values are named in scene text by the strings given to RegisterEnum below, not by their numbers.
enum class Mood { Calm = 0, Tense = 1 };
// Each named value is a separate bit, so that a list of names can be combined into one number.
enum class Parts : int { None = 0, Nav = 1, Items = 2, Menu = 4 };

// A plain record rather than a component. It is used as a list element, which puts a reference one
// level deeper than the component's own fields, where both loading and copying have to reach it.
struct Condition {
  std::string EventCondition;
  bool IsActive = false;
  engine::Ref<GameObject> Target;
};

// A component with one field of every kind scene data supports.
class Probe : public engine::Component {
 public:
  int Count = 0;
  float Speed = 0;
  std::string Label;
  bool Flag = false;
  engine::Color Tint;
  engine::Vec2 Offset;
  Mood mood = Mood::Calm;
  Parts parts = Parts::None;
  std::vector<int> Values;
  std::vector<Condition> Conditions;
  engine::Ref<GameObject> Other;
  engine::Ref<Probe> Peer;
  engine::Signal<> onPoke;
  // Named in scene text by a resource path such as Prefabs/Pair. A path that cannot be found fails
  // the load of the scene that holds it.
  engine::Template Spawn;

  // Log of the calls made through signals, in order. It is not registered as a field, so scene
  // text cannot set it.
  std::vector<std::string> received;
  void Poke() { received.push_back("poke"); }
  void Say(std::string s) { received.push_back(s); }
  void Take(int v) { received.push_back(std::to_string(v)); }
  // Stays null until Point is called, which lets a test tell whether a call reached this probe or
  // another copy of it.
  GameObject* pointed = nullptr;
  void Point(GameObject* o) { pointed = o; }
};

// Runs as an initializer of a namespace constant, so the names are known before a test parses a
// scene. The bool exists only to give the lambda a place to run.
const bool registered = [] {
  engine::RegisterEnum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Tense", Mood::Tense}});
  // The last argument makes this a set of flags: scene text gives a list of names and their bits
  // are joined. None is not registered as a name.
  engine::RegisterEnum<Parts>("Parts", {{"Nav", Parts::Nav}, {"Items", Parts::Items}, {"Menu", Parts::Menu}}, true);
  // The record has to be known by its fields because Probe's Conditions list is read element by
  // element through them.
  engine::RegisterRecord<Condition>("Condition", [](auto& t) {
    t.Field("EventCondition", &Condition::EventCondition);
    t.Field("IsActive", &Condition::IsActive);
    t.Field("Target", &Condition::Target);
  });
  // The strings are what scene text uses, and they may differ from the member names: "Mood" fills
  // mood and "Parts" fills parts. A key that is not registered here is an error when a scene is
  // loaded.
  engine::RegisterComponent<Probe>("Probe", [](engine::ComponentType<Probe>& t) {
    t.Field("Count", &Probe::Count);
    t.Field("Speed", &Probe::Speed);
    t.Field("Label", &Probe::Label);
    t.Field("Flag", &Probe::Flag);
    t.Field("Tint", &Probe::Tint);
    t.Field("Offset", &Probe::Offset);
    t.Field("Mood", &Probe::mood);
    t.Field("Parts", &Probe::parts);
    t.Field("Values", &Probe::Values);
    t.Field("Conditions", &Probe::Conditions);
    t.Field("Other", &Probe::Other);
    t.Field("Peer", &Probe::Peer);
    t.Field("onPoke", &Probe::onPoke);
    t.Field("Spawn", &Probe::Spawn);
    // Only methods registered here can be named by a persistent call. Between them they cover no
    // argument, a string, a number and an object.
    t.Method("Poke", &Probe::Poke);
    t.Method("Say", &Probe::Say);
    t.Method("Take", &Probe::Take);
    t.Method("Point", &Probe::Point);
  });
  return true;
}();

class SceneDataTest : public ::testing::Test {
 protected:
  // Declared before the engine, so it is created first and destroyed last, and it outlives the
  // engine in each test.
  testing_support::TempFolder data;
  engine::Engine engine{TEST_FIXTURE_DIR "/scenes"};
};

// The room refers to Room/Lamp in front of the child that defines it, so a reference cannot depend
// on the order in which objects appear. The lamp is also inactive, and references and calls must
// still reach it.
const char* kRoom = R"({ "objects": [
  { "name": "Room", "layer": 3, "rect": { "stretch": true },
    "components": [ { "type": "Probe", "Count": 7, "Speed": 0.5, "Label": "鍵", "Flag": true,
                      "Tint": "#ff000080", "Offset": [1, 2], "Mood": "Tense", "Parts": ["Nav", "Menu"],
                      "Values": [1, 2, 3],
                      "Conditions": [ { "EventCondition": "e1 !e2", "IsActive": true, "Target": "Room/Lamp" } ],
                      "Other": "Room/Lamp", "Peer": "Room/Lamp",
                      "onPoke": [ { "target": "Room/Lamp", "component": "Probe", "method": "Say", "arg": "hi" },
                                  { "target": "Room/Lamp", "component": "Probe", "method": "Poke" } ] } ],
    "children": [ { "name": "Lamp", "active": false, "components": [ { "type": "Probe" } ] } ] } ] })";

TEST_F(SceneDataTest, ReadsEveryFieldKindAndResolvesReferences) {
  // The result owns its root objects and none of them is in the engine's world, so the pointers
  // taken below are valid only as long as scene lives.
  auto scene = SceneData::ParseScene(nlohmann::json::parse(kRoom), "Room.json");
  ASSERT_EQ(scene.roots.size(), 1u);
  GameObject& room = *scene.roots[0];
  GameObject* lamp = room.Find("Lamp");
  auto* p = room.GetComponent<Probe>();
  ASSERT_TRUE(p && lamp);
  EXPECT_EQ(room.layer, 3);
  EXPECT_EQ(room.rect.anchorMax, (engine::Vec2{1, 1}));
  EXPECT_FALSE(lamp->activeSelf());
  EXPECT_EQ(p->Count, 7);
  EXPECT_FLOAT_EQ(p->Speed, 0.5f);
  EXPECT_EQ(p->Label, "鍵");
  EXPECT_TRUE(p->Flag);
  // The last two hex digits of #ff000080 are the opacity: 0x80 is 128, and 128 / 255 is about
  // 0.502.
  EXPECT_NEAR(p->Tint.a, 128 / 255.f, 1e-6);
  EXPECT_EQ(p->Offset, (engine::Vec2{1, 2}));
  EXPECT_EQ(p->mood, Mood::Tense);
  // Nav is 1 and Menu is 4, so the list ["Nav", "Menu"] gives 5.
  EXPECT_EQ(static_cast<int>(p->parts), 5);
  EXPECT_EQ(p->Values, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(p->Conditions.size(), 1u);
  EXPECT_EQ(p->Conditions[0].EventCondition, "e1 !e2");
  EXPECT_EQ(p->Conditions[0].Target.get(), lamp);
  EXPECT_EQ(p->Other.get(), lamp);
  // Peer is a reference to a component, yet the text gives only an object path. The component is
  // picked by the type of the field, here the lamp's Probe.
  EXPECT_EQ(p->Peer.get(), lamp->GetComponent<Probe>());

  ASSERT_EQ(p->onPoke.persistent.calls.size(), 2u);
  // The method name has already been turned into the registry's operation by the load, which is
  // why a misspelt method fails there and not at the first Invoke.
  EXPECT_EQ(p->onPoke.persistent.calls[0].operation, engine::Registry::Instance().Find<Probe>()->FindMethod("Say"));
  p->onPoke.Invoke();
  // Calls run in the order of the list, so "hi" from Say comes before "poke".
  EXPECT_EQ(lamp->GetComponent<Probe>()->received, (std::vector<std::string>{"hi", "poke"}));
}

// Messages are compared whole. They run from the outside in: file, object path, component and
// field, then the reason. List elements carry their index, as in Conditions[0].IsActive. Where an
// object has no usable name, the parent's path and the child's index stand in for it.
TEST_F(SceneDataTest, ErrorsNameFileObjectPathAndField) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"objects":[{"name":"A","children":[{"name":"B","components":[{"type":"Nope"}]}]}]})",
       "Bad.json: A/B: components: unknown component type \"Nope\""},
      {R"({"objects":[{"name":"A","components":[{"type":"Probe","Cuont":1}]}]})", "Bad.json: A: Probe.Cuont: unknown field"},
      {R"({"objects":[{"name":"A","components":[{"type":"Probe","Count":"x"}]}]})",
       "Bad.json: A: Probe.Count: expected an integer, got a string"},
      {R"({"objects":[{"name":"A","components":[{"type":"Probe","Other":"A/Gone"}]}]})",
       "Bad.json: A: Probe.Other: no object at path \"A/Gone\" in this file"},
      {R"({"objects":[{"name":"A","components":[{"type":"Probe","Mood":"Angry"}]}]})",
       "Bad.json: A: Probe.Mood: \"Angry\" is not a value of Mood"},
      {R"({"objects":[{"name":"A","components":[{"type":"Probe","Conditions":[{"IsActive":1}]}]}]})",
       "Bad.json: A: Probe.Conditions[0].IsActive: expected true or false, got a number"},
      {R"({"objects":[{"name":"A","components":[{"type":"Probe","onPoke":[{"target":"A","component":"Probe","method":"Fly"}]}]}]})",
       "Bad.json: A: Probe.onPoke[0]: Probe has no operation \"Fly\""},
      {R"({"objects":[{"name":"A","components":[{"type":"Probe","Spawn":"Prefabs/Missing"}]}]})",
       "Bad.json: A: Probe.Spawn: template not loaded: Prefabs/Missing: template not found in the resources"},
      {R"({"objects":[{"name":"A","children":[{"name":5}]}]})", "Bad.json: A: name: expected a string, got a number"},
      {R"({"objects":[{"name":"A","children":[{"name":"B"},5]}]})", "Bad.json: A: children[1]: expected an object {...}"},
      {R"({"objects":[{"name":"A"},[]]})", "Bad.json: objects[1]: expected an object {...}"},
  };
  for (const Case& c : cases) {
    try {
      SceneData::ParseScene(nlohmann::json::parse(c.json), "Bad.json");
      // Reached only if the load did not throw. Without it, a case that wrongly loads would pass
      // unnoticed.
      ADD_FAILURE() << "loaded: " << c.json;
    } catch (const SceneDataError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

// {"objects": [ {"name": "n", "children": [ ... ]} ]} with `levels` objects, one in the other.
std::string NestedScene(int levels) {
  // Every level opens one object and one array, so the JSON is nested twice as deep as the scene,
  // plus two for the outer object and its list.
  std::string text = R"({"objects": [)";
  for (int i = 0; i < levels; ++i) text += R"({"name": "n", "children": [)";
  for (int i = 0; i < levels; ++i) text += "]}";
  return text + "]}";
}

TEST_F(SceneDataTest, NestingIsLimitedWithAnErrorNamingTheFile) {
  const int limit = SceneData::kMaxObjectDepth;
  auto deepest = SceneData::ParseScene(nlohmann::json::parse(NestedScene(limit)), "Deep.json");
  GameObject* object = deepest.roots[0].get();
  // The root is level 1, so limit - 1 steps down lead to the deepest object.
  for (int level = 1; level < limit; ++level) object = object->child(0);
  // The path has one "n" for each level and a slash between neighbours: limit + (limit - 1)
  // characters, which is 199 for a limit of 100.
  EXPECT_EQ(object->Path().size(), 2u * limit - 1) << "the deepest object is there, named by its full path";
  try {
    // One level more than the limit, so this and the load above pin the boundary from both sides.
    SceneData::ParseScene(nlohmann::json::parse(NestedScene(limit + 1)), "Deep.json");
    ADD_FAILURE() << "loaded";
  } catch (const SceneDataError& e) {
    const std::string message = e.what();
    // rfind with position 0 can match only at the start, so this tests for a prefix. The full path
    // is too long to spell out.
    EXPECT_EQ(message.rfind("Deep.json: n/n/", 0), 0u) << message;
    EXPECT_NE(message.find("objects nested deeper than 100 levels"), std::string::npos) << message;
  }
  // A file that would overflow any reader walking it is refused while it is parsed.
  testing_support::TempFolder folder{false};
  // 17000 objects make 34002 levels of JSON. The limit tested here is the one on JSON depth, which
  // ReadFile applies before any object is built.
  std::ofstream(folder.Path() / "Deep.json") << NestedScene(17000);
  try {
    SceneData::ReadFile(folder.Path() / "Deep.json", "Deep.json");
    ADD_FAILURE() << "read";
  } catch (const SceneDataError& e) {
    EXPECT_EQ(std::string(e.what()), "Deep.json: nested deeper than " + std::to_string(SceneData::kMaxJsonDepth) + " levels");
  }
}

TEST(SceneFiles, ASceneLinkedFromOutsideTheScenesFolderIsNotLoaded) {
  testing_support::TempFolder outside{false};
  // The content is a valid scene, so a refusal can come only from where the file lies and not from
  // what is in it.
  std::ofstream(outside.Path() / "Secret.json") << R"({"objects": [{"name": "Leaked"}]})";
  testing_support::TempFolder content;
  std::filesystem::create_directories(content.Path() / "Scenes");
  std::filesystem::create_symlink(outside.Path() / "Secret.json", content.Path() / "Scenes" / "Secret.json");
  engine::Engine engine{content.Path()};
  // Both ways in have to agree: Exists must not report the scene, and LoadScene must throw for it.
  EXPECT_FALSE(engine.scenes().Exists("Secret"));
  EXPECT_THROW(engine.scenes().LoadScene("Secret"), SceneDataError);
}

TEST_F(SceneDataTest, InstantiatedTemplateHasItsInnerReferencesRemapped) {
  auto tmpl = engine::TemplateLibrary::Get("Prefabs/Pair");
  // Two copies are needed. With one alone, a reference shared between copies could not be told
  // from a remapped one.
  GameObject* a = engine.world().Instantiate(*tmpl);
  GameObject* b = engine.world().Instantiate(*tmpl);
  auto* pa = a->GetComponent<Probe>();
  auto* pb = b->GetComponent<Probe>();
  ASSERT_TRUE(pa && pb);
  EXPECT_EQ(pa->Other.get(), a->Find("Child"));
  EXPECT_EQ(pb->Other.get(), b->Find("Child"));
  EXPECT_EQ(pb->Peer.get(), b->Find("Child")->GetComponent<Probe>());
  pb->onPoke.Invoke();
  // Only b's signal was invoked. If the copies shared a target, a's child would have logged the
  // call too.
  EXPECT_TRUE(pa->Peer->received.empty());
  EXPECT_EQ(pb->Peer->received, (std::vector<std::string>{"42"}));
  // The template itself is untouched and outside the world.
  EXPECT_EQ(tmpl->world(), nullptr);
}

TEST_F(SceneDataTest, CopyRemapsReferencesInListRecordsAndCallArguments) {
  auto scene = SceneData::ParseScene(nlohmann::json::parse(R"({ "objects": [
    { "name": "Room",
      "components": [ { "type": "Probe",
                        "Conditions": [ { "Target": "Room/Lamp" }, { "Target": "Room/Lamp" } ],
                        "onPoke": [ { "target": "Room/Lamp", "component": "Probe", "method": "Point", "arg": "Room/Lamp" } ] } ],
      "children": [ { "name": "Lamp", "components": [ { "type": "Probe" } ] } ] } ] })"), "Room.json");
  // The parsed root serves as the source of the copy and stays alive in scene, so it can be
  // compared with the copy afterwards.
  GameObject* copy = engine.world().Instantiate(*scene.roots[0]);
  GameObject* lamp = copy->Find("Lamp");
  auto* p = copy->GetComponent<Probe>();
  ASSERT_TRUE(p && lamp);
  ASSERT_EQ(p->Conditions.size(), 2u);
  EXPECT_EQ(p->Conditions[0].Target.get(), lamp);
  EXPECT_EQ(p->Conditions[1].Target.get(), lamp);
  p->onPoke.Invoke();
  // The argument of the call is itself an object reference. Both it and the target must lead to
  // the copied lamp: a stale target would leave this null, and a stale argument would make it the
  // source's lamp.
  EXPECT_EQ(lamp->GetComponent<Probe>()->pointed, lamp);
  EXPECT_EQ(scene.roots[0]->Find("Lamp")->GetComponent<Probe>()->pointed, nullptr);
}

TEST_F(SceneDataTest, CopyOfALiveObjectKeepsPersistentCallsButNotRuntimeListeners) {
  GameObject* original = engine.world().Instantiate(*engine::TemplateLibrary::Get("Prefabs/Pair"));
  int heard = 0;
  // A runtime listener captures the local counter, while the persistent call comes from the
  // template's data. Only the second kind is carried over to a copy.
  original->GetComponent<Probe>()->onPoke.AddListener([&heard] { ++heard; });
  GameObject* copy = engine.world().Instantiate(*original);
  copy->GetComponent<Probe>()->onPoke.Invoke();
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(copy->Find("Child")->GetComponent<Probe>()->received, (std::vector<std::string>{"42"}));
}

TEST_F(SceneDataTest, SceneLoadDestroysAllButSurvivorsAtTheEndOfTheFrame) {
  engine.scenes().LoadScene("First");
  // LoadScene only notes the request, so a step is needed before FirstRoot exists.
  engine.Step(1 / 60.f);
  GameObject* keeper = engine.world().CreateObject("Keeper");
  keeper->DontDestroyOnLoad();
  // The Ref turns false once its object is destroyed, where a raw pointer would dangle. That makes
  // it usable for the checks on both sides of the step.
  engine::Ref<GameObject> old(engine.world().Find("FirstRoot"));
  ASSERT_TRUE(old);
  engine.scenes().LoadScene("Second");
  EXPECT_TRUE(old);  // still there until the end of the frame
  engine.Step(1 / 60.f);
  EXPECT_FALSE(old);
  EXPECT_NE(engine.world().Find("Keeper"), nullptr);
  EXPECT_NE(engine.world().Find("SecondRoot"), nullptr);
  EXPECT_EQ(engine.scenes().ActiveSceneName(), "Second");
  // A scene that does not exist is reported by the call itself, without waiting for the end of the
  // frame.
  EXPECT_THROW(engine.scenes().LoadScene("NoSuchScene"), SceneDataError);
}

TEST_F(SceneDataTest, BackgroundLoadReportsProgressAndHoldsActivation) {
  auto op = engine.scenes().LoadSceneAsync("Second");
  // With activation held back, the load runs up to 0.9 and waits there. The last tenth stands for
  // the swap into the world.
  op->allowSceneActivation = false;
  std::vector<float> seen;
  ASSERT_TRUE(testing_support::StepUntil(engine, [&] {
    // Recorded on each check, so that the list can show below that progress never goes back.
    seen.push_back(op->Progress());
    return op->Progress() >= 0.9f;
  }));
  // Further frames at 0.9 show that the load is really held and was not just caught on its way to
  // the end.
  for (int i = 0; i < 10; ++i) engine.Step(1 / 60.f);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(engine.world().Find("SecondRoot"), nullptr);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));

  op->allowSceneActivation = true;
  // The scene is already built by now, so a single step is enough to swap it in.
  engine.Step(1 / 60.f);
  EXPECT_TRUE(op->IsDone());
  EXPECT_FLOAT_EQ(op->Progress(), 1.f);
  EXPECT_NE(engine.world().Find("SecondRoot"), nullptr);
}

// Asks for a scene load from its Update, once: a load requested in the frame
// in which a finished background load is handed to the world.
class LateRequest : public engine::Component {
 public:
  std::string scene;

 protected:
  void Update() override {
    // The name is emptied while it is read. The component sits on an object that survives the
    // load, and would otherwise ask again on every Update.
    if (!scene.empty()) engine::Scenes().LoadScene(std::exchange(scene, ""));
  }
};

TEST_F(SceneDataTest, SecondLoadOfAFrameIsRefusedAndTheFirstCompletes) {
  // Collects log messages for the whole test, so the error counts checked below add up: 2 after
  // the first part, 3 after the second and 4 at the end.
  engine::log::Capture log;
  auto roots = [this] {
    std::vector<std::string> names;
    for (auto& r : engine.world().Roots()) names.push_back(r->name);
    return names;
  };
  using Names = std::vector<std::string>;

  engine.scenes().LoadScene("First");
  engine.scenes().LoadScene("Second");
  // A refused background load still returns an operation. It is done and failed at once, so code
  // that waits for IsDone does not wait forever.
  auto refusedAsync = engine.scenes().LoadSceneAsync("Second");
  EXPECT_TRUE(refusedAsync->Failed() && refusedAsync->IsDone());
  engine.Step(1 / 60.f);
  EXPECT_EQ(roots(), Names{"FirstRoot"});
  EXPECT_EQ(log.Messages(engine::log::Level::Error).size(), 2u);
  EXPECT_TRUE(log.Contains("scene load of \"Second\" refused: another scene load of this frame is pending"));

  // A background load first: the plain load of the same frame is refused.
  auto async = engine.scenes().LoadSceneAsync("Second");
  // The background load is still pending here, so this call is refused with an error in the log
  // and does not throw.
  engine.scenes().LoadScene("First");
  ASSERT_TRUE(testing_support::StepUntil(engine, [&] { return async->IsDone(); }));
  EXPECT_FALSE(async->Failed());
  EXPECT_EQ(roots(), Names{"SecondRoot"});

  // A load asked for in the frame in which a background load is swapped in.
  GameObject* keeper = engine.world().CreateObject("Keeper");
  // The keeper must outlive the swap, because its Update is what asks for the second scene.
  keeper->DontDestroyOnLoad();
  auto* request = keeper->AddComponent<LateRequest>();
  auto held = engine.scenes().LoadSceneAsync("First");
  held->allowSceneActivation = false;
  ASSERT_TRUE(testing_support::StepUntil(engine, [&] { return held->Progress() >= 0.9f; }));
  held->allowSceneActivation = true;
  // Both are set before the same step: the held load may now be swapped in, and Update asks for
  // another scene during that very frame.
  request->scene = "Second";
  engine.Step(1 / 60.f);
  EXPECT_TRUE(held->IsDone());
  // The survivor comes first and the new scene's root after it. SecondRoot is gone, and the late
  // request has not replaced First.
  EXPECT_EQ(roots(), (Names{"Keeper", "FirstRoot"}));
  EXPECT_EQ(engine.scenes().ActiveSceneName(), "First");
  EXPECT_EQ(log.Messages(engine::log::Level::Error).size(), 4u);
}

}  // namespace
