/*
 * Checks the sliding block puzzle on two levels. The first tests use the rules alone, on small
 * boards built in code, where StepTowards proposes a step and Take carries it out. The later ones
 * drag real blocks on the opened board and read positions and cell flags back. The last of them
 * plays a stored walk to win before it tries to move anything.
 */
#include "app/build_info.h"
#include "game/level_puzzles/world_l/sliding_block_rules.h"
#include "game/puzzles/bench_test.h"
#include "lab/walk.h"

namespace tests {
namespace {

using game::world_l::SlidingBlockRules;
using Size = SlidingBlockRules::Size;
using Cell = SlidingBlockRules::Cell;

// A 4 x 3 board: a one-cell block at (0, 0), a block lying across (1, 0)-(2, 0), one standing in
// column 3 from row 0, a 2 x 2 block at (1, 1), and one-cell blocks at (0, 2) and (3, 2).
SlidingBlockRules Board() {
  // Row 0 is the bottom row, so a higher second number lies further up. The closing 3 is the index
  // of the 2 x 2 block, the one that has to reach the exit.
  return SlidingBlockRules(4, 3,
                           {{Size::_1x1, {{0, 0}}},
                            {Size::_2x1, {{1, 0}, {2, 0}}},
                            {Size::_1x2, {{3, 0}, {3, 1}}},
                            {Size::_2x2, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
                            {Size::_1x1, {{3, 2}}},
                            {Size::_1x1, {{0, 2}}}},
                           3);
}

TEST(SlidingBlockRulesTest, ABlockStepsOnlyIntoFreeCellsBesideIt) {
  struct Case {
    int block;
    Cell target;
    bool allowed;
    const char* why;
  };
  const Case cases[] = {
      {0, {0, 1}, true, "a one-cell block steps up"},
      {0, {1, 1}, false, "never diagonally"},
      {0, {0, 2}, false, "nor two cells at once"},
      {1, {1, 1}, false, "lying across, both cells above must be free"},
      {2, {3, 2}, false, "standing up, the cell above must be free"},
      {3, {0, 1}, false, "the big block needs both cells at its side free"},
      {3, {0, 2}, false, "the big block needs both cells at its side free"},
      {4, {2, 2}, false, "a taken cell"},
  };
  // Board() is built afresh for every case, so no case depends on the one before it.
  for (const Case& each : cases) {
    EXPECT_EQ(Board().StepTowards(each.block, each.target).has_value(), each.allowed) << each.why;
  }
}

TEST(SlidingBlockRulesTest, TheBigBlockWinsOnlyOnTheMiddleOfTheBottomRow) {
  SlidingBlockRules board(
      4, 3, {{Size::_1x1, {{0, 0}}}, {Size::_2x2, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}}}, 1);
  EXPECT_FALSE(board.IsSolved());
  // The target is a cell to move into: from rows 1 and 2 the block steps down to rows 0 and 1,
  // which frees row 2, and so (2, 2) is empty below.
  const auto step = board.StepTowards(1, {1, 0});
  ASSERT_TRUE(step);
  EXPECT_FALSE(step->sideways);
  EXPECT_TRUE(step->down);
  board.Take(1, *step);
  EXPECT_TRUE(board.IsSolved());
  EXPECT_TRUE(board.IsEmpty({2, 2}));

  // Now the block goes right to cover columns 2 and 3. It is still on the bottom row but off the
  // middle, so the board no longer counts as solved.
  board.Take(1, *board.StepTowards(1, {3, 0}));
  EXPECT_FALSE(board.IsSolved());
  board.Restart();
  EXPECT_FALSE(board.IsEmpty({1, 2}));
}

class SlidingBlocksTest : public BenchTest {
 protected:
  void SetUp() override { OpenWith(R"({"use": "puzzles/sliding_blocks/board.json"})"); }
};

// After a restart the blocks stand where they began, and the cells they cover are taken again.
TEST_F(SlidingBlocksTest, ARestartPutsTheBlocksBackAndTheirCellsAreTakenAgain) {
  const Ref<Node> small = player.Require("Grid/Small4");
  const Vec3 home = small->LocalPosition();
  WALK(R"(drag Grid/Small4 to Grid/3.1 in 0.3
          expect field Grid/2.1 L_5_MG_Grid.emptyField true
          tap RestartButton
          expect field Grid/2.1 L_5_MG_Grid.emptyField false
          drag Grid/Small2 to Grid/2.1 in 0.3)");
  // Small4 is home again, and the drag of Small2 into the cell it had left must be refused, so
  // Small2 keeps its x.
  EXPECT_NEAR(Distance(small->LocalPosition(), home), 0, 1e-3);
  EXPECT_NEAR(player.Require("Grid/Small2")->LocalPosition().x, -0.8125f, 1e-3);
}

// The button shrinks while it is pressed and comes back to its size wherever the finger leaves it.
TEST_F(SlidingBlocksTest, TheRestartButtonComesBackToItsSizeWhereverItIsLetGo) {
  const Ref<Node> button = player.Require("RestartButton");
  const Vec3 size = button->LocalScale();
  WALK("press RestartButton \n wait 0.3");
  EXPECT_NEAR(button->LocalScale().x, 0.9f * size.x, 1e-3);
  WALK("move Grid/2.1 in 0.2 \n release \n wait 0.3");
  EXPECT_NEAR(Distance(button->LocalScale(), Vec3(1)), 0, 1e-3);
}

TEST_F(SlidingBlocksTest, OnceWonNeitherTheBlocksNorTheRestartMove) {
  // The stored walk has to succeed before the rest means anything, hence the assertion that stops
  // the test with the walk's own error.
  const Result<> solved =
      lab::RunWalkFile(player, app::SourceFolder() + "/tests/walks/puzzles/sliding_blocks.steps");
  ASSERT_TRUE(solved) << solved.Error();
  WALK("wait 0.5");
  const Ref<Node> big = player.Require("Grid/Big"), small = player.Require("Grid/Small5");
  const Vec3 exit = big->LocalPosition(), lying = small->LocalPosition();
  EXPECT_NEAR(Distance(exit, player.Require("Grid/Exit")->LocalPosition()), 0, 1e-3);
  WALK("tap RestartButton \n drag Grid/Small5 to Grid/3.1 in 0.3 \n wait 0.3");
  EXPECT_NEAR(Distance(big->LocalPosition(), exit), 0, 1e-3);
  EXPECT_NEAR(Distance(small->LocalPosition(), lying), 0, 1e-3);
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace tests
