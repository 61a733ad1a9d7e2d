// The rules of the puzzle families, played as data: no World, no scene.
#include <gtest/gtest.h>

#include "game/puzzles/rules/placement_rules.h"
#include "game/puzzles/rules/swap_rules.h"
#include "game/puzzles/rules/target_rules.h"

namespace tests {
namespace {

using game::rules::PlacementRules;
using game::rules::SwapRules;
using game::rules::TargetRules;

// Three pieces in the wrong slots: piece 0 stands in 1, 1 in 2, and 2 in 0.
SwapRules ThreeInACircle() { return SwapRules({1, 2, 0}, SwapRules::OwnSlots({0, 1, 2})); }

TEST(SwapRulesTest, IsSolvedOnlyWhenTheLastPieceIsInPlace) {
  SwapRules rules = ThreeInACircle();
  EXPECT_FALSE(rules.IsSolved());
  ASSERT_TRUE(rules.Swap(0, 2));  // piece 0 to slot 0, piece 2 to slot 1
  EXPECT_TRUE(rules.IsInPlace(0));
  EXPECT_FALSE(rules.IsInPlace(2));
  EXPECT_FALSE(rules.IsSolved()) << "one good move is not a win";
  ASSERT_TRUE(rules.Swap(1, 2));
  EXPECT_TRUE(rules.IsSolved());
  EXPECT_EQ(rules.PieceIn(2), 2);
}

// The toy car's board: part i starts in slot i and belongs in home[i]. Its steps tap these pairs.
TEST(SwapRulesTest, TheToyCarIsSolvedByItsThreeSwapsAndNotByTwo) {
  SwapRules rules({0, 1, 2, 3, 4}, SwapRules::OwnSlots({3, 0, 4, 1, 2}));
  for (const auto& [first, second] : {std::pair{0, 1}, {0, 3}}) rules.Swap(first, second);
  EXPECT_FALSE(rules.IsSolved());
  rules.Swap(2, 4);
  EXPECT_TRUE(rules.IsSolved());
}

TEST(SwapRulesTest, APieceCannotSwapWithItselfOrWithNoPiece) {
  SwapRules rules = ThreeInACircle();
  for (const auto& [first, second] : {std::pair{1, 1}, {0, 3}, {-1, 0}}) {
    EXPECT_FALSE(rules.Swap(first, second)) << first << " " << second;
  }
  EXPECT_EQ(rules.SlotOf(0), 1);
  EXPECT_EQ(rules.SlotOf(1), 2);
}

TEST(SwapRulesTest, PiecesOfOneKindAreInterchangeable) {
  // Two red pieces and a blue one; the slots want blue, red, red.
  constexpr int kRed = 1, kBlue = 2;
  SwapRules rules({0, 1, 2}, SwapRules::SlotsOfKind({kRed, kRed, kBlue}, {kBlue, kRed, kRed}));
  EXPECT_FALSE(rules.IsSolved());
  rules.Swap(0, 2);
  EXPECT_TRUE(rules.IsSolved()) << "the reds stand in each other's slots";
  rules.Swap(1, 2);
  EXPECT_FALSE(rules.IsSolved()) << "a red where the blue belongs";
}

TEST(SwapRulesTest, APieceMayAcceptSeveralSlotsAndSlotsMayBeShared) {
  // Two zones that share slot 1.
  SwapRules rules({2, 1, 0}, {{0, 1}, {1, 2}, {1, 2}});
  EXPECT_FALSE(rules.IsSolved());
  rules.Swap(0, 2);
  EXPECT_TRUE(rules.IsSolved());
}

TEST(SwapRulesTest, EveryPieceNeedsItsSlots) {
  EXPECT_THROW(SwapRules({0, 1}, {{0}}), std::invalid_argument);
}

// Pieces with pictures 7, 8, 9; places that want 9 and 7.
PlacementRules TwoPlaces() { return PlacementRules({7, 8, 9}, {9, 7}); }

TEST(PlacementRulesTest, IsSolvedWhenEachPlaceHoldsItsPicture) {
  PlacementRules rules = TwoPlaces();
  EXPECT_FALSE(rules.IsSolved()) << "empty places";
  ASSERT_TRUE(rules.Put(0, 0));
  ASSERT_TRUE(rules.Put(2, 1));
  EXPECT_FALSE(rules.IsSolved()) << "every place is taken, by the wrong pictures";
  ASSERT_TRUE(rules.Exchange(0, 2));
  EXPECT_TRUE(rules.IsSolved());
  EXPECT_EQ(rules.PieceOn(0), 2);
  EXPECT_EQ(rules.PlaceOf(1), PlacementRules::kTray);
}

TEST(PlacementRulesTest, APlaceHoldsOnePieceAndAPieceLiesInOnePlace) {
  PlacementRules rules = TwoPlaces();
  ASSERT_TRUE(rules.Put(2, 0));
  EXPECT_FALSE(rules.Put(0, 0)) << "taken";
  EXPECT_FALSE(rules.Put(0, 2)) << "no such place";
  EXPECT_FALSE(rules.Exchange(2, 0)) << "piece 0 is in the tray";
  ASSERT_TRUE(rules.Put(2, 1)) << "from one place to another";
  EXPECT_EQ(rules.PieceOn(0), -1);
  ASSERT_TRUE(rules.Put(0, 0));
  rules.Remove(0);
  EXPECT_FALSE(rules.IsOnBoard(0));
  EXPECT_EQ(rules.PieceOn(0), -1);
}

TEST(TargetRulesTest, APieceSettlesOnlyNearItsSpotAndTheBoardWhenAllHave) {
  TargetRules rules(2, 1);
  EXPECT_FALSE(rules.Drop(0, 1)) << "the snap distance itself is too far";
  EXPECT_TRUE(rules.Drop(0, 0.5f));
  EXPECT_FALSE(rules.IsSolved());
  EXPECT_TRUE(rules.Drop(1, 0));
  EXPECT_TRUE(rules.IsSolved());
  EXPECT_TRUE(rules.Drop(0, 5)) << "a settled piece stays";
}

}  // namespace
}  // namespace tests
