// The embroidery frame of the guest bedroom: its rule for a pin on a thread, and how a try that
// misses is shown and unpicked.
#include "game/level_puzzles/world_j/line_rules.h"
#include "engine/graphics/line_renderer.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

using engine::Vec2;
using game::world_j::LineRules;

TEST(LineRulesTest, APinCountsWithinTheToleranceOfTheThreadAndOfItsEnds) {
  struct Case {
    Vec2 pin, from, to;
    bool on;
  };
  const Case cases[] = {
      {{1, 1}, {0, 0}, {2, 2}, true},         // on a slanting thread
      {{1, 2.2f}, {0, 0}, {2, 2}, false},     // beside it
      {{2.8f, 2.8f}, {0, 0}, {2, 2}, true},   // beyond its end, inside the widened box
      {{3.2f, 3.2f}, {0, 0}, {2, 2}, false},  // farther beyond
      {{0.5f, 3}, {0, 0}, {0.2f, 5}, true},   // an upright thread is judged across only
      {{1.25f, 3}, {0, 0}, {0.2f, 5}, false},
      {{3, -0.7f}, {0, 0}, {5, -0.3f}, true},  // a level one along only
      {{3, 1.4f}, {0, 0}, {5, 0.3f}, false},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(LineRules::PointOnLine(each.pin, each.from, each.to, 1), each.on)
        << each.pin.x << ", " << each.pin.y;
  }
}

TEST(LineRulesTest, OnlyFinishedThreadsCoverPinsAndEveryPinMustBeCovered) {
  const std::vector<Vec2> pins = {{0, 0}, {2, 0}, {4, 4}};
  const std::vector<LineRules::Line> threads = {{{-1, 0}, {3, 0}}, {{4, 4}}, {}};
  const std::vector<bool> covered = LineRules::Covered(pins, threads, 0.3f);
  EXPECT_EQ(covered, (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(LineRules::AllCovered(covered));
  EXPECT_TRUE(
      LineRules::AllCovered(LineRules::Covered(pins, {{{0, 0}, {4, 4}}, {{2, 0}, {2, 0}}}, 0.3f)));
}

class ThreadLinesTest : public BenchTest {};

TEST_F(ThreadLinesTest, ASecondTapOnTheStartDrawsNothingAndAMissedPinBlinksUntilTheTryIsUnpicked) {
  OpenBoard("thread_lines");
  WALK(R"(tap ThreadLines/Diamond/Top
          tap ThreadLines/Diamond/Top
          expect active Spools/Spool4
          tap ThreadLines/Diamond/Right
          expect not active Spools/Spool4
          expect active Spools/Spool3
          tap ThreadLines/Diamond/Right
          tap ThreadLines/Diamond/Bottom
          tap ThreadLines/Diamond/Bottom
          tap ThreadLines/Diamond/LowerLeft
          tap ThreadLines/Diamond/UpperLeft
          tap ThreadLines/Diamond/Top
          expect active Diamond/Left/Missed
          expect sound J2WrongCombination times 1
          expect not active Diamond/Top/Missed
          expect not active Spools/Spool1
          wait 1.1
          expect not active Threads/Thread1
          expect active Spools/Spool4
          expect active ThreadLines/Diamond)");
  WALK("include tests/walks/puzzles/thread_lines.steps");
  EXPECT_EQ(finishes, 1);
}

// A drag that begins beside the linen uses up a thread, as any drag let go on it does, but starts
// no thread of its own: the thread that was last drawn keeps no stray point for its next turn.
TEST_F(ThreadLinesTest, ADragFromBesideTheLinenAfterAWipeLeavesNoStrayEndOnAnyThread) {
  OpenBoard("thread_lines");
  WALK(R"(tap ThreadLines/Diamond/Top
          tap ThreadLines/Diamond/Right
          tap ThreadLines/Diamond/Right
          tap ThreadLines/Diamond/Bottom
          tap ThreadLines/Diamond/Bottom
          tap ThreadLines/Diamond/LowerLeft
          tap ThreadLines/Diamond/UpperLeft
          tap ThreadLines/Diamond/Top
          wait 1.1
          press ThreadLines/Spools/Spool1
          move ThreadLines/Diamond/Left in 0.3
          release
          expect not active Spools/Spool4)");
  for (int thread = 1; thread <= 6; ++thread) {
    const auto line = player.Require(fmt::format("Threads/Thread{}", thread));
    EXPECT_TRUE(line->Get<engine::LineRenderer>()->positions.empty()) << thread;
  }
}

TEST_F(ThreadLinesTest, AHoldAfterAPressBesideTheLinenLeavesTheLastThreadWhereItWasDrawn) {
  OpenBoard("thread_lines");
  WALK(R"(tap ThreadLines/Diamond/Top
          press ThreadLines/Diamond/Right
          wait 0.3
          release
          wait 0.5
          press ThreadLines/Spools/Spool1
          move ThreadLines/Diamond/Left in 0.3
          wait 0.3
          move ThreadLines/Diamond/Bottom in 0.3)");
  const auto thread = player.Require("Threads/Thread1")->Get<engine::LineRenderer>();
  ASSERT_EQ(thread->positions.size(), 2u);
  const Vec3 end = thread->node->ToWorld(thread->positions[1]);
  EXPECT_NEAR(Distance(end, player.Require("Diamond/Right")->Position()), 0, 0.3f);
  WALK("release");
}

TEST_F(ThreadLinesTest, ThreadsFadeAsTheCloseUpShutsAndAreKeptForItsReopening) {
  OpenBoard("thread_lines");
  WALK(R"(tap ThreadLines/Diamond/Top
          tap ThreadLines/Diamond/Right
          wait 1)");
  const auto thread = player.Require("Threads/Thread1")->Get<engine::LineRenderer>();
  EXPECT_FLOAT_EQ(thread->startColor.a, 1);
  WALK("back \n until zone default");
  EXPECT_FLOAT_EQ(thread->startColor.a, 0);
  OpenCloseUp();
  WALK("wait 1");
  EXPECT_FLOAT_EQ(thread->startColor.a, 1);
  EXPECT_EQ(thread->positions.size(), 2u);
}

}  // namespace
}  // namespace tests
