/*
 * Loads UI widgets from scene JSON and checks both the good and the bad path. The first test
 * parses one canvas that holds the widgets as children, then looks each child up by name and
 * compares its fields, including references written as object paths. The second feeds single
 * faulty components through the same Parse helper and expects an error that names the field and
 * the source.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/SceneData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TransitionEffect.h"

namespace {

using nlohmann::json;

// The name "ui.json" is no file that gets opened: it labels the source in error messages, and the
// second test looks for it there.
engine::ParsedScene Parse(const char* text) { return engine::SceneData::ParseScene(json::parse(text), "ui.json"); }

TEST(UiSceneData, EveryWidgetAndItsFieldsLoadFromSceneData) {
  // References are paths from the root, such as Canvas/Picture. The button's onClick names
  // Canvas/Fade, which stands later in the text, so loading must not depend on a target having
  // been read before its user.
  auto scene = Parse(R"({"objects": [
    {"name": "Canvas", "components": [{"type": "ToggleGroup", "allowSwitchOff": true}], "children": [
      {"name": "Picture", "components": [{"type": "Image", "sprite": "Sprites/Others/key", "preserveAspect": true,
                                          "color": "#FF000080", "raycastTarget": false}]},
      {"name": "Raw", "components": [{"type": "RawImage", "texture": "Sprites/Others/star"}]},
      {"name": "Label", "components": [{"type": "Text", "text": "こんにちは", "fontSize": 30,
                                        "alignment": "LowerRight", "lineSpacing": 1.5}]},
      {"name": "Button", "components": [{"type": "Image"}, {"type": "Button", "interactable": false,
          "targetGraphic": "Canvas/Picture", "colors": {"pressedColor": "#112233"},
          "onClick": [{"target": "Canvas/Fade", "component": "TransitionEffect", "method": "Show"}]}]},
      {"name": "Toggle", "components": [{"type": "Toggle", "isOn": false, "group": "Canvas", "graphic": "Canvas/Picture"}]},
      {"name": "Slider", "components": [{"type": "Slider", "minValue": 1, "maxValue": 5, "wholeNumbers": true,
          "value": 3, "direction": "TopToBottom", "fillRect": "Canvas/Raw", "handleRect": "Canvas/Label"}]},
      {"name": "Fade", "components": [{"type": "TransitionEffect", "look": "Dissolve", "duration": 0.5,
                                       "effectFactor": 1, "softness": 0.1, "color": "#000000"}]}
    ]}]})");
  // ASSERT rather than EXPECT, because the next line takes the first root and would read past an
  // empty list.
  ASSERT_EQ(scene.roots.size(), 1u);
  engine::GameObject& canvas = *scene.roots[0];
  auto* image = canvas.Find("Picture")->GetComponent<engine::Image>();
  EXPECT_EQ(image->sprite.path, "Sprites/Others/key");
  EXPECT_TRUE(image->preserveAspect);
  EXPECT_FALSE(image->raycastTarget);
  // The alpha byte 80 is 128 / 255, about 0.502, hence the tolerance.
  EXPECT_NEAR(image->color.a, 0.5f, 0.01f);
  EXPECT_EQ(canvas.Find("Raw")->GetComponent<engine::RawImage>()->texture.path, "Sprites/Others/star");
  auto* text = canvas.Find("Label")->GetComponent<engine::Text>();
  EXPECT_EQ(text->text, "こんにちは");
  EXPECT_EQ(text->fontSize, 30);
  EXPECT_EQ(text->alignment, engine::TextAnchor::LowerRight);
  EXPECT_EQ(text->lineSpacing, 1.5f);
  auto* button = canvas.Find("Button")->GetComponent<engine::Button>();
  EXPECT_FALSE(button->interactable);
  // The JSON gives an object's path, while the field holds a component: the path has to end up at
  // the Image on Picture, the same pointer as found above. The toggle's group works alike with the
  // ToggleGroup on the root.
  EXPECT_EQ(button->targetGraphic.get(), image);
  EXPECT_NEAR(button->colors.pressedColor.b, 0x33 / 255.f, 0.001f);
  EXPECT_EQ(button->colors.normalColor, engine::Color::White()) << "unset colours keep their defaults";
  // Checks that the call was stored; it is not invoked here.
  EXPECT_EQ(button->onClick.persistent.calls.size(), 1u);
  auto* toggle = canvas.Find("Toggle")->GetComponent<engine::Toggle>();
  EXPECT_FALSE(toggle->isOn);
  EXPECT_EQ(toggle->group.get(), canvas.GetComponent<engine::ToggleGroup>());
  EXPECT_TRUE(toggle->group->allowSwitchOff);
  auto* slider = canvas.Find("Slider")->GetComponent<engine::Slider>();
  EXPECT_EQ(slider->minValue, 1);
  EXPECT_EQ(slider->maxValue, 5);
  EXPECT_TRUE(slider->wholeNumbers);
  // 3 is whole and lies within 1 to 5, so neither the limits nor wholeNumbers alter it.
  EXPECT_EQ(slider->value, 3);
  EXPECT_EQ(slider->direction, engine::SliderDirection::TopToBottom);
  EXPECT_EQ(slider->fillRect.get(), canvas.Find("Raw"));
  auto* fade = canvas.Find("Fade")->GetComponent<engine::TransitionEffect>();
  EXPECT_EQ(fade->look, engine::TransitionLook::Dissolve);
  EXPECT_EQ(fade->duration, 0.5f);
  EXPECT_EQ(fade->effectFactor, 1);
  EXPECT_EQ(fade->softness, 0.1f);
}

TEST(UiSceneData, WrongValuesNameTheFieldThatIsWrong) {
  struct Case {
    const char* component;
    const char* expected;
  };
  // In order: a value of the wrong JSON type, an unknown alignment, an unknown look, and a key
  // that the colour block does not have. The expected text is the part of the message that leads
  // to the field.
  const Case cases[] = {
      {R"({"type": "Image", "sprite": 5})", "Image.sprite"},
      {R"({"type": "Text", "alignment": "Middle"})", "Text.alignment"},
      {R"({"type": "TransitionEffect", "look": "Wipe"})", "TransitionEffect.look"},
      {R"({"type": "Button", "colors": {"hoverColor": "#fff"}})", "colors.hoverColor"},
  };
  for (const Case& c : cases) {
    // Wraps the component in the smallest scene that can hold it, so the fault under test is the
    // only one.
    std::string scene = std::string(R"({"objects": [{"name": "A", "components": [)") + c.component + "]}]}";
    try {
      Parse(scene.c_str());
      // Records the failure and lets the loop go on to the remaining cases.
      ADD_FAILURE() << "accepted " << c.component;
    } catch (const engine::SceneDataError& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr(c.expected));
      EXPECT_THAT(e.what(), ::testing::HasSubstr("ui.json"));
    }
  }
}

}  // namespace
