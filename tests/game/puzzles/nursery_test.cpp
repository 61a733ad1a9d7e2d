// The puzzles of the nursery's rooms, where their boards' solutions do not show them.
#include "bench_test.h"
#include "engine/graphics/line_renderer.h"
#include "game/level_puzzles/common/maze_helper.h"
#include "game/level_puzzles/world_n/mouse_path.h"

namespace tests {
namespace {

using game::level_puzzles::T_3_MazeHelper;
using game::world_n::Cell_N_PathMG;

// The bounds are checked with ints, doubles and floats. The last case passes because a NaN
// compares false with both bounds, so a check written as "not below and not above" would let it
// through.
TEST(MazeHelperTest, BothBoundsAreWithinAndNoNumberIsNowhere) {
  EXPECT_TRUE(T_3_MazeHelper::IsWithin(5, 5, 10));
  EXPECT_TRUE(T_3_MazeHelper::IsWithin(10, 5, 10));
  EXPECT_FALSE(T_3_MazeHelper::IsWithin(4.99, 5.0, 10.0));
  EXPECT_FALSE(T_3_MazeHelper::IsWithin(10.01f, 5.0f, 10.0f));
  EXPECT_FALSE(T_3_MazeHelper::IsWithin(std::nanf(""), -1.0f, 1.0f));
}

class MousePathTest : public BenchTest {
 protected:
  Ref<Cell_N_PathMG> Open() {
    OpenBoard("mouse_path");
    return player.Require("MousePath")->Get<Cell_N_PathMG>();
  }
  float FromMouse(const std::string& peg) {
    return Distance(player.Require("Mouse")->Position(), player.Require(peg)->Position());
  }
};

TEST_F(MousePathTest, ADiagonalPegIsNeverTakenAndTheCheeseTooEarlySolvesNothing) {
  // The mouse starts on D00, the peg that Reset returns it to. Dragging it straight to D11 crosses
  // a corner and records no peg.
  const Ref<Cell_N_PathMG> puzzle = Open();
  // The cheese lies diagonally from the hole, however near the mouse comes.
  WALK("press Mouse \n move Stage1/Dots/D11 in 0.3");
  EXPECT_TRUE(puzzle->connectedNodes.empty());
  // The same peg counts once it is reached through D10. The start peg isn't recorded, so two steps
  // give two nodes and two lines.
  WALK("move Stage1/Dots/D10 in 0.3 \n move Stage1/Dots/D11 in 0.3 \n release");
  EXPECT_EQ(puzzle->connectedNodes.Count(), 2);
  EXPECT_EQ(puzzle->renderers.Count(), 2);
  EXPECT_EQ(puzzle->lastNode->name, "D11");
  WALK("expect active Stage1 \n expect not active Stage2");

  WALK("tap Reset \n expect sound C2LockButton");
  EXPECT_TRUE(puzzle->connectedNodes.empty());
  EXPECT_TRUE(puzzle->lastNode == nullptr);
  EXPECT_NEAR(FromMouse("Stage1/Dots/D00"), 0, 1e-3);
  // The puzzle's own lists are empty at once, but the line nodes are counted only after two more
  // frames.
  WALK("frames 2");
  EXPECT_EQ(player.Require("MousePath")->GetAllBelow<LineRenderer>().Count(), 0);
}

TEST_F(MousePathTest, AMouseLetGoBetweenPegsGoesBackToTheHeadOfItsPath) {
  const Ref<Cell_N_PathMG> puzzle = Open();
  WALK(R"(press Mouse
          move Stage1/Dots/D10 in 0.3
          move Stage1/Dots/D10 + (0.6, -0.4) in 0.3
          release)");
  // Only D10 was recorded, so the mouse returns there and not to D00.
  EXPECT_EQ(puzzle->connectedNodes.Count(), 1);
  EXPECT_NEAR(FromMouse("Stage1/Dots/D10"), 0, 1e-3);
}

TEST_F(MousePathTest, TheLinesFadeAsTheBoardShutsAndComeBackWhenItOpens) {
  const Ref<Cell_N_PathMG> puzzle = Open();
  WALK("press Mouse \n move Stage1/Dots/D10 in 0.3 \n release \n wait 1");
  // The line is held from before the board shuts, so the later checks read the same object and not
  // a newly drawn one.
  const Ref<LineRenderer> line = puzzle->renderers[0]->Get<LineRenderer>();
  EXPECT_FLOAT_EQ(line->startColor.a, 1);
  WALK("back \n until zone default");
  EXPECT_FLOAT_EQ(line->endColor.a, 0);
  OpenCloseUp();
  WALK("wait 1");
  EXPECT_FLOAT_EQ(line->startColor.a, 1);
  EXPECT_FLOAT_EQ(line->endColor.a, 1);
}

}  // namespace
}  // namespace tests
