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
    int longestStep = 0;        // in frames, a rest included
    int longestMovingStep = 0;  // of those that follow a change of the picture
    int steps = 0;
    int changes = 0;       // steps that changed the picture
    int firstChange = -1;  // the frame of the first
  };

  // As the window's loop steps: at rest, it waits for what is due, and makes up the frames missed
  // in a frame that shows nothing and one of the usual length.
  Run For(float seconds) {
    World& game = player.Game();
    Run run;
    bool moved = false;
    for (int frames = 0, total = RoundToInt(seconds / kFrameSeconds); frames < total;) {
      int step = 1;
      if (pacer.AtRest()) {
        const double rest =
            Pacer::RestingSeconds(game.SecondsToNextDue(), game.SecondsToNextWork());
        step = static_cast<int>(
            std::min<double>(std::ceil(rest / kFrameSeconds - 1e-3), total - frames));
        const std::int64_t caughtUp = Pacer::FramesToCatchUp(step - 1, game.SecondsToNextWork());
        if (caughtUp > 0) game.CatchUp(static_cast<float>(caughtUp) * kFrameSeconds);
        player.frameSeconds = static_cast<float>(step - caughtUp) * kFrameSeconds;
      }
      player.Frames(1);
      player.frameSeconds = kFrameSeconds;
      game.Get<Stage>().Compose(frame);
      const bool changed = !(frame.screen == shown.screen);
      pacer.Shown(changed);
      std::swap(frame, shown);
      run.longestStep = std::max(run.longestStep, step);
      if (moved) run.longestMovingStep = std::max(run.longestMovingStep, step);
      moved = changed;
      ++run.steps;
      run.changes += changed;
      frames += step;
      if (changed && run.firstChange < 0) run.firstChange = frames;
    }
    return run;
  }

  void SettleInTheWorkshop() {
    WALK("store introShown yes\nstore TutorialCompleted 1\nlevel Level_A_3\nwait 7");
    For(2);
    ASSERT_TRUE(pacer.AtRest());
  }

  Pacer pacer;
  Frame frame, shown;
};

// Nothing in the workshop has work of its own once it is still, so the loop waits for input; the
// game's time keeps pace all the same.
TEST_F(Pacing, ARoomLeftAloneWaitsForInput) {
  SettleInTheWorkshop();
  const double before = player.Game().clock.gameTime;
  const Run rest = For(3);
  EXPECT_EQ(rest.changes, 0);
  EXPECT_LE(rest.steps, 2);
  EXPECT_NEAR(player.Game().clock.gameTime - before, 3, 1e-3);
  EXPECT_TRUE(pacer.AtRest());
}

// Whatever a room keeps running once it stands still (a looped pose, a follower of the camera) has
// to say that it has no work, or the window steps on ten times a second.
TEST_F(Pacing, EveryRoomWaitsForInputOnceStill) {
  SettleInTheWorkshop();
  for (const char* room : {"C_3", "G_1", "F_2", "A_1", "A_2", "A_3", "A_4", "A_5", "B_1", "H_1",
                           "E_4", "G_4", "H_5"}) {
    WALK(fmt::format("level Level_{}\nwait 7", room));
    pacer.Disturbed();
    For(2);
    EXPECT_LE(For(5).steps, 2) << room;
  }
}

// An answer that comes in a rest starts a tween at its time, and the tween runs at sixty a second.
TEST_F(Pacing, WorkThatFallsDueInARestRunsOnTime) {
  SettleInTheWorkshop();
  const Ref<Node> disc = Build(R"({"name": "Disc", "position": [0, 0, 0],
    "components": [{"type": "Sprite", "size": 1, "color": "#ff0000", "order": 999}]})");
  For(1);
  ASSERT_TRUE(pacer.AtRest());
  player.Game().host.inbox->Post([&] { TweenMoveY(disc, 2, 1); }, 2);
  const Run run = For(3.5f);
  EXPECT_NEAR(run.firstChange, 120, 2);
  EXPECT_GE(run.changes, 55);
  EXPECT_EQ(run.longestMovingStep, 1);
  EXPECT_NEAR(disc->Position().y, 2, 1e-4);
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

// While something has work in every frame, a rest waits for what is due, but a tenth at most.
TEST(Pacer, ARestWaitsForTheNextWork) {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  const std::tuple<double, double, double> cases[] = {
      // due, work, rest
      {kNever, kNever, kNever}, {5, 5, 5},       {kNever, 0.001, kFrameSeconds},
      {0, 0, kFrameSeconds},    {0.05, 0, 0.05}, {5, 0, 0.1},
      {kNever, 0, 0.1},
  };
  for (const auto& [due, work, rest] : cases) {
    EXPECT_DOUBLE_EQ(Pacer::RestingSeconds(due, work), rest) << due << " " << work;
  }
  EXPECT_EQ(Pacer::FramesToCatchUp(100, kNever), 100);
  EXPECT_EQ(Pacer::FramesToCatchUp(100, 0.51), 30);
  EXPECT_EQ(Pacer::FramesToCatchUp(100, 0), 0);
  EXPECT_EQ(Pacer::FramesToCatchUp(0, kNever), 0);
}

}  // namespace
}  // namespace tests
