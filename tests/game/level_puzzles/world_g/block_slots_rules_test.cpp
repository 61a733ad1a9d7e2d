#include "game/level_puzzles/world_g/block_slots_rules.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

using game::world_g::BlockSlotsRules;

// Three blocks laid one after another; block 2 in whichever beds the case says.
BlockSlotsRules LaidWithLastIn(const BlockSlotsRules::Beds& under) {
  BlockSlotsRules board(3, 3);
  board.Lay(0, {0});
  board.Lay(1, {2});
  board.Lay(2, under);
  return board;
}

TEST(BlockSlotsRulesTest, IsSolvedWithEveryBlockInABedInAnyOrderAndNotOtherwise) {
  EXPECT_TRUE(LaidWithLastIn({1}).IsSolved());
  EXPECT_FALSE(LaidWithLastIn({}).IsSolved()) << "the last block on the board, in no bed";

  BlockSlotsRules lifted = LaidWithLastIn({1});
  lifted.Lift(2, {1});
  EXPECT_FALSE(lifted.IsSolved()) << "the last block taken up again";
  EXPECT_EQ(lifted.taken, (engine::List<bool>{true, false, true}));

  BlockSlotsRules shortOfOne(3, 3);
  shortOfOne.Lay(0, {0});
  shortOfOne.Lay(1, {2});
  EXPECT_FALSE(shortOfOne.IsSolved()) << "one drop short";
}

TEST(BlockSlotsRulesTest, ADropIsSentBackOffTheBoardOrIntoAnyTakenBed) {
  BlockSlotsRules board(3, 3);
  board.Lay(0, {1});
  const struct {
    bool onBoard;
    BlockSlotsRules::Beds under;
    bool refused;
  } drops[] = {
      {true, {}, false},     // anywhere on the board
      {true, {0}, false},    // a free bed
      {true, {1}, true},     // the taken bed
      {true, {0, 1}, true},  // two overlapping beds, one of them taken
      {false, {0}, true},    // off the board
  };
  for (const auto& [onBoard, under, refused] : drops) {
    EXPECT_EQ(board.Refuses(onBoard, under), refused) << under.Count() << " beds, on " << onBoard;
  }
}

// A block lifted from two overlapping beds frees only the first that is taken.
TEST(BlockSlotsRulesTest, ALiftFreesOnlyTheFirstTakenBedUnderTheBlock) {
  BlockSlotsRules board(3, 3);
  board.Lay(0, {1, 2});
  board.Lift(0, {0, 1, 2});
  EXPECT_EQ(board.taken, (engine::List<bool>{false, false, true}));
  EXPECT_FALSE(board.laid[0]);
}

}  // namespace
}  // namespace tests
