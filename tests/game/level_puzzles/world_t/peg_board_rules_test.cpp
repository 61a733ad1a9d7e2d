/*
 * Checks the two peg-board rules on bare shapes, with no board opened: which balls a jump takes
 * off, and when the board is won.
 */
#include "game/level_puzzles/world_t/peg_board_rules.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

using engine::Convex;
using engine::List;
using engine::Shape;
using game::world_t::PegBoardRules;

Shape Ball(engine::Vec2 at) { return Shape(Convex::Circle(at, 0.42f)); }

// Holes 1.1 apart along x; the balls of each case stand in them.
TEST(PegBoardRulesTest, AJumpTakesOffTheBallsThatItsWayCrossesAndNoOthers) {
  const struct {
    engine::Vec2 to;
    List<Shape> others;
    // Indices into `others`, not ball numbers. On the slant only index 0 counts: the ball at (1.1,
    // 0) lies about 0.78 from the way, beyond its 0.42 radius.
    List<int> crossed;
    const char* why;
  } jumps[] = {
      {{2.2f, 0}, {Ball({1.1f, 0})}, {0}, "over the ball between"},
      {{2.2f, 0}, {Ball({1.1f, 1.1f})}, {}, "beside the ball above"},
      {{3.3f, 0}, {Ball({1.1f, 0}), Ball({2.2f, 0}), Ball({5.5f, 0})}, {0, 1}, "over two"},
      {{2.2f, 2.2f}, {Ball({1.1f, 1.1f}), Ball({1.1f, 0})}, {0}, "on the slant"},
      {{0, 0}, {Ball({0, 0}), Ball({1.1f, 0})}, {0}, "no way, the ball at its point"},
  };
  for (const auto& [to, others, crossed, why] : jumps) {
    EXPECT_EQ(PegBoardRules::Crossed({0, 0}, to, others), crossed) << why;
  }
}

TEST(PegBoardRulesTest, TheBoardIsWonWithExactlyOneBallLeft) {
  EXPECT_TRUE(PegBoardRules::IsSolved(1));
  EXPECT_FALSE(PegBoardRules::IsSolved(2)) << "one jump short";
  // An empty board is no win, so the rule cannot be loosened to "fewer than two".
  EXPECT_FALSE(PegBoardRules::IsSolved(0));
}

}  // namespace
}  // namespace tests
