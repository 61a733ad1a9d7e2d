#include "platform/desktop/pacer.h"

#include "engine/animation/tween.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/stage.h"
#include "support/game_test.h"

namespace tests {
namespace {

using platform::Pacer;

// The real game, stepped as the window's loop steps it, with time simulated.
class Pacing : public GameTest {
 protected:
  struct Run {
    int longestStep = 0;  // in frames
    int changes = 0;      // steps that changed the picture
  };

  Run For(float seconds) {
    Run run;
    for (int frames = 0; frames < RoundToInt(seconds / kFrameSeconds);) {
      const int step = pacer.FramesOfNextStep(player.Game().SecondsToNextDue());
      player.frameSeconds = static_cast<float>(step) * kFrameSeconds;
      player.Frames(1);
      player.frameSeconds = kFrameSeconds;
      player.Game().Get<Stage>().Compose(frame);
      const bool changed = !(frame.screen == shown.screen);
      pacer.Shown(changed);
      std::swap(frame, shown);
      run.longestStep = std::max(run.longestStep, step);
      run.changes += changed;
      frames += step;
    }
    return run;
  }

  void SettleInTheWorkshop() {
    WALK("store introShown yes\nstore TutorialCompleted 1\nlevel Level_A_3\nwait 7");
    const Run settling = For(2);
    ASSERT_EQ(settling.longestStep, 6);
    ASSERT_TRUE(pacer.AtRest());
  }

  Pacer pacer;
  Frame frame, shown;
};

TEST_F(Pacing, ARoomLeftAloneIsSteppedTenTimesASecond) {
  SettleInTheWorkshop();
  EXPECT_EQ(For(3).changes, 0);
  EXPECT_TRUE(pacer.AtRest());
}

// Each is started as a tap would start it, and runs for a second; a dialog opens by its animator.
TEST_F(Pacing, WhatMovesRunsAtSixtyFramesASecond) {
  SettleInTheWorkshop();
  const Ref<Node> camera = player.Game().FindTagged("MainCamera");
  const Ref<Node> disc = Build(R"({"name": "Disc", "position": [0, 0, 0],
    "components": [{"type": "Sprite", "size": 1, "color": "#ff0000", "order": 999}]})");
  const Ref<Sprite> sprite = disc->Get<Sprite>();
  const std::tuple<std::string, std::function<void()>, float, int> starts[] = {
      // what, how it starts, for how long it moves, in how many frames at least
      {"tween", [&] { TweenMoveY(disc, 2, 1); }, 0.9f, 50},
      {"camera", [&] { TweenMove(camera, camera->Position() + Vec3(1, 0, 0), 1); }, 0.9f, 50},
      {"fade", [&] { TweenColor(*sprite, sprite->color, Color::Clear(), 1); }, 0.9f, 50},
      {"animator", [&] { WALK("tap SettingsButton"); }, 0.25f, 10},
  };
  for (const auto& [what, start, seconds, changes] : starts) {
    pacer.Disturbed();
    start();
    const Run moving = For(seconds);
    EXPECT_EQ(moving.longestStep, 1) << what;
    EXPECT_GE(moving.changes, changes) << what;
    For(1.5f);
    EXPECT_TRUE(pacer.AtRest()) << what;
  }
}

TEST_F(Pacing, TheIntroTypesAndFadesAtSixtyFramesASecond) {
  const Run intro = For(6);
  EXPECT_EQ(intro.longestStep, 1);
  EXPECT_GE(intro.changes, 300);
}

TEST(Pacer, ARestingStepWaitsForWhatIsDueButNoLongerThanATenth) {
  const std::pair<double, double> cases[] = {
      {0, kFrameSeconds}, {0.05, 0.05}, {0.1, 0.1}, {5, 0.1}, {1.0 / 0.0, 0.1}};
  for (const auto& [due, rest] : cases) EXPECT_DOUBLE_EQ(Pacer::RestingSeconds(due), rest) << due;
  Pacer pacer;
  for (int i = 0; i < Pacer::kStillFramesBeforeRest; ++i) pacer.Shown(false);
  EXPECT_EQ(pacer.FramesOfNextStep(0.03), 2);
  pacer.Disturbed();
  EXPECT_EQ(pacer.FramesOfNextStep(0.03), 1);
}

}  // namespace
}  // namespace tests
