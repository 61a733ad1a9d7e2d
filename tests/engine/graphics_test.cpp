/*
 * Checks sprites, images, materials, lines and particles by their numbers, without looking at
 * pixels. Compose has the world's Stage fill a fresh Frame, whose batches and quad counts tell
 * what would be drawn. Image files are written as short texts or broken byte strings, so each test
 * holds its whole input.
 */
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/stage.h"
#include "support/engine_test.h"

namespace tests {
namespace {

class GraphicsTest : public EngineTest {
 protected:
  // Starts from an empty frame every time, so two calls can be compared without the first adding
  // to the second.
  Frame Compose() {
    Frame frame;
    world->Get<Stage>().Compose(frame);
    return frame;
  }
};

// A hundred pixels make one unit, so the image is 2 by 1, and a pivot of 0.25 puts its left edge
// at -0.5. Flipped, it spans -1.5 to 0.5; scaled by 2 and moved by 10 that is 7 to 11. At size 4
// the pivot lies 1 from the edge, and the flip turns -1 to 3 into -3 to 1.
TEST_F(GraphicsTest, SpriteBoundsFollowPivotFlipSizeAndScale) {
  Write("a.svg", R"(<?xml version="1.0"?><svg width="200px" height="100" data-pivot="0.25 0"/>)");
  const auto sprite = Build(R"({"position": [10, 0], "scale": 2,
    "components": [{"type": "Sprite", "image": "a.svg"}]})")
                          ->Get<Sprite>();
  EXPECT_EQ(sprite->LocalBounds(), (Rect{{-0.5f, 0}, {1.5f, 1}}));
  sprite->flipX = true;
  EXPECT_EQ(sprite->Bounds(), (Rect{{7, 0}, {11, 2}}));
  sprite->SetSize({4, 3});
  EXPECT_EQ(sprite->LocalBounds(), (Rect{{-3, 0}, {1, 3}}));
}

TEST_F(GraphicsTest, BadImagesAreErrorsThatNameTheFile) {
  // Covers nothing at all, plain words, a cut-off tag, a missing and a huge height, a border with
  // too few numbers, and PNG and JPEG files that end after their first bytes. None holds a zero
  // byte, so a C string carries them whole.
  for (const char* bytes :
       {"", "words", "<svg", "<svg width='5'/>", "<svg width='5' height='1e9'/>",
        "<svg width='5' height='5' data-border='1 2'/>", "\x89PNG\r\n\x1a\n", "\xff\xd8\xff"}) {
    Write("bad.png", bytes);
    EXPECT_FALSE(LoadAsset<Image>("bad.png")) << bytes;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad.png")));
  }
}

// Twenty sprites and the additive Glow make 21 quads in one batch, so a different blend does not
// split it. The other four are not drawn: one is out of view, one behind the camera, one on a
// layer outside the mask, and one fully transparent.
TEST_F(GraphicsTest, LikeSpritesShareABatchAndUnseenOnesCostNothing) {
  Write("a.svg", R"(<svg width="10" height="10"/>)");
  const auto scene = Build(R"({"children": [
    {"position": [0, 0, -1], "components": [{"type": "Camera", "layerMask": 1}]},
    {"repeat": 20, "components": [{"type": "Sprite", "image": "a.svg"}]},
    {"name": "Glow", "components": [{"type": "Sprite", "image": "a.svg", "material": {"blend": "Additive"}}]},
    {"position": [99, 0], "components": [{"type": "Sprite", "image": "a.svg"}]},
    {"position": [0, 0, -2], "components": [{"type": "Sprite", "image": "a.svg"}]},
    {"layer": 3, "components": [{"type": "Sprite", "image": "a.svg"}]},
    {"components": [{"type": "Sprite", "image": "a.svg", "color": "#ffffff00"}]}]})");
  const Frame frame = Compose();
  ASSERT_EQ(frame.screen.batches.size(), 1U);
  EXPECT_EQ(frame.screen.batches[0].quadCount, 21);

  // Child 0 is the camera, so this removes one of the repeated sprites. With Glow switched off as
  // well, 21 becomes 19.
  scene->Child(1)->DestroyNow();
  scene->Find("Glow")->SetActive(false);
  EXPECT_EQ(Compose().screen.batches[0].quadCount, 19);
}

TEST_F(GraphicsTest, AnUnknownSortingLayerIsReportedOnce) {
  Build(R"({"components": [{"type": "SortingLayers", "names": ["Default", "Front"]},
                           {"type": "Sprite", "sortingLayer": "Frnt"}]})");
  // Composed twice on purpose: a message on every frame would give two errors here.
  Compose();
  Compose();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("did you mean \"Front\"")));
}

TEST_F(GraphicsTest, AnOwnMaterialLeavesTheSharedOneAlone) {
  Write("wire.json", R"({"outlineWidth": 7})");
  const auto sprite =
      Build(R"({"components": [{"type": "Sprite", "material": "wire.json"}]})")->Get<Sprite>();
  // The second call must return the same copy, or the color just set would be lost. The file's
  // material keeps its clear outline.
  sprite->OwnMaterial().outlineColor = Color::White();
  EXPECT_EQ(sprite->OwnMaterial().outlineColor, Color::White());
  EXPECT_EQ(sprite->material->outlineWidth, 7);
  EXPECT_EQ(LoadAsset<Material>("wire.json")->outlineColor, Color::Clear());
}

// (2, 1) lies exactly 1 from the line between its neighbours and goes, so the tolerance includes
// its limit; (5.5, 3) is 0.5 off and goes too. First and last point coincide, so the line between
// the ends has no length to measure against, and both must still be kept.
TEST_F(GraphicsTest, SimplifyingALineKeepsItsEndsAndItsRealCorners) {
  const auto line = Build(R"({"components": ["LineRenderer"]})")->Get<LineRenderer>();
  line->positions = {{0, 0, 0}, {2, 1, 0}, {5, 0, 0}, {5.5f, 3, 0}, {5, 6, 0}, {0, 0, 0}};
  line->Simplify(1);
  EXPECT_THAT(line->positions, ElementsAre(Vec3(), Vec3(5, 0, 0), Vec3(5, 6, 0), Vec3()));
}

// Five burst at once and ten a second for 0.55 s add five more, all alive at 0.9 s. At 1.6 s even
// a particle born at 0.55 s is past its lifetime of 1, and the node is gone.
TEST_F(GraphicsTest, ParticlesBurstEmitDieAndRemoveTheirNode) {
  // A copy that nobody draws from. If both give the same number at the end, the particles took
  // none from the world's source.
  RandomSource untouched = world->random;
  const auto particles = Build(R"({"components": [{"type": "Particles", "burst": 5, "rate": 10,
    "duration": 0.55, "lifetime": 1, "destroyWhenDone": true}]})")
                             ->Get<Particles>();
  particles->Play();
  EXPECT_EQ(particles->Count(), 5);
  Wait(0.9f);
  EXPECT_EQ(particles->Count(), 10);
  Wait(0.7f);
  EXPECT_FALSE(particles);
  EXPECT_EQ(world->random.Float(), untouched.Float());
}

}  // namespace
}  // namespace tests
