/*
 * These tests place UI objects in a running world, step it in frames of 1/60 s and read pixels
 * back from an offscreen output at a quarter of the canvas size. Drawing a frame is what asks for
 * sprites and lays out text, so checks on the caches come after a step, and counters such as
 * FramesDrawn and PendingCount show work that pixels cannot. Loads finish in the background and
 * take effect in a later frame, which is why many tests step until none is pending before they
 * look at colours.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ImageCompare.h"
#include "RenderFixture.h"

#include <functional>
#include <thread>

#include "engine/core/BackgroundWorker.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::CanvasGroup;
using engine::Color;
using engine::Image;
using render_testing::NearColor;

constexpr Color kRed{1, 0, 0, 1};

class RenderSystemTest : public render_testing::RenderTest {
 protected:
  // Covers 200 x 200 canvas units from (x, y), which is 50 x 50 pixels at quarter scale, so a
  // sample near the middle stays well clear of the edges.
  Image* Square(const char* name, float x, float y, Color color, engine::GameObject* parent = nullptr) {
    auto* image = Place(name, x, y, 200, 200, parent)->AddComponent<Image>();
    image->color = color;
    return image;
  }
};

TEST_F(RenderSystemTest, GroupOpacityMultipliesDownTheHierarchyAndZeroDrawsNothing) {
  struct Case {
    std::vector<float> groups;  // alphas from the outer group inwards
    float imageAlpha;
    float expectedRed;
  };
  // Over the opaque black background the red that remains is the product of the group alphas and
  // the image alpha: {0.5, 0.5} with image alpha 1 gives 0.25, and {1, 0} gives 0 although the
  // outer group is opaque.
  const Case cases[] = {{{}, 1, 1}, {{0.5f}, 1, 0.5f}, {{0.5f, 0.5f}, 1, 0.25f}, {{0.5f}, 0.5f, 0.25f}, {{1, 0}, 1, 0}};
  for (const Case& c : cases) {
    // With no groups this stays null and the square becomes a root itself, which is the case
    // without any group opacity.
    engine::GameObject* parent = nullptr;
    for (float a : c.groups) {
      parent = Place("group", 0, 0, 1080, 1920, parent);
      parent->AddComponent<CanvasGroup>()->alpha = a;
    }
    Square("square", 100, 100, {1, 0, 0, c.imageAlpha}, parent);
    Step();
    EXPECT_THAT(CanvasPixel(200, 200), NearColor(Color{c.expectedRed, 0, 0, 1}, 2)) << "groups " << c.groups.size();
    // Clears the canvas between cases, since a square left behind would show through the
    // half-transparent one of the next case.
    for (auto& root : world.Roots()) world.Destroy(root.get());
    Step();
  }
}

TEST_F(RenderSystemTest, RootsDrawBySortingOrderThenHierarchyOrder) {
  engine::GameObject* front = Place("front", 0, 0, 1080, 1920);
  // The front root is created first, so creation order alone would put it underneath; the sorting
  // order of 5 has to lift it over the back root, which keeps the default.
  front->AddComponent<engine::Canvas>()->sortingOrder = 5;
  Square("blue", 0, 0, {0, 0, 1, 1}, front);
  engine::GameObject* back = Place("back", 0, 0, 1080, 1920);
  Square("red", 100, 100, kRed, back);
  Square("green", 200, 200, {0, 1, 0, 1}, back);  // after red in the same hierarchy: over it
  Step();
  // Blue covers 0 to 200 and red 100 to 300 on both axes, so both lie under this point and only
  // the draw order decides which one shows.
  EXPECT_THAT(CanvasPixel(150, 150), NearColor(Color{0, 0, 1, 1}, 2));
  EXPECT_THAT(CanvasPixel(350, 350), NearColor(Color{0, 1, 0, 1}, 2));
  EXPECT_THAT(CanvasPixel(250, 150), NearColor(kRed, 2)) << "red outside the others";
}

TEST_F(RenderSystemTest, UnchangedFrameIsNotDrawnAgain) {
  Image* image = Square("square", 100, 100, kRed);
  Step();
  // The count is taken after the first draw, so the later checks are relative to it and do not
  // depend on how many frames start-up took.
  const auto drawn = render->FramesDrawn();
  Step(5);
  EXPECT_EQ(render->FramesDrawn(), drawn);

  image->color = {0, 1, 0, 1};
  // Three steps but one draw: the first shows the new colour and the other two find nothing
  // changed.
  Step(3);
  EXPECT_EQ(render->FramesDrawn(), drawn + 1) << "a colour change draws one frame";

  image->gameObject().rect.anchoredPosition.x += 10;
  Step();
  image->gameObject().rect.rotation = 15;
  Step();
  image->gameObject().SetActive(false);
  Step();
  // One draw for the colour plus one for each of the three changes above, which are stepped singly
  // because changes made within the same frame could share a draw.
  EXPECT_EQ(render->FramesDrawn(), drawn + 4) << "moves, turns and hiding are drawn";

  // Nothing in the world has changed here, so the extra draw comes from the request alone.
  render->RequestRedraw();
  Step();
  EXPECT_EQ(render->FramesDrawn(), drawn + 5);
}

TEST_F(RenderSystemTest, SpriteLoadsInTheBackgroundAndAppearsInALaterFrame) {
  Image* star = Place("star", 340, 760, 400, 400)->AddComponent<Image>();
  star->sprite = {"Sprites/Others/star"};
  Step();
  EXPECT_GT(render->sprites().PendingCount(), 0u) << "the load runs on the worker";
  EXPECT_THAT(CanvasPixel(540, 960), NearColor(Color::Black(), 0)) << "nothing drawn while it loads";
  StepUntilSpritesLoaded();
  EXPECT_THAT(CanvasPixel(540, 960), NearColor((Color{0xf2 / 255.f, 0xc5 / 255.f, 0x31 / 255.f, 1}), 4));
  // This point is inside the image's rectangle, 10 units from its corner at (340, 760), so it
  // checks that the transparent part of the picture stays clear and not merely that drawing stops
  // at the rectangle.
  EXPECT_THAT(CanvasPixel(350, 770), NearColor(Color::Black(), 0)) << "outside the star stays clear";
}

TEST_F(RenderSystemTest, SpriteUnderAClearGroupLoadsSoItShowsAtOnceWhenFadedIn) {
  engine::GameObject* panel = Place("panel", 0, 0, 1080, 1920);
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  group->alpha = 0;
  Place("star", 340, 760, 400, 400, panel)->AddComponent<Image>()->sprite = {"Sprites/Others/star"};
  StepUntilSpritesLoaded();
  EXPECT_THAT(CanvasPixel(540, 960), NearColor(Color::Black(), 0)) << "a clear group draws nothing";
  group->alpha = 1;
  // A single step is the point of the test: a load that began only now would still be pending in
  // this frame and the pixel would stay black.
  Step();
  EXPECT_THAT(CanvasPixel(540, 960), NearColor((Color{0xf2 / 255.f, 0xc5 / 255.f, 0x31 / 255.f, 1}), 4))
      << "the picture was ready before the group became visible";
}

TEST_F(RenderSystemTest, UnloadableSpriteIsLoggedOnceWithItsReasonAndDrawsNothing) {
  struct Case {
    const char* path;
    const char* reason;
  };
  const Case cases[] = {
      {"Sprites/Others/no_such_picture", "no such picture"},
      {"../Scenes/Placeholder", "refused"},  // leaves the resource folder: refused, not missing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Made anew for each case, so the count of errors below covers this sprite only.
    engine::log::Capture log;
    engine::GameObject* broken = Place("broken", 0, 0, 400, 400);
    broken->AddComponent<Image>()->sprite = {c.path};
    // The frames after the failure draw the same image again and must neither retry with a new
    // message nor leave the load pending.
    Step(3);
    EXPECT_EQ(render->sprites().PendingCount(), 0u);
    auto errors = log.Messages(engine::log::Level::Error);
    ASSERT_EQ(errors.size(), 1u) << "one message, logged once and not every frame";
    EXPECT_THAT(errors[0], ::testing::HasSubstr(c.path));
    EXPECT_THAT(errors[0], ::testing::HasSubstr(c.reason));
    EXPECT_THAT(CanvasPixel(200, 200), NearColor(Color::Black(), 0));
    world.Destroy(broken);
    Step();
  }
}

// A scene of its own for the swaps below: one root holding an image, and
// a label at `fontSize` when it is given.
std::vector<std::unique_ptr<engine::GameObject>> SceneWith(const char* sprite, engine::Color color = engine::Color::White(),
                                                           int fontSize = 0) {
  std::vector<std::unique_ptr<engine::GameObject>> roots;
  // The label gets a root of its own, so a font size above 0 gives two roots and the default of 0
  // gives the image alone.
  for (int i = 0; i < (fontSize > 0 ? 2 : 1); ++i) {
    auto root = std::make_unique<engine::GameObject>("scene root");
    root->rect.anchorMin = {0, 0};
    root->rect.anchorMax = {1, 1};
    if (i == 0) {
      auto* image = root->AddComponent<Image>();
      // A null sprite leaves a plain image filled with its colour, which makes a scene that has
      // nothing to load.
      if (sprite) image->sprite = {sprite};
      image->color = color;
    } else {
      auto* label = root->AddComponent<engine::Text>();
      label->text = "あ";
      label->fontSize = fontSize;
    }
    roots.push_back(std::move(root));
  }
  return roots;
}

// The star's colour at its middle, where the canvas centre (540, 960) falls in these tests; that
// is pixel (135, 240) of the output.
const Color kStar{0xf2 / 255.f, 0xc5 / 255.f, 0x31 / 255.f, 1};

TEST_F(RenderSystemTest, ASceneIsFirstShownWithThePicturesItDraws) {
  engine::LockstepScope lockstep;  // the decode is done by the next frame, however fast frames come
  world.ScheduleSceneSwap(SceneWith(nullptr, kRed));
  Step();
  world.ScheduleSceneSwap(SceneWith("Sprites/Others/star"));
  // Read after the swap is scheduled but before the step that carries it out, so a frame of the
  // new scene drawn too early would be counted.
  const auto drawn = render->FramesDrawn();
  Step();
  ASSERT_GT(render->sprites().PendingCount(), 0u);
  EXPECT_EQ(render->FramesDrawn(), drawn) << "not shown while its picture loads";
  auto output = render->display().ReadOutput();
  ASSERT_TRUE(output);
  EXPECT_THAT(output->At(135, 240), NearColor(kRed, 2)) << "the scene before stays meanwhile";
  testing_support::StepUntil(engine, [&] { return render->FramesDrawn() > drawn; });
  EXPECT_EQ(render->FramesDrawn(), drawn + 1);
  // StepUntil stops at the first newly drawn frame, so nothing pending at this moment means that
  // very frame already had the picture.
  EXPECT_EQ(render->sprites().PendingCount(), 0u) << "its first frame comes once the picture is there";
  output = render->display().ReadOutput();
  ASSERT_TRUE(output);
  EXPECT_THAT(output->At(135, 240), NearColor(kStar, 4));
}

TEST_F(RenderSystemTest, PicturesAndFontSizesOfAScenePassedTwoScenesAgoAreReleased) {
  world.ScheduleSceneSwap(SceneWith("Sprites/Others/star", engine::Color::White(), 80));
  StepUntilSpritesLoaded();
  EXPECT_EQ(render->sprites().Count(), 1u);
  EXPECT_EQ(render->fonts().Count(), 1u);
  world.ScheduleSceneSwap(SceneWith("Sprites/Others/key", engine::Color::White(), 120));
  StepUntilSpritesLoaded();
  EXPECT_EQ(render->sprites().Count(), 2u) << "the scene just left keeps its pictures";
  EXPECT_EQ(render->fonts().Count(), 2u);
  // This scene uses the same picture and font size as the one before, so it adds nothing to either
  // cache and the counts can only fall by releasing what the first scene used.
  world.ScheduleSceneSwap(SceneWith("Sprites/Others/key", engine::Color::White(), 120));
  StepUntilSpritesLoaded();
  EXPECT_EQ(render->sprites().Count(), 1u) << "the star, drawn two scenes ago, is gone; the key stays";
  EXPECT_EQ(render->fonts().Count(), 1u) << "so is its font size";
  world.ScheduleSceneSwap(SceneWith("Sprites/Others/star"));
  StepUntilSpritesLoaded();
  EXPECT_THAT(CanvasPixel(540, 960), NearColor(kStar, 4)) << "loaded again when asked for";
}

TEST_F(RenderSystemTest, AFrameThatChangesLittleShowsWhatAWholeDrawShows) {
  Image* back = Place("back", 0, 0, 1080, 1920)->AddComponent<Image>();
  // The room fills the canvas behind everything else, so whatever a change uncovers has to be
  // drawn again from it, and old pixels left in place would show up in the comparison.
  back->sprite = {"Sprites/Others/room1"};
  Image* lamp = Square("lamp", 100, 100, kRed);
  Image* other = Square("other", 500, 900, {0, 0, 1, 0.5f});
  auto* label = Place("label", 60, 1500, 960, 100)->AddComponent<engine::Text>();
  label->text = "あいう";
  label->fontSize = 60;
  StepUntilSpritesLoaded();
  const std::function<void()> changes[] = {
      [&] { lamp->color = {0, 1, 0, 1}; },                                      // a colour
      [&] { lamp->gameObject().rect.anchoredPosition.x += 37; },                // a move
      [&] { other->gameObject().rect.rotation = 20; },                          // a turn
      [&] { label->text = "あいうえお"; },                                       // text typed on
      [&] { other->gameObject().SetActive(false); },                            // hidden
      [&] { lamp->color = {1, 1, 0, 0.5f}; },                                   // faded over the room
      [&] { back->gameObject().rect.anchoredPosition.x = 3; },                  // the whole room moves
  };
  // The changes are not undone and build on each other: the lamp moves from x 100 to 137 in the
  // second one, and its later fade is blended over the room at that new place.
  for (size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE(i);
    changes[i]();
    Step();
    auto shown = render->display().ReadOutput();
    auto whole = render->Capture();
    ASSERT_TRUE(shown && whole);
    // Compared exactly and without a tolerance, so even a rounding difference of one step between
    // the partial and the whole draw fails.
    EXPECT_TRUE(shown->pixels == whole->pixels);
  }
}

TEST_F(RenderSystemTest, PreloadFromAnotherThreadIsReadyAtTheNextFrame) {
  bool ok = false;
  // The size matches the image placed below: 400 canvas units at quarter scale are 100 pixels.
  std::thread loader([&] { ok = render->sprites().Preload("Sprites/Others/star", {100, 100}); });
  // Joining first makes it legal to read `ok`, which the other thread writes, and a std::thread
  // destroyed while still joinable would end the program.
  loader.join();
  EXPECT_TRUE(ok);
  // The preload has succeeded but still counts as pending, because its result is only taken over
  // by the next frame.
  EXPECT_EQ(render->sprites().PendingCount(), 1u);
  Step();
  EXPECT_EQ(render->sprites().PendingCount(), 0u);
  Place("star", 340, 760, 400, 400)->AddComponent<Image>()->sprite = {"Sprites/Others/star"};
  Step();
  EXPECT_THAT(CanvasPixel(540, 960), NearColor((Color{0xf2 / 255.f, 0xc5 / 255.f, 0x31 / 255.f, 1}), 4))
      << "drawn in the first frame that asks for it";
  EXPECT_FALSE(render->sprites().Preload("Sprites/Others/missing"));
}

TEST_F(RenderSystemTest, UnchangedTextIsLaidOutOnceAndChangedTextOnceMore) {
  auto* text = Place("label", 0, 0, 1080, 200)->AddComponent<engine::Text>();
  text->text = "こんにちは";
  Step(10);
  EXPECT_EQ(render->texts().BlockCount(), 1u);
  text->color = kRed;
  Step(5);
  EXPECT_EQ(render->texts().BlockCount(), 1u) << "a colour change reuses the lines";
  text->text = "さようなら";
  Step();
  // The old text's block is still held next to the new one, hence two.
  EXPECT_EQ(render->texts().BlockCount(), 2u);
  // About 6.7 s of game time. The text on show does not change meanwhile, so its own block must
  // outlive the wait while the other one goes.
  Step(400);
  EXPECT_EQ(render->texts().BlockCount(), 1u) << "the unused block is dropped after a while";
}

TEST_F(RenderSystemTest, PreserveAspectFitsThePictureInsideItsRectangle) {
  Image* star = Place("star", 0, 0, 1080, 400)->AddComponent<Image>();
  star->sprite = {"Sprites/Others/star"};
  star->preserveAspect = true;
  StepUntilSpritesLoaded();
  EXPECT_THAT(CanvasPixel(540, 200), NearColor((Color{0xf2 / 255.f, 0xc5 / 255.f, 0x31 / 255.f, 1}), 4));
  // A square picture fitted to the height of 400 would cover x from 340 to 740, leaving this point
  // empty although it is inside the rectangle.
  EXPECT_THAT(CanvasPixel(200, 200), NearColor(Color::Black(), 0)) << "not stretched sideways";
}

TEST_F(RenderSystemTest, ScreenshotIsAPngOfTheCanvasAtTheChosenSize) {
  Square("square", 0, 0, kRed);
  Step();
  auto file = data.Path() / "shot.png";
  ASSERT_TRUE(render->CaptureScreenshot(file, 108, 192));
  auto shot = render_testing::ReadPng(file);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 108);
  EXPECT_EQ(shot->height, 192);
  // The shot is a tenth of the canvas whatever the output size, so the 200 unit square covers
  // pixels 0 to 20: (5, 5) is inside it and (30, 30) outside.
  EXPECT_THAT(shot->At(5, 5), NearColor(kRed, 2));
  EXPECT_THAT(shot->At(30, 30), NearColor(Color::Black(), 0));
}

}  // namespace
