/*
 * Runs tweens through simulated time and checks the values they write, their callbacks and how
 * they end. The Easing tests sample curves directly; the others act on the fixture's node, advance
 * the clock and read the node back. Callbacks are given an owner, which can differ from the node
 * being tweened.
 */
#include "engine/animation/tween.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "support/engine_test.h"

namespace tests {
namespace {

TEST(Easing, CurvesHaveTheirWellKnownValues) {
  const std::tuple<Ease, float, float> cases[] = {{Ease::EaseInQuad, 0.5f, 0.25f},
                                                  {Ease::EaseOutCubic, 0.5f, 0.875f},
                                                  {Ease::EaseInOutQuart, 0.25f, 0.03125f},
                                                  {Ease::EaseInOutQuint, 0.75f, 0.984375f},
                                                  {Ease::EaseInOutSine, 0.25f, 0.14645f},
                                                  {Ease::EaseInExpo, 0.5f, 0.03125f},
                                                  {Ease::EaseOutCirc, 0.5f, 0.86603f},
                                                  {Ease::EaseOutBounce, 0.2f, 0.3025f},
                                                  {Ease::EaseOutBounce, 0.5f, 0.765625f},
                                                  {Ease::EaseOutBounce, 0.95f, 0.98453f},
                                                  {Ease::EaseOutBack, 0.5f, 1.0877f},
                                                  {Ease::EaseOutElastic, 0.15f, 1.35355f},
                                                  {Ease::Flash, 0.5f, 0.5f},
                                                  {Ease::Step, 0.99f, 0}};
  for (const auto& [ease, t, value] : cases)
    EXPECT_NEAR(Eased(ease, t), value, 1e-4f) << NameOf(ease);
}

TEST(Easing, NoCurveButStepJumps) {
  for (const Ease ease : AllValues<Ease>()) {
    for (int i = 0; i < 10000 && ease != Ease::Step; ++i) {
      // EaseOutCirc is steepest at its start, where one step of 1/10000 already climbs about
      // 0.0141, so the limit can't be much tighter.
      ASSERT_NEAR(Eased(ease, i / 1e4f), Eased(ease, (i + 1) / 1e4f), 0.02f) << NameOf(ease);
    }
  }
}

class Tweening : public EngineTest {
 protected:
  Ref<Node> node = Build(R"({"name": "Disc", "position": [1, 0, 3], "components": ["Body"]})");
};

TEST_F(Tweening, MoveEasesOutSurvivesDeactivationAndEndsExactly) {
  int steps = 0, done = 0;
  const Tween tween =
      TweenMoveY(node, 0.7f, 1).OnStep(node.Get(), [&] { ++steps; }).OnDone(node.Get(), [&] {
        ++done;
      });
  node->SetActive(false);
  Wait(0.5f);
  // Half the time covers 1 - 0.5 * 0.5 = 0.75 of the way, as a quadratic ease-out does, and 0.75 *
  // 0.7 = 0.525.
  EXPECT_NEAR(node->Position().y, 0.525f, 1e-4f);
  EXPECT_NEAR(tween.Progress(), 0.5f, 1e-4f);
  node->SetPositionXY({5, 0});
  Wait(1);
  EXPECT_EQ(node->Position(), Vec3(5, 0.7f, 3));
  // Time has run for 1.5 seconds, but the steps stop with the tween after one.
  EXPECT_EQ(steps, 60);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(tween.IsRunning());
}

TEST_F(Tweening, KillingOrLosingTheTargetEndsItSilently) {
  // This owner outlives the target, so the silence is due to Kill and to the target's loss, not to
  // a missing owner.
  const Ref<Node> owner = Build("{}");
  const auto fail = [] { ADD_FAILURE(); };
  const Ref<Sprite> sprite = node->Add<Sprite>();
  const Tween fade = TweenColor(*sprite, sprite->color, Color::Clear(), 1)
                         .With(Curve::Linear())
                         .OnDone(owner.Get(), fail);
  TweenSequence({TweenScale(node, Vec3(2), 1)}).OnDone(owner.Get(), fail);
  Wait(0.25f);
  fade.Kill();
  Wait(0.25f);
  EXPECT_NEAR(sprite->color.a, 0.75f, 1e-4f);
  node->Destroy();
  Wait(1);
}

TEST_F(Tweening, SequenceWaitsOnceAndLoopsWithoutDrift) {
  int loops = 0;
  TweenSequence({TweenScale(node, Vec3(2), 0.3f).With(Ease::Linear),
                 TweenScale(node, Vec3(1), 0.3f).With(Ease::Linear)})
      .Looped()
      .Delayed(0.5f)
      .OnLoop(node.Get(), [&] { ++loops; });
  Wait(0.45f);
  EXPECT_EQ(node->LocalScale().x, 1);
  Wait(0.2f);
  EXPECT_NEAR(node->LocalScale().x, 1.5f, 1e-3f);
  // These steps make 60 seconds, or 100 loops of 0.6, and must land on the same phase. Loops can
  // end inside a step, so the time left over has to carry into the next loop.
  for (int i = 0; i < 250; ++i) world->Step(0.24f);
  EXPECT_EQ(loops, 100);
  EXPECT_NEAR(node->LocalScale().x, 1.5f, 1e-2f);
}

TEST_F(Tweening, TurnTakesTheShorterWayAndCanBeChained) {
  node->SetLocalAngle(10);
  TweenLocalAngle(node, -30, 0.5f).With(Ease::Linear).OnDone(node.Get(), [&] {
    TweenAngle(node, 55, 0).Looped(2);
  });
  Wait(0.25f);
  // Halfway from 10 to -30 is -10, read as 350; the long way round to 330 would read 170.
  EXPECT_NEAR(node->Angle(), 350, 1e-2f);
  Wait(0.25f);
  // The tween begun in OnDone has no length, and still shows only in the next frame.
  EXPECT_EQ(node->Angle(), 330);
  Frames(1);
  EXPECT_EQ(node->Angle(), 55);
}

TEST_F(Tweening, JumpPeaksHalfwayAndShakeComesBackToRest) {
  TweenBodyJump(node->Get<Body>(), {5, 2}, 9, 1);
  Wait(0.5f);
  // Halfway between (1, 0) and (5, 2) is (3, 1), and the jump adds its height of 9 to that y.
  EXPECT_LT(Distance(node->Position(), Vec3(3, 10, 3)), 1e-3f);
  Wait(0.5f);
  const Vec3 rest{5, 2, 3};
  ASSERT_EQ(node->Position(), rest);

  TweenShake(node, 0.5f);
  Wait(0.1f);
  EXPECT_NEAR(Distance(node->Position(), rest), 1, 1e-3f);
  Wait(0.4f);
  EXPECT_EQ(node->Position(), rest);
}

}  // namespace
}  // namespace tests
