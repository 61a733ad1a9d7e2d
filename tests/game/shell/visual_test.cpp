/*
 * Builds small scenes from JSON and checks the shell's paths, fades, blur, camera bars and box
 * placement after a known number of frames or seconds. No main scene is set, so each test brings
 * the nodes it needs. PathTest shares one path of two segments between its tests, and its expected
 * positions rest on the frame length that its constructor sets. Tests that count frames of a fade
 * rest on the fade's fixed step per frame instead.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/shell/visual/bezier_curve_transform_animation.h"
#include "game/shell/visual/blur_renderer.h"
#include "game/shell/visual/fade_in_out.h"
#include "game/shell/visual/image_fade.h"
#include "game/shell/visual/positioning.h"
#include "game/shell/visual/scene_helpers.h"
#include "support/game_test.h"

namespace tests {
namespace {

using namespace game::shell;
using Path = BezierCurveTransformAnimation;

class VisualTest : public GameTest {
 protected:
  VisualTest() { player.mainScene.clear(); }
};

// Two segments of a second each, from x = 0 by 10 to 30, stepped by a quarter of a second.
class PathTest : public VisualTest {
 protected:
  PathTest() {
    // Quarters are exact in binary, so times add up without rounding and positions can be compared
    // with EXPECT_EQ.
    player.frameSeconds = 0.25f;
    path = Build(R"({"components": [{"type": "BezierCurveTransformAnimation", "target": "Token",
        "segments": [{"startPoint": "A", "endPoint": "B"}, {"startPoint": "B", "endPoint": "C"}]}],
      "children": [{"name": "Token"},
        {"name": "A", "components": ["BezierCurveTransformPathPoint"]},
        {"name": "B", "position": [10, 0], "components": ["BezierCurveTransformPathPoint"]},
        {"name": "C", "position": [30, 0], "scale": 3, "components": ["BezierCurveTransformPathPoint"]}]})")
               ->Get<Path>();
    path->onAnimationEndEvent.Add(&player, [this] { ++ends; });
  }
  float X() const { return path->target->Position().x; }

  Ref<Path> path;
  int ends = 0;
};

TEST_F(PathTest, EachLoopModeEndsItsOwnWay) {
  using enum Path::LoopMode;
  using enum Path::Status;
  // Twelve frames make 3 seconds, longer than the 2 that both segments take. Default has stopped
  // at the end, Discrete waits at the end of the first segment, and both loops are in the first
  // segment again, at x = 5. Repeating a single segment does not count as an end. Discrete must
  // stay last, because the lines after the loop resume from its pause.
  const std::tuple<Path::LoopMode, Path::Status, float, int> cases[] = {
      {Default, Stopped, 30, 1},
      {LoopAnimation, Running, 5, 1},
      {LoopSegment, Running, 5, 0},
      {Discrete, Paused, 10, 0}};
  for (const auto& [mode, status, x, endCount] : cases) {
    ends = 0;
    path->Stop();
    path->loopMode = mode;
    path->Play();
    player.Frames(12);
    EXPECT_EQ(std::tuple(path->status, X(), ends), std::tuple(status, x, endCount)) << NameOf(mode);
  }
  path->Resume();
  player.Frames(2);
  // Half a second into the second segment, x is 10 + 0.5 * 20 = 20, and the scale is halfway from
  // 1 at B to 3 at C.
  EXPECT_EQ(X(), 20);
  EXPECT_EQ(path->target->LocalScale(), Vec3(2));
}

TEST_F(PathTest, JumpsToATimeEvenOnALoopWithoutLength) {
  path->Process(2.5f);
  // A time beyond the end stays at the end in the default mode. In the loop, 2.5 seconds are one
  // pass of 2 and half a second more, which gives x = 5.
  EXPECT_EQ(X(), 30);
  path->loopMode = Path::LoopMode::LoopAnimation;
  path->Process(2.5f);
  EXPECT_EQ(X(), 5);
  path->Process(4);
  // A whole number of passes lands on the end of the path, not on its start at 0.
  EXPECT_EQ(X(), 30);
  // Durations of -1 leave the loop no length by which to wrap the time, so the path pauses at the
  // end of the first segment.
  for (auto& segment : path->segments) segment.SetDuration(-1);
  path->Process(1);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(path->status, Path::Status::Paused);
}

TEST_F(PathTest, OnlyACurvedPathOvershootsAndReversingSwapsItsEnds) {
  EXPECT_EQ(path->GetPoint(0, 1.25f, false)->position.x, 10);
  path->pathMode = Path::PathMode::Bezier;
  // The straight path holds at 10 beyond its end, but the curve goes on. With no handles given,
  // its share of the way is 3t² - 2t³, which at t = 1.25 is 4.6875 - 3.90625 = 0.78125 of 10.
  EXPECT_FLOAT_EQ(path->GetPoint(0, 1.25f, false)->position.x, 7.8125f);
  path->ReverseSegments();
  EXPECT_EQ(path->GetPoint(0, 0, false)->position.x, 30);
  // An index past the last segment gives the end of the path, which after the reversal is A, and
  // logs nothing. A negative index gives no point and logs the one error.
  EXPECT_EQ(path->GetPoint(5, 0, false)->position.x, 0);
  EXPECT_FALSE(path->GetPoint(-1, 0, false));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("section")));
}

TEST_F(PathTest, ATargetKeepsItsSizeUnderAMirroredParent) {
  path->node->SetLocalScale({-2, 0, 1});
  Path::SetLossyScale(*path->target, Vec3(1));
  // The local scale is the wanted size divided by the parent's: 1 / -2 = -0.5. The parent's 0
  // cannot be divided by, so that axis gets 0.
  EXPECT_EQ(path->target->LocalScale(), Vec3(-0.5f, 0, 1));
}

TEST_F(PathTest, ARandomArcBendsLandsAndRemovesItself) {
  Path::CreateRandomBezier(path->target, {0, 0, 0}, {4, 0, 0}, {{}, {2, 3}, {}}, {}, 1);
  player.Frames(2);
  // Two frames reach the middle of the arc, where a cubic curve gives each inner control point a
  // weight of 3/8. The smallest bend, 2, therefore lifts the token by at least 0.75.
  EXPECT_GE(path->target->Position().y, 0.75f);
  player.Frames(4);
  EXPECT_EQ(path->target->Position(), Vec3(4, 0, 0));
  // The six frames make 1.5 seconds, so the arc of one second is over and its helper node must be
  // gone.
  EXPECT_FALSE(player.Find("Bezier Token"));
}

TEST_F(VisualTest, ATimedFadeThatIsReversedGoesBackFromWhereItIs) {
  const auto node = Build(
      R"({"components": ["Picture", {"type": "ImageFade", "secondsToFade": 1, "maxAlpha": 204}]})");
  const Color& color = node->Get<Picture>()->color;
  node->Get<ImageFade>()->FadeIn();
  player.Wait(0.5f);
  node->Get<ImageFade>()->FadeOut();
  // The alpha of 204 out of 255 is 0.8, and half the time gives 0.4. Reversing starts from there
  // instead of jumping to the full 0.8, and the way back takes as long as the way in did.
  EXPECT_NEAR(color.a, 0.4f, 0.03f);
  player.Wait(0.55f);
  EXPECT_EQ(color.a, 0);
  node->Get<ImageFade>()->FadeIn();
  player.Wait(1.1f);
  EXPECT_EQ(color.a, 0.8f);
}

TEST_F(VisualTest, SteppedFadesSwitchTheirColliderAndNode) {
  const auto node = Build(R"({"components": ["Sprite", "BoxCollider", {"type": "FadeInOutSprite",
    "FadeInOnEnable": true, "DisableAfterFadeOut": true, "DeactivateColliderAfterFadeOut": true}]})");
  player.Frames(40);
  // The fade adds 0.03 in each frame and stops at the first value of 1 or more, which is 34 * 0.03
  // = 1.02.
  EXPECT_NEAR(node->Get<Sprite>()->color.a, 1.02f, 0.001f);
  node->Get<FadeInOutSprite>()->FadeOutSprite();
  // Going down takes the same 34 steps: after 33 about 0.03 is left, and the next one reaches the
  // end and switches off the node and its collider.
  player.Frames(33);
  EXPECT_TRUE(node->IsActive());
  player.Frames(1);
  EXPECT_FALSE(node->IsActive());
  EXPECT_FALSE(node->Get<BoxCollider>()->IsEnabled());
}

TEST_F(VisualTest, SteppedFadesReachNestedPicturesAndOutlines) {
  const auto node = Build(R"({"components": [{"type": "Label", "outline": "#000000"},
      {"type": "FadeInOutText", "FadeInOnEnable": true},
      {"type": "FadeInOutImage", "FadeInOnEnable": true, "fadeInMax": 0.25}],
    "children": [{"components": ["Picture"], "children": [{"name": "Inner", "components": ["Picture"]}]},
                 {"name": "Apart", "components": ["Picture"]}]})");
  player.Frames(10);
  // The image fade stops exactly at its own maximum, and it reaches Inner through the first child
  // while Apart, the second, keeps its alpha. The text fade has made ten steps of 0.03.
  EXPECT_EQ(player.Require("Inner")->Get<Picture>()->color.a, 0.25f);
  EXPECT_EQ(player.Require("Apart")->Get<Picture>()->color.a, 1);
  EXPECT_NEAR(node->Get<Label>()->outline->color.a, 0.3f, 0.001f);
}

TEST_F(VisualTest, TheBlurSkipsOneHidingAndLeavesNoTintAfterSlowFrames) {
  // With frames this long, the last step of a fade overshoots its goal, so the exact 1 and 0 below
  // show that the tint is held to its range.
  player.frameSeconds = 0.3f;
  Build(
      R"({"tag": "MainCamera", "components": ["Camera"], "children": [{"use": "shell/blur.json"}]})");
  player.Frames(4);
  // The reference looks into the loaded material that the blur changes, so it follows the tint
  // without being fetched again.
  const Color& tint = LoadAsset<Material>("shell/blur.json:frost")->color;
  EXPECT_EQ(tint.a, 1);
  BlurRenderer::instance->ShowBlurAndDisableNextHideBlur();
  // This hiding is used up by the call before it, and the next one takes effect.
  BlurRenderer::instance->HideBlur();
  player.Frames(4);
  EXPECT_EQ(tint.a, 1);
  BlurRenderer::instance->HideBlur();
  player.Frames(4);
  EXPECT_EQ(tint.a, 0);
}

TEST_F(VisualTest, EveryCameraGetsBarsOnScreensThatAreTooNarrowOrTooWide) {
  const auto cameras =
      Build(R"({"children": [{"repeat": 2, "components": ["Camera", "FixIphoneXCamera"]}]})");
  // A screen of 1300 by 1000 is too narrow and keeps 977 of its height, and one of 2500 by 1000 is
  // too wide and keeps 2415 of its width. The last screen needs no bars, which also shows that
  // those of the screen before are taken away.
  const std::pair<IVec2, Vec2> cases[] = {
      {{1300, 1000}, {1, 0.977f}}, {{2500, 1000}, {0.966f, 1}}, {{1024, 768}, {1, 1}}};
  for (const auto& [screen, share] : cases) {
    player.Resize(screen);
    player.Frames(1);
    for (const auto& camera : cameras->GetAllBelow<Camera>()) {
      EXPECT_LT(Distance(camera->viewport.Size(), share), 0.001f);
      // A viewport centred on the screen has bars of equal size on both sides.
      EXPECT_LT(Distance(camera->viewport.Centre(), Vec2(0.5f)), 0.001f);
    }
  }
}

TEST_F(VisualTest, ABoxIsPlacedOverAWorldPointAndItsColliderCoversIt) {
  const auto camera = Build(R"({"tag": "MainCamera", "components": ["Camera"]})")->Get<Camera>();
  const auto canvas = Build(R"({"components": ["Canvas"], "children": [{"components": [
    {"type": "Box", "anchor": "TopRight", "size": [40, 20]}, "BoxCollider",
    "BoxColliderSizeRectangle", "SetBoxColliderOffsetOrSize"]}]})")
                          ->Get<Canvas>();
  const Ref<Node> node = canvas->node->Child(0);
  PlaceRectAtWorldPosition(*canvas, *camera, {2, -1}, *node->Get<Box>());
  player.Frames(1);
  EXPECT_LT(Distance(Vec2(node->Position()), Vec2(2, -1)), 0.02f);
  // The node sits at the box's top right corner, so the middle of the box lies half its size to
  // the left and below.
  EXPECT_EQ(node->Get<BoxCollider>()->Offset(), Vec2(-20, -10));

  node->Get<SetBoxColliderOffsetOrSize>()->SetBoxColliderSize("2.5,1");
  // A text with one number is refused, and the size set by the call before stays.
  EXPECT_THROW(node->Get<SetBoxColliderOffsetOrSize>()->SetBoxColliderSize("3"), Fault);
  EXPECT_EQ(node->Get<BoxCollider>()->Size(), Vec2(2.5f, 1));
}

}  // namespace
}  // namespace tests
