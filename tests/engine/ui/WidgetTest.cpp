/*
 * Drives buttons, toggles and sliders by calling their pointer handlers directly, without the
 * input system in between. At builds the event and Click sends down, up and click in that order;
 * the tests then check values, tints, anchors and the listener calls gathered in the fixtures.
 * Toggles and sliders are assembled on an inactive object and activated last, so they are enabled
 * with their fields already in place. Some state reacts at once to a handler or setter, while
 * plain field writes such as interactable show in the tint after a Step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../render/RenderFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::PointerEventData;
using engine::Selectable;
using engine::Slider;
using engine::Toggle;
using engine::ToggleGroup;

// Fills in the position alone. Click uses 0, 0, which lies outside the button at 100, 100: the
// handlers do no hit test of their own, and the position matters to the slider tests only.
PointerEventData At(float x, float y) {
  PointerEventData e;
  e.canvasPosition = {x, y};
  return e;
}

// Presses and releases on the widget as the input system does.
template <class W>
void Click(W& widget) {
  widget.OnPointerDown(At(0, 0));
  widget.OnPointerUp(At(0, 0));
  widget.OnPointerClick(At(0, 0));
}

class WidgetTest : public render_testing::RenderTest {};

TEST_F(WidgetTest, ButtonClicksOnlyWhileInteractable) {
  GameObject* panel = Place("panel", 0, 0, 1080, 1920);
  // The group sits on the parent, so the button has to look up the hierarchy to find that it is
  // blocked.
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  GameObject* object = Place("button", 100, 100, 300, 100, panel);
  object->AddComponent<engine::Image>();
  auto* button = object->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  Click(*button);
  EXPECT_EQ(clicks, 1);
  button->interactable = false;
  Click(*button);
  EXPECT_EQ(clicks, 1) << "not interactable";
  // Restores the previous condition before the next one is set, so a count that stays at 1 is due
  // to a single cause each time.
  button->interactable = true;
  group->interactable = false;
  Click(*button);
  EXPECT_EQ(clicks, 1) << "a group above is not interactable";
  group->interactable = true;
  button->SetEnabled(false);
  Click(*button);
  EXPECT_EQ(clicks, 1) << "disabled component";
}

TEST_F(WidgetTest, ButtonTintsItsTargetGraphicByState) {
  GameObject* object = Place("button", 100, 100, 300, 100);
  auto* image = object->AddComponent<engine::Image>();
  auto* button = object->AddComponent<Button>();
  button->colors.normalColor = {1, 1, 1, 1};
  button->colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
  button->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
  button->colors.disabledColor = {0.3f, 0.3f, 0.3f, 0.5f};
  // Runs a frame so that the colours assigned above reach the image's tint.
  Step();
  EXPECT_EQ(image->tint, button->colors.normalColor);
  EXPECT_EQ(button->CurrentState(), Selectable::State::Normal);
  // Pointer handlers change the tint at once; no Step is needed between these checks.
  button->OnPointerEnter(At(0, 0));
  EXPECT_EQ(image->tint, button->colors.highlightedColor);
  button->OnPointerDown(At(0, 0));
  EXPECT_EQ(image->tint, button->colors.pressedColor);
  // The point 200, 150 is inside the button, which spans 100 to 400 by 100 to 200. A white image
  // under a 0.5 tint is drawn mid grey.
  EXPECT_THAT(CanvasPixel(200, 150), render_testing::NearColor((Color{0.5f, 0.5f, 0.5f, 1}), 2)) << "drawn tinted";
  button->OnPointerUp(At(0, 0));
  button->OnPointerExit(At(0, 0));
  EXPECT_EQ(image->tint, button->colors.normalColor);
  button->interactable = false;
  Step();
  EXPECT_EQ(button->CurrentState(), Selectable::State::Disabled);
  EXPECT_EQ(image->tint, button->colors.disabledColor) << "picked up in the next frame";
  EXPECT_EQ(image->color, Color::White()) << "the graphic's own colour is kept";
}

class ToggleTest : public WidgetTest {
 protected:
  // Builds a toggle with a check mark as its child. The group is set while the object is inactive,
  // so activation is the moment the toggle joins it, with its starting isOn already known.
  Toggle* MakeToggle(const char* name, bool on, ToggleGroup* group) {
    GameObject* object = Place(name, 0, 0, 100, 100);
    object->SetActive(false);  // set up before it is enabled, as scene data is
    auto* toggle = object->AddComponent<Toggle>();
    toggle->isOn = on;
    toggle->group = group;
    toggle->graphic = Place("check", 0, 0, 100, 100, object)->AddComponent<engine::Image>();
    // Appends entries such as "t=off" to one shared list, which shows the order of calls across
    // several toggles. The lambda keeps the name as a pointer, so it must outlive the toggle;
    // string literals do.
    toggle->onValueChanged.AddListener([this, name](bool v) { changes.push_back(std::string(name) + (v ? "=on" : "=off")); });
    object->SetActive(true);
    return toggle;
  }
  std::vector<std::string> changes;
};

TEST_F(ToggleTest, ClickFlipsAndShowsTheCheckMarkOnlyWhenOn) {
  Toggle* t = MakeToggle("t", true, nullptr);
  // The mark is hidden through its tint's alpha, and its object stays active.
  EXPECT_EQ(t->graphic->tint.a, 1);
  Click(*t);
  EXPECT_FALSE(t->isOn);
  EXPECT_EQ(t->graphic->tint.a, 0);
  Click(*t);
  EXPECT_TRUE(t->isOn);
  // Updates the state and the mark but adds no entry to changes, which is why the list below ends
  // with the second click.
  t->SetIsOnWithoutNotify(false);
  EXPECT_EQ(t->graphic->tint.a, 0);
  t->SetIsOn(false);  // unchanged: no call
  EXPECT_EQ(changes, (std::vector<std::string>{"t=off", "t=on"}));
}

TEST_F(ToggleTest, GroupKeepsOneOnUnlessSwitchingOffIsAllowed) {
  // Each round makes a new group and new toggles, so the second is not affected by the state the
  // first one left.
  for (bool allowSwitchOff : {false, true}) {
    changes.clear();
    auto* group = Place("group", 0, 0, 10, 10)->AddComponent<ToggleGroup>();
    group->allowSwitchOff = allowSwitchOff;
    Toggle* on = MakeToggle("on", true, group);
    Toggle* off = MakeToggle("off", false, group);

    // Turning one toggle on turns the other off first, so a listener for "off=on" already finds
    // the group settled.
    Click(*off);
    EXPECT_TRUE(off->isOn);
    EXPECT_FALSE(on->isOn);
    EXPECT_EQ(changes, (std::vector<std::string>{"on=off", "off=on"})) << "the others first";

    Click(*off);
    // Clicking the toggle that is on leaves it on when switching off is not allowed. Otherwise it
    // goes off and the group has none on until the next line.
    EXPECT_EQ(off->isOn, !allowSwitchOff) << "allowSwitchOff " << allowSwitchOff;
    on->SetIsOn(true);
    EXPECT_TRUE(on->isOn);
    EXPECT_FALSE(off->isOn);
  }
}

TEST_F(ToggleTest, ToggleJoiningOnTurnsTheGroupsOtherOff) {
  auto* group = Place("group", 0, 0, 10, 10)->AddComponent<ToggleGroup>();
  Toggle* first = MakeToggle("first", true, group);
  Toggle* second = MakeToggle("second", true, group);
  EXPECT_FALSE(first->isOn);
  EXPECT_TRUE(second->isOn);
  // The later joiner wins. Its own starting state is not reported as a change, so the list holds
  // the first toggle's entry alone.
  EXPECT_EQ(changes, (std::vector<std::string>{"first=off"}));
}

TEST_F(ToggleTest, ToggleMovedToAnotherGroupLeavesTheOldOne) {
  auto* oldGroup = Place("old", 0, 0, 10, 10)->AddComponent<ToggleGroup>();
  auto* newGroup = Place("new", 0, 0, 10, 10)->AddComponent<ToggleGroup>();
  oldGroup->allowSwitchOff = newGroup->allowSwitchOff = true;
  Toggle* moved = MakeToggle("moved", false, oldGroup);
  Toggle* stays = MakeToggle("stays", false, oldGroup);
  Toggle* other = MakeToggle("other", true, newGroup);
  // Assigning the field is all the caller does; the following SetIsOn has to act on the new group
  // and leave the old one.
  moved->group = newGroup;
  moved->SetIsOn(true);
  EXPECT_FALSE(other->isOn) << "the new group's other turned off";
  world.Destroy(&moved->gameObject());
  Step();
  stays->SetIsOn(true);  // the old group must not reach the destroyed toggle
  EXPECT_TRUE(stays->isOn);
}

class SliderTest : public WidgetTest {
 protected:
  // A slider over canvas x 100..1100 (track 1000 units wide) with fill and handle.
  void SetUp() override {
    GameObject* object = Place("slider", 100, 500, 1000, 40);
    object->SetActive(false);
    slider = object->AddComponent<Slider>();
    // The value for a press is (x - 100) / 1000 * 10, with the minimum at 0 as the tests below
    // expect.
    slider->maxValue = 10;
    GameObject* fillArea = Place("fillArea", 0, 0, 1000, 40, object);
    // The fill has no size of its own, since its extent comes from the anchors that the slider
    // sets within the fill area.
    slider->fillRect = Place("fill", 0, 0, 0, 0, fillArea);
    GameObject* handleArea = Place("handleArea", 0, 0, 1000, 40, object);
    slider->handleRect = Place("handle", 0, 0, 40, 40, handleArea);
    slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    object->SetActive(true);
  }
  Slider* slider = nullptr;
  std::vector<float> values;
};

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheTrack) {
  slider->OnPointerDown(At(850, 520));
  EXPECT_FLOAT_EQ(slider->value, 7.5f);
  // The position 2000 would give 19, and -50 would give -1.5; both are held to the range 0 to 10.
  // The y of 900 is off the slider and has no effect on a horizontal one.
  slider->OnDrag(At(2000, 900));
  EXPECT_FLOAT_EQ(slider->value, 10) << "clamped at the end";
  slider->OnDrag(At(-50, 520));
  EXPECT_FLOAT_EQ(slider->value, 0);
  EXPECT_EQ(values, (std::vector<float>{7.5f, 10, 0}));

  slider->wholeNumbers = true;
  slider->OnDrag(At(836, 520));  // 7.36
  EXPECT_FLOAT_EQ(slider->value, 7);

  slider->interactable = false;
  slider->OnDrag(At(300, 520));
  EXPECT_FLOAT_EQ(slider->value, 7) << "not interactable";
}

TEST_F(SliderTest, ValueMovesFillAndHandleAndWithoutNotifyIsSilent) {
  slider->SetValueWithoutNotify(3);
  EXPECT_TRUE(values.empty());
  EXPECT_FLOAT_EQ(slider->fillRect->rect.anchorMin.x, 0);
  // 3 of 10 puts the fill's far edge at 0.3. Both handle anchors take that same point, so the
  // handle moves without stretching.
  EXPECT_FLOAT_EQ(slider->fillRect->rect.anchorMax.x, 0.3f);
  EXPECT_FLOAT_EQ(slider->handleRect->rect.anchorMin.x, 0.3f);
  EXPECT_FLOAT_EQ(slider->handleRect->rect.anchorMax.x, 0.3f);
  slider->SetValue(42);
  // Listeners get the clamped 10 and not the 42 that was passed in.
  EXPECT_EQ(values, (std::vector<float>{10}));

  slider->direction = engine::SliderDirection::BottomToTop;
  // Canvas y grows downwards: 510 is 10 of 40 units below the top, so 0.75 of the track lies
  // beneath it, giving 7.5. The fill therefore spans anchors 0.25 to 1.
  slider->OnPointerDown(At(600, 510));  // a quarter of the track's height from its top
  EXPECT_FLOAT_EQ(slider->value, 7.5f);
  EXPECT_FLOAT_EQ(slider->fillRect->rect.anchorMin.y, 0.25f);
  EXPECT_FLOAT_EQ(slider->fillRect->rect.anchorMax.y, 1);
}

}  // namespace
