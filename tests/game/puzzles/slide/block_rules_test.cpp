// The rules of the matrix slide, played as data.
#include <gtest/gtest.h>

#include "game/puzzles/slide/block_rules.h"

namespace tests {
namespace {

using engine::List;
using game::kit::BlockRules;

// A 5 x 5 grid, field = row * 5 + column.
constexpr int At(int row, int column) { return row * 5 + column; }

TEST(BlockRulesTest, APieceMovesAFieldAtATimeIntoFreeFieldsAndNeverOffTheGrid) {
  using Way = BlockRules::Way;
  // Three fields running right from (2, 1), and a post at (0, 2).
  BlockRules rules(5, List<bool>(25, false), {{At(2, 1), 3, Way::Right}, {At(0, 2), 1, Way::Up}});
  EXPECT_EQ(rules.FieldsOf(0), (List<int>{At(2, 1), At(2, 2), At(2, 3)}));
  // Up from any of its fields, or across a corner, which counts as up.
  for (const int pressed : {At(2, 1), At(2, 2), At(2, 3)}) {
    EXPECT_EQ(rules.NextAnchor(0, pressed, pressed - 5), At(1, 1));
  }
  EXPECT_EQ(rules.NextAnchor(0, At(2, 3), At(1, 4)), At(1, 1));
  EXPECT_EQ(rules.NextAnchor(0, At(2, 1), At(2, 0)), At(2, 0));
  EXPECT_EQ(rules.NextAnchor(0, At(2, 3), At(2, 4)), At(2, 2));
  ASSERT_TRUE(rules.MoveTo(0, At(2, 2)));
  EXPECT_EQ(rules.NextAnchor(0, At(2, 3), At(2, 4)), -1) << "past the edge";
  ASSERT_TRUE(rules.MoveTo(0, At(1, 2)));
  EXPECT_EQ(rules.NextAnchor(0, At(1, 2), At(0, 2)), -1) << "onto the post";
  EXPECT_EQ(rules.Covering(At(2, 2)), BlockRules::kFree);
  EXPECT_EQ(rules.Covering(At(1, 4)), 0);
}

TEST(BlockRulesTest, APieceTurnsAQuarterAboutItsAnchorOnlyWhereItSweepsFreeFields) {
  using Way = BlockRules::Way;
  EXPECT_EQ(BlockRules::Turned(Way::Right), Way::Up);
  EXPECT_EQ(BlockRules::Turned(Way::Up), Way::Left);
  EXPECT_EQ(BlockRules::Turned(Way::Left), Way::Down);
  EXPECT_EQ(BlockRules::Turned(Way::Down), Way::Right);
  // Two fields running right from (2, 2), and a block at (0, 1).
  BlockRules rules(5, List<bool>(25, false), {{At(2, 2), 2, Way::Right}, {At(0, 1), 1, Way::Up}});
  EXPECT_TRUE(rules.CanTurn(0));
  ASSERT_TRUE(rules.Turn(0));
  EXPECT_EQ(rules.FieldsOf(0), (List<int>{At(2, 2), At(1, 2)})) << "now running up";
  ASSERT_TRUE(rules.MoveTo(0, At(1, 2)));
  EXPECT_FALSE(rules.CanTurn(0)) << "turned left from (0, 2) it would need the block's field";
  EXPECT_FALSE(rules.Turn(0));
  // Boxed in: a turn to the left from the edge.
  BlockRules edge(5, List<bool>(25, false), {{At(4, 0), 2, Way::Up}});
  EXPECT_FALSE(edge.Turn(0));
  EXPECT_EQ(edge.PieceAt(0).way, Way::Up);
}

TEST(BlockRulesTest, IsSolvedOnceEveryFieldThatMustStayFreeIsFree) {
  using Way = BlockRules::Way;
  List<bool> channel(25, false);
  for (int column = 0; column < 5; ++column) channel[At(2, column)] = true;
  BlockRules rules(5, channel, {{At(1, 1), 2, Way::Down}, {At(2, 3), 2, Way::Right}});
  EXPECT_FALSE(rules.IsSolved());
  ASSERT_TRUE(rules.MoveTo(0, At(0, 1)));
  EXPECT_FALSE(rules.IsSolved()) << "the second piece still lies in the channel";
  ASSERT_TRUE(rules.MoveTo(1, At(3, 3)));
  EXPECT_TRUE(rules.IsSolved());
}

}  // namespace
}  // namespace tests
