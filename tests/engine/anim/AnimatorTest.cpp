/*
 * Checks keyframe sampling, event timing, state changes and load errors of the Animator. Apart
 * from the track test, which samples a bare AnimationTrack, the tests write states as JSON, wrap
 * them with View() into a small object tree and parse that as a template. Spawn puts the tree into
 * the engine's world and Steps advances the frames. Events call the Listener on the root, whose
 * log shows which events fired, in what order and at what state time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "support/TempFolder.h"

namespace {

using engine::AnimationTrack;
using engine::Animator;
using engine::Easing;
using engine::GameObject;

constexpr float kStep = 0.125f;  // exact in binary, so key and event times fall where expected

// Draws nothing; it is there so that the Back object has a Graphic for color tracks to act on.
class Swatch : public engine::Graphic {
 public:
  void Draw(engine::DrawContext&, const engine::CanvasGeometry&, float) override {}
};

// Notes each call with the animator's time at that moment.
class Listener : public engine::Component {
 public:
  std::vector<std::string> heard;
  void Hear(std::string what) {
    auto* animator = gameObject().GetComponent<Animator>();
    // Five characters keep three decimals: 0.1 becomes "0.100000" and is logged as "0.100".
    // Without an Animator the time reads "-1.00".
    heard.push_back(what + "@" + std::to_string(animator ? animator->StateTime() : -1.0).substr(0, 5));
  }
};

// Runs during static initialisation, so both type names are known before a test parses a template
// that uses them.
const bool registered = [] {
  engine::RegisterComponent<Swatch>("Swatch", [](auto& t) { t.template Base<engine::Graphic>(); });
  engine::RegisterComponent<Listener>("Listener", [](auto& t) { t.Method("Hear", &Listener::Hear); });
  return true;
}();

// The target is an object name, and View() gives that name to the root, where the Listener sits
// beside the Animator.
nlohmann::json Call(const std::string& what) {
  return {{"target", "View"}, {"component", "Listener"}, {"method", "Hear"}, {"arg", what}};
}

// A view with a panel, a back panel with a graphic and a fading group.
nlohmann::json View(const nlohmann::json& states, const std::string& defaultState = "") {
  nlohmann::json animator = {{"type", "Animator"}, {"states", states}};
  // The key is left out when no default is asked for, so such a template differs from one that
  // names an empty state.
  if (!defaultState.empty()) animator["defaultState"] = defaultState;
  return {{"name", "View"},
          {"components", {animator, {{"type", "Listener"}}}},
          {"children",
           {{{"name", "Panel"}, {"children", {{{"name", "Icon"}}}}},
            {{"name", "Back"}, {"components", {{{"type", "Swatch"}}}}},
            {{"name", "Fade"}, {"components", {{{"type", "CanvasGroup"}}}}}}}};
}

class AnimatorTest : public ::testing::Test {
 protected:
  // The template is only needed for the copy: it goes away on return, and the result is the
  // instance in the world.
  GameObject* Spawn(const nlohmann::json& view) {
    auto root = engine::SceneData::ParseTemplate(view, "View.json");
    return engine.world().Instantiate(*root);
  }
  void Steps(int count, float dt = kStep) {
    for (int i = 0; i < count; ++i) engine.Step(dt);
  }
  // Declared before the engine, so the folder exists when the engine starts and is removed after
  // the engine has ended.
  testing_support::TempFolder data;
  engine::Engine engine{TEST_CONTENT_DIR};
};

TEST(AnimationTrackTest, InterpolatesBetweenKeysWithEasing) {
  struct Case {
    Easing easing;
    float at25, at50, at75;
  };
  // Values expected a quarter, half and three quarters of the way from 0 to 10. EaseIn is 10 * t *
  // t, so 0.25 gives 0.625. EaseOut mirrors it: 10 * (1 - 0.75 * 0.75) = 4.375. EaseInOut joins
  // two half curves: 10 * 2 * 0.25 * 0.25 = 1.25. Constant keeps the earlier key's value until the
  // next key.
  const Case cases[] = {
      {Easing::Linear, 2.5f, 5.f, 7.5f},       {Easing::EaseIn, 0.625f, 2.5f, 5.625f},
      {Easing::EaseOut, 4.375f, 7.5f, 9.375f}, {Easing::EaseInOut, 1.25f, 5.f, 8.75f},
      {Easing::Constant, 0.f, 0.f, 0.f},
  };
  for (const Case& c : cases) {
    AnimationTrack track;
    track.easing = c.easing;
    // The first key is at 1, not 0, which leaves room to sample before it. Channel 0 rises by 10
    // per segment while channel 1 falls from 100 to 0 in the first, so a mix-up of channels shows.
    track.keys = {{1, {0, 100, 0, 0}}, {2, {10, 0, 0, 0}}, {3, {20, 0, 0, 0}}};
    SCOPED_TRACE(static_cast<int>(c.easing));
    EXPECT_FLOAT_EQ(track.Sample(0)[0], 0) << "before the first key";
    EXPECT_FLOAT_EQ(track.Sample(1.25f)[0], c.at25);
    EXPECT_FLOAT_EQ(track.Sample(1.5f)[0], c.at50);
    EXPECT_FLOAT_EQ(track.Sample(1.75f)[0], c.at75);
    EXPECT_FLOAT_EQ(track.Sample(2)[0], 10) << "on a key";
    EXPECT_FLOAT_EQ(track.Sample(2.5f)[0], 10 + c.at50) << "the second segment eases too";
    EXPECT_FLOAT_EQ(track.Sample(9)[0], 20) << "after the last key";
    // Channel 1 moves ten times as far and downwards: linear at 1.5 gives 100 - 5 * 10 = 50.
    EXPECT_FLOAT_EQ(track.Sample(1.5f)[1], c.easing == Easing::Constant ? 100.f : 100 - c.at50 * 10) << "every channel";
  }
}

TEST_F(AnimatorTest, PlaysKeyframesOnItsObjectsAndHoldsTheLastPose) {
  // No length is given, so the state lasts until its latest key, at 0.5. The position and alpha
  // tracks end earlier, at 0.25, and must hold their last value from there.
  GameObject* view = Spawn(View(R"([{"name": "Open", "tracks": [
      {"path": "Panel", "property": "scale", "keys": [[0, [0.5, 0.5]], [0.5, [1, 1]]]},
      {"path": "Panel/Icon", "property": "rotation", "easing": "easeIn", "keys": [[0, 0], [0.5, 90]]},
      {"property": "position", "keys": [[0, [0, 40]], [0.25, [0, 0]]]},
      {"path": "Back", "property": "color", "keys": [[0, "#00000000"], [0.5, "#000000FF"]]},
      {"path": "Fade", "property": "alpha", "easing": "constant", "keys": [[0, 0], [0.25, 1]]}]}])"_json));
  auto* animator = view->GetComponent<Animator>();
  GameObject* panel = view->Find("Panel");
  auto* back = view->Find("Back")->GetComponent<engine::Graphic>();
  auto* fade = view->Find("Fade")->GetComponent<engine::CanvasGroup>();

  animator->Play("Open");
  EXPECT_EQ(panel->rect.scale, (engine::Vec2{0.5f, 0.5f})) << "the first pose is applied at once";
  EXPECT_FLOAT_EQ(back->color.a, 0);
  Steps(2);  // 0.25 s
  // Halfway through, the linear scale is 0.5 + 0.5 * 0.5 = 0.75, and the eased rotation is 90 *
  // 0.5 * 0.5 = 22.5. The constant alpha has just reached its key at 0.25 and jumps to 1.
  EXPECT_EQ(panel->rect.scale, (engine::Vec2{0.75f, 0.75f}));
  EXPECT_FLOAT_EQ(view->Find("Panel/Icon")->rect.rotation, 22.5f);
  EXPECT_EQ(view->rect.anchoredPosition, (engine::Vec2{0, 0}));
  EXPECT_FLOAT_EQ(back->color.a, 0.5f);
  EXPECT_FLOAT_EQ(fade->alpha, 1);
  EXPECT_TRUE(animator->IsPlaying());

  // Five steps make 0.625 s, but the state time stops at 0.5. The state stays current after it has
  // ended; only IsPlaying turns false.
  Steps(3);  // past the end (0.5 s)
  EXPECT_EQ(panel->rect.scale, (engine::Vec2{1, 1}));
  EXPECT_FLOAT_EQ(view->Find("Panel/Icon")->rect.rotation, 90);
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(animator->CurrentState(), "Open");
  EXPECT_EQ(animator->StateTime(), 0.5);
}

TEST_F(AnimatorTest, EventsFireOnceEachInTimeOrderAlsoWhenAFramePassesSeveral) {
  // The events are listed out of time order on purpose: 0.3, 0.1, 0.2, 1. They must fire by time,
  // not by their place in the data.
  GameObject* view = Spawn(View(nlohmann::json::array(
      {{{"name", "Open"},
        {"length", 1},
        {"events",
         {{{"time", 0.3}, {"calls", {Call("c")}}},
          {{"time", 0.1}, {"calls", {Call("a")}}},
          {{"time", 0.2}, {"calls", {Call("b")}}},
          {{"time", 1}, {"calls", {Call("end")}}}}}}})));
  auto* listener = view->GetComponent<Listener>();
  view->GetComponent<Animator>()->Play("Open");
  Steps(1);  // 0.125
  // The frame ends at 0.125, yet the listener reads 0.1: during a call the state time is the
  // event's own time, not the frame's.
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"a@0.100"}));
  Steps(1, 0.5f);  // 0.625: passes 0.2 and 0.3 at once
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"a@0.100", "b@0.200", "c@0.300"}));
  // Eight more steps would reach 1.625. The event placed exactly at the length still fires, and
  // fires once although further frames follow the end.
  Steps(8);  // reaches the end and stays there
  EXPECT_EQ(listener->heard.size(), 4u);
  EXPECT_EQ(listener->heard.back(), "end@1.000");
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventsOnEveryRound) {
  GameObject* view = Spawn(View(nlohmann::json::array(
      {{{"name", "Blink"},
        {"length", 0.5},
        {"loop", true},
        {"tracks", {{{"path", "Fade"}, {"property", "alpha"}, {"keys", {{0, 0}, {0.5, 1}}}}}},
        {"events", {{{"time", 0}, {"calls", {Call("start")}}}, {{"time", 0.25}, {"calls", {Call("mid")}}}}}}}),
                                "Blink"));
  auto* listener = view->GetComponent<Listener>();
  Steps(2);  // the default state began when the view was made: 0.25
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"start@0.000", "mid@0.250"}));
  Steps(1, 1.f);  // 1.25: two more rounds in one frame
  // From 0.25 the frame runs to 1.25 and passes 0.5, 0.75, 1.0 and 1.25, which are start, mid,
  // start, mid. The mid at 0.25 is not repeated: a step leaves out the time it starts from and
  // includes the time it ends on.
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"start@0.000", "mid@0.250", "start@0.000", "mid@0.250", "start@0.000",
                                                       "mid@0.250"}));
  EXPECT_TRUE(view->GetComponent<Animator>()->IsPlaying());
  // 1.25 less two rounds of 0.5 leaves 0.25, half of the round, so the alpha going from 0 to 1
  // stands at 0.5.
  EXPECT_DOUBLE_EQ(view->GetComponent<Animator>()->StateTime(), 0.25);
  EXPECT_FLOAT_EQ(view->Find("Fade")->GetComponent<engine::CanvasGroup>()->alpha, 0.5f);
}

TEST_F(AnimatorTest, EventThatPlaysAnotherStateEndsTheStepThere) {
  nlohmann::json play = {{"target", "View"}, {"component", "Animator"}, {"method", "Play"}, {"arg", "Close"}};
  GameObject* view = Spawn(View(nlohmann::json::array(
      {{{"name", "Open"}, {"events", {{{"time", 0.1}, {"calls", {play}}}, {{"time", 0.2}, {"calls", {Call("late")}}}}}},
       {{"name", "Close"}, {"events", {{{"time", 0.1}, {"calls", {Call("closing")}}}}}}})));
  auto* animator = view->GetComponent<Animator>();
  animator->Play("Open");
  // One frame of 0.5 s would pass both events of Open. The first, at 0.1, switches to Close, and
  // the remaining 0.4 s is not spent on Close either, or "closing" would be heard already.
  Steps(1, 0.5f);
  EXPECT_EQ(animator->CurrentState(), "Close");
  EXPECT_TRUE(view->GetComponent<Listener>()->heard.empty()) << "the rest of Open is skipped";
  Steps(1);  // Close, played during the last frame, advances from this one
  EXPECT_EQ(view->GetComponent<Listener>()->heard, (std::vector<std::string>{"closing@0.100"}));
}

TEST_F(AnimatorTest, StatePlayedWhileInactiveStartsOnActivationAndUnknownStatesAreLogged) {
  auto json = View(R"([{"name": "Title", "tracks": [{"path": "Fade", "property": "alpha", "keys": [[0, 0.25], [1, 1]]}]},
                       {"name": "Idle", "tracks": [{"path": "Fade", "property": "alpha", "keys": [[0, 1]]}]}])"_json,
                   "Idle");
  // Inactive from the start, so the default state does not begin when the view is made.
  json["active"] = false;
  GameObject* view = Spawn(json);
  auto* animator = view->GetComponent<Animator>();
  animator->Play("Title");
  // Play on an inactive object is only remembered: no state is current until the object is
  // activated.
  EXPECT_EQ(animator->CurrentState(), "");
  view->SetActive(true);
  EXPECT_EQ(animator->CurrentState(), "Title") << "not the default state";
  // 0.25 is the first key of Title; Idle would have set 1.
  EXPECT_FLOAT_EQ(view->Find("Fade")->GetComponent<engine::CanvasGroup>()->alpha, 0.25f);
  view->SetActive(false);
  view->SetActive(true);
  // The remembered request is used up by the first activation, so the second one falls back to the
  // default.
  EXPECT_EQ(animator->CurrentState(), "Idle") << "enabled again, it plays the default state";

  engine::log::Capture log;
  animator->Play("Nope");
  EXPECT_TRUE(log.Contains("Animator on View: no state \"Nope\""));
  // An unknown name is logged and leaves the current state as it was.
  EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, CopiedAnimatorCallsIntoItsCopy) {
  // Both instances come from one template and share the object name "View", so a call target must
  // be found within the instance that fires the event, not in the template or in the other copy.
  auto root = engine::SceneData::ParseTemplate(
      View(nlohmann::json::array({{{"name", "Open"}, {"events", {{{"time", 0.1}, {"calls", {Call("copy")}}}}}}})), "View.json");
  GameObject* first = engine.world().Instantiate(*root);
  GameObject* second = engine.world().Instantiate(*root);
  second->GetComponent<Animator>()->Play("Open");
  Steps(1);
  EXPECT_TRUE(first->GetComponent<Listener>()->heard.empty());
  EXPECT_EQ(second->GetComponent<Listener>()->heard.size(), 1u);
}

TEST_F(AnimatorTest, BadAnimationDataFailsTheLoadWithAClearMessage) {
  struct Case {
    const char* state;
    const char* message;
  };
  // Entries are matched as parts of the message. The first two give it in full, to fix the form of
  // file, object and field path; the others give only the part that tells the problem. "#fff"
  // fails as a colour, while "#ffffff" is read and so gets as far as the check for a Graphic,
  // which Panel lacks.
  const Case cases[] = {
      {R"({"name": "A", "tracks": [{"property": "skew", "keys": [[0, 1]]}]})",
       "View.json: View: Animator.states[0].tracks[0].property: unknown property \"skew\" (one of position, size, scale, rotation, "
       "color, alpha)"},
      {R"({"name": "A", "tracks": [{"path": "Panel/Nothing", "property": "scale", "keys": [[0, [1, 1]]]}]})",
       "View.json: View: Animator.states[0].tracks[0]: no object \"Panel/Nothing\" below \"View\""},
      {R"({"name": "A", "tracks": [{"path": "Panel", "property": "color", "keys": [[0, "#fff"]]}]})", "expected a colour"},
      {R"({"name": "A", "tracks": [{"path": "Panel", "property": "color", "keys": [[0, "#ffffff"]]}]})",
       "property \"color\" needs a Graphic on \"Panel\""},
      {R"({"name": "A", "tracks": [{"path": "Back", "property": "alpha", "keys": [[0, 1]]}]})",
       "property \"alpha\" needs a CanvasGroup on \"Back\""},
      {R"({"name": "A", "tracks": [{"property": "rotation", "keys": [[0.5, 1], [0.25, 2]]}]})",
       "tracks[0].keys[1]: key times must not decrease"},
      {R"({"name": "A", "tracks": [{"property": "rotation", "keys": [[0, [1, 2]]]}]})", "keys[0]: expected a number"},
      {R"({"name": "A", "tracks": [{"property": "rotation", "easing": "bouncy", "keys": [[0, 1]]}]})",
       "easing: \"bouncy\" is not a value of Easing"},
      {R"({"name": "A", "length": 0.5, "events": [{"time": 0.75, "calls": []}]})", "past its length"},
      {R"({"name": "A", "loop": true})", "looping state \"A\" needs a length above 0"},
      {R"({"tracks": []})", "a state needs a \"name\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    try {
      // The parse alone must throw: no instance is made, so an error in the data shows at load and
      // not when the state is first played.
      engine::SceneData::ParseTemplate(View(nlohmann::json::array({nlohmann::json::parse(c.state)})), "View.json");
      // ADD_FAILURE records the failure without leaving the loop, so the other cases still run.
      ADD_FAILURE() << "loaded";
    } catch (const engine::SceneDataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // Kept out of the table because its entries are single states, and this error needs two.
  try {
    engine::SceneData::ParseTemplate(View(R"([{"name": "A"}, {"name": "A"}])"_json), "View.json");
    ADD_FAILURE() << "two states of one name loaded";
  } catch (const engine::SceneDataError& e) {
    EXPECT_NE(std::string(e.what()).find("two states are named \"A\""), std::string::npos) << e.what();
  }
}

}  // namespace
