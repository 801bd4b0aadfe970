/*
 * Exercises point queries against 2D box colliders in a running engine world, and the reading of
 * collider and layer mask fields from scene data. The query tests place boxes with the fixture's
 * helper, ask for the hits at a point, and compare the object names in order, front-most first.
 * The scene data tests register a small component of their own and parse JSON built in the test.
 * The world belongs to an engine that is built anew for each test, so names and positions can
 * repeat from one test to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Camera.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneData.h"
#include "support/TempFolder.h"

namespace {

using engine::BoxCollider2D;
using engine::GameObject;
using engine::LayerMask;
using engine::Physics2D;
using engine::Vec2;

class Physics : public ::testing::Test {
 protected:
  // An object centred on (x, y) from its parent's top-left corner (the
  // canvas's for a root).
  GameObject* Box(const char* name, int layer, float x, float y, float w, float h, GameObject* parent = nullptr) {
    GameObject* o = world.CreateObject(name, parent);
    // With both anchors on one point, anchoredPosition is measured from that corner and sizeDelta
    // is the full size. The pivot keeps its default, which the positions in these tests count on
    // being the centre.
    o->rect.anchorMin = o->rect.anchorMax = {0, 0};
    o->rect.anchoredPosition = {x, y};
    o->rect.sizeDelta = {w, h};
    o->layer = layer;
    // The collider's own size and offset stay unset here, so it covers the object's rectangle.
    o->AddComponent<BoxCollider2D>();
    return o;
  }
  static std::vector<std::string> NamesOf(const std::vector<engine::ColliderHit>& hits) {
    std::vector<std::string> names;
    for (auto& h : hits) {
      // A hit carries both the collider and its object, and the two must belong together. Since
      // this runs inside the helper, every query that goes through it is checked.
      EXPECT_EQ(&h.collider->gameObject(), h.object);
      names.push_back(h.object->name);
    }
    return names;
  }
  std::vector<std::string> At(Vec2 p, LayerMask mask = LayerMask::All()) { return NamesOf(Physics2D::OverlapPointAll(p, mask)); }

  testing_support::TempFolder data;
  engine::Engine engine{TEST_CONTENT_DIR};
  // A reference into engine, so it must stay declared after it: members are initialised in
  // declaration order.
  engine::World& world = engine.world();
};

using Names = std::vector<std::string>;

TEST_F(Physics, HitsComeFrontMostFirstFilteredByLayer) {
  // On both axes back spans 300 to 700, middle 400 to 600 and front 550 to 750. The inner box is
  // placed from middle's corner, so its centre is 400 + 100 = 500 and it spans 475 to 525. That
  // puts (500, 500) outside front, and (560, 560) outside inner.
  Box("back", 0, 500, 500, 400, 400);
  GameObject* middle = Box("middle", 3, 500, 500, 200, 200);
  Box("inner", 8, 100, 100, 50, 50, middle);  // drawn after its parent: in front of it
  Box("front", 8, 650, 650, 200, 200);
  EXPECT_EQ(At({500, 500}), (Names{"inner", "middle", "back"}));
  EXPECT_EQ(At({560, 560}), (Names{"front", "middle", "back"}));
  // Of takes layer numbers, not bits: 0 and 8 keep back and front, and middle on layer 3 drops out
  // without disturbing the order.
  EXPECT_EQ(At({560, 560}, LayerMask::Of({0, 8})), (Names{"front", "back"}));
  EXPECT_EQ(At({560, 560}, LayerMask::Of({3})), (Names{"middle"}));
  // A default mask selects no layer, so it matches nothing even where three boxes overlap.
  EXPECT_TRUE(At({560, 560}, LayerMask{}).empty());
  EXPECT_TRUE(At({50, 50}).empty());
}

TEST_F(Physics, InactiveObjectsAndDisabledCollidersAreNeverHit) {
  // Each change is handed the area object; the parent case reaches the parent through it.
  const std::pair<const char*, std::function<void(GameObject&)>> cases[] = {
      {"object inactive", [](GameObject& o) { o.SetActive(false); }},
      {"parent inactive", [](GameObject& o) { o.parent()->SetActive(false); }},
      {"collider disabled", [](GameObject& o) { o.GetComponent<BoxCollider2D>()->SetEnabled(false); }},
  };
  for (auto& [what, change] : cases) {
    SCOPED_TRACE(what);
    GameObject* parent = world.CreateObject("parent");
    // Stretched over the whole canvas, the parent shares its top-left corner, so (500, 500) inside
    // the parent is also (500, 500) on the canvas.
    parent->rect.anchorMin = {0, 0};
    parent->rect.anchorMax = {1, 1};
    parent->rect.sizeDelta = {0, 0};
    GameObject* area = Box("area", 0, 500, 500, 100, 100, parent);
    // Shows that the area can be hit before the change; without this, the empty result afterwards
    // would prove nothing.
    ASSERT_EQ(At({500, 500}), (Names{"area"}));
    change(*area);
    EXPECT_TRUE(At({500, 500}).empty());
    world.Destroy(parent);
    engine.Step(1 / 60.f);
  }
}

TEST_F(Physics, ColliderTurnsAndScalesWithItsObject) {
  // 200 x 100 centred on (540, 960), turned a quarter clockwise and doubled:
  // it covers 200 across and 400 down.
  GameObject* o = Box("o", 0, 540, 960, 200, 100);
  o->rect.rotation = 90;
  o->rect.scale = {2, 2};
  // The box reaches 100 to each side and 200 up and down from its centre, so x runs from 440 to
  // 640 and y from 760 to 1160. Offsets of 90 and 190 fall just inside, 110 just outside.
  EXPECT_EQ(At({540 + 90, 960}), (Names{"o"}));
  EXPECT_EQ(At({540, 960 + 190}), (Names{"o"}));
  EXPECT_TRUE(At({540 + 110, 960}).empty());
  // A box that was doubled but not turned would reach 200 sideways and 100 down, and would contain
  // this point.
  EXPECT_TRUE(At({540 + 150, 960 + 20}).empty());

  // A 20 x 20 box 50 units along the object's own x axis: after the turn
  // and the scale its centre is 100 units below the object's centre.
  auto* c = o->GetComponent<BoxCollider2D>();
  c->size = {20, 20};
  c->offset = {50, 0};
  // Doubled, the box is 40 x 40 around (540, 1060), so it ends at y = 1080 and 1079 is still
  // inside.
  EXPECT_EQ(At({540, 960 + 100 + 19}), (Names{"o"}));
  EXPECT_TRUE(At({540, 960}).empty());
  // The offset box would be here if its offset were scaled but not turned.
  EXPECT_TRUE(At({540 + 100, 960}).empty());
}

TEST_F(Physics, ScreenPointsGoThroughTheCanvasFit) {
  // Half the canvas size in each direction, so one screen pixel is two canvas units.
  engine::Screen::SetSize({540, 960});
  Box("area", 0, 540, 960, 100, 100);
  auto* camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
  EXPECT_EQ(camera->ScreenToCanvas({270, 480}), (Vec2{540, 960}));
  EXPECT_EQ(NamesOf(Physics2D::OverlapScreenPointAll({270, 480})), (Names{"area"}));
  // (280, 490) becomes (560, 980), inside the box that spans 490 to 590 by 910 to 1010. The point
  // in the next check becomes (1080, 960), well to its right.
  EXPECT_EQ(NamesOf(Physics2D::OverlapScreenPointAll({280, 490}, LayerMask::All(), camera)), (Names{"area"}));
  EXPECT_TRUE(Physics2D::OverlapScreenPointAll({540, 480}).empty());
}

// A component with a layer mask field, to read masks from scene data.
class MaskHolder : public engine::Component {
 public:
  LayerMask mask;
};
// Initialising this constant runs the registration, so the type name is known before a test parses
// a scene that uses it.
const bool registered = [] {
  engine::RegisterComponent<MaskHolder>("PhysicsTestMaskHolder", [](auto& t) { t.Field("mask", &MaskHolder::mask); });
  return true;
}();

// Wraps the components in a minimal scene with one root object. In nlohmann's brace syntax a list
// made up of pairs that start with a string becomes an object, and other lists become arrays, so
// the number of braces matters here and at the calls.
nlohmann::json SceneWith(nlohmann::json components) {
  return {{"objects", {{{"name", "o"}, {"layer", 8}, {"components", std::move(components)}}}}};
}

TEST_F(Physics, SceneDataGivesColliderFieldsAndLayerMasks) {
  engine::Layers::SetName(8, "Touch");
  struct Case {
    nlohmann::json value;
    std::uint32_t bits;
  };
  // A plain number is taken as the bits themselves: 256 is bit 8, and -1 sets all 32. An array
  // lists layers by number or name, so 8, "UI" and "Default" set bits 8, 5 and 0.
  const Case cases[] = {
      {256, 1u << 8},
      {-1, 0xffffffffu},
      {nlohmann::json::array({8, "UI", "Default"}), (1u << 8) | (1u << 5) | 1u},
      {nlohmann::json::array(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.dump());
    auto scene = engine::SceneData::ParseScene(SceneWith({{{"type", "PhysicsTestMaskHolder"}, {"mask", c.value}}}), "t.json");
    EXPECT_EQ(scene.roots[0]->GetComponent<MaskHolder>()->mask.bits, c.bits);
  }
  auto scene = engine::SceneData::ParseScene(
      SceneWith({{{"type", "BoxCollider2D"}, {"size", {10, 20}}, {"offset", {3, -4}}}}), "t.json");
  auto* collider = scene.roots[0]->GetComponent<BoxCollider2D>();
  EXPECT_EQ(collider->size, (Vec2{10, 20}));
  EXPECT_EQ(collider->offset, (Vec2{3, -4}));
}

TEST_F(Physics, BadLayerMasksAreClearSceneDataErrors) {
  // Pairs a malformed mask with the reason its error must give. A layer name is accepted inside an
  // array but not on its own, and a layer number must be whole.
  const std::pair<nlohmann::json, const char*> cases[] = {
      {nlohmann::json::array({40}), "layer 40 is outside 0-31"},
      {nlohmann::json::array({"NoSuchLayer"}), "unknown layer name \"NoSuchLayer\""},
      {"UI", "expected a layer mask"},
      {nlohmann::json::array({1.5}), "expected a layer number or name"},
  };
  for (auto& [value, message] : cases) {
    SCOPED_TRACE(value.dump());
    // Caught by hand because the text is checked too: it has to name the file, the field and the
    // reason.
    try {
      engine::SceneData::ParseScene(SceneWith({{{"type", "PhysicsTestMaskHolder"}, {"mask", value}}}), "bad.json");
      ADD_FAILURE() << "no error";
    } catch (const engine::SceneDataError& e) {
      std::string what = e.what();
      EXPECT_NE(what.find("bad.json"), std::string::npos) << what;
      EXPECT_NE(what.find("mask"), std::string::npos) << what;
      EXPECT_NE(what.find(message), std::string::npos) << what;
    }
  }
}

}  // namespace
