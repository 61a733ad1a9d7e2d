// The drag puzzles beyond their solutions.
#include "game/puzzles/bench_test.h"
#include "game/puzzles/drag/drag_to_spot.h"
#include "game/puzzles/drag/fuse_rules.h"

namespace tests {
namespace {

using game::kit::FuseRules;
using game::kit::PzDragPuzzleOffset;

TEST(DragPuzzleOffsetRules, AnAngleIsRightWithinADegreeHoweverItWraps) {
  PzDragPuzzleOffset::Pieces piece;
  piece.correctRotation = 0;
  piece.hasAlternativeCorrectRotation = true;
  piece.alternativeCorrectRotation = 180;
  const struct {
    float angle;
    bool alternativeToo;
    bool right;
  } cases[] = {{359.9f, false, true},  {0.5f, false, true},  {1.5f, false, false},
               {180.2f, false, false}, {180.2f, true, true}, {358.5f, true, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(piece.HasRightAngle(c.angle, c.alternativeToo), c.right) << c.angle;
  }
}

// The limits themselves are outside, so x = 1 fails where 0.99 passes. Depth plays no part, as the
// z of 5 shows.
TEST(DragPuzzleOffsetRules, APieceOnTheBorderOfItsRectangleIsNotInPlace) {
  PzDragPuzzleOffset::Pieces piece;
  piece.minXYArea = {-1, -1};
  piece.maxXYArea = {1, 1};
  EXPECT_TRUE(piece.InArea({0.99f, -0.99f, 5}));
  EXPECT_FALSE(piece.InArea({1, 0, 0}));
}

// Update compares each new sum with the one stored before. The first pair stays at 4 and reports
// Same; the second has 2 and 2 but no earlier sum of 4, so it reports Right. Update must therefore
// run once per change, as a second call would report Same.
TEST(FuseRulesTest, APairSaysOnlyWhenItComesRightOrGoesWrong) {
  using Turn = FuseRules::Turn;
  // The first pair was already summed right; the second is right only now.
  FuseRules rules{.valueIn = {1, 3, 2, 2},
                  .pairs = {{.first = 0, .second = 1, .correctSum = 4, .currentSum = 4},
                            {.first = 2, .second = 3, .correctSum = 4}}};
  EXPECT_EQ(rules.Update(), (List<Turn>{Turn::Same, Turn::Right}));
  EXPECT_TRUE(rules.IsSolved());
  // A fuse lifted out of its holder counts no more.
  rules.valueIn[1] = 0;
  // A value of 0 stands for the empty holder. The first pair falls from 4 to 1 and reports Wrong,
  // while the untouched second pair reports Same.
  EXPECT_EQ(rules.Update(), (List<Turn>{Turn::Wrong, Turn::Same}));
  EXPECT_EQ(rules.pairs[0].currentSum, 1);
  EXPECT_FALSE(rules.IsSolved());
}

// Two pairs that want 4 and 6: each pair must make its own sum, whatever the fuses total.
TEST(FuseRulesTest, EveryPairMustMakeItsOwnSum) {
  const auto solved = [](List<int> values) {
    FuseRules rules{.valueIn = values,
                    .pairs = {{.first = 0, .second = 1, .correctSum = 4},
                              {.first = 2, .second = 3, .correctSum = 6}}};
    // The pairs start without a sum, and IsSolved goes by the sums that Update stores, so Update
    // has to come first.
    rules.Update();
    return rules.IsSolved();
  };
  EXPECT_TRUE(solved({1, 3, 2, 4}));
  // Each row would pass a looser rule. Fuses of 1, 4, 2, 3 total 10, just as the targets 4 and 6
  // do, but make 5 and 5. The two rows with a sum above its target rule out a test for "at least",
  // and the last has only its first pair right.
  const struct {
    List<int> values;
    const char* why;
  } nearMisses[] = {{{1, 4, 2, 3}, "5 and 5, the total of the targets"},
                    {{1, 3, 3, 4}, "the second pair 7, above its target"},
                    {{2, 3, 2, 4}, "the first pair 5, above its target"},
                    {{1, 3, 2, 0}, "the second pair short a fuse"}};
  for (const auto& [values, why] : nearMisses) EXPECT_FALSE(solved(values)) << why;
}

class DragTest : public BenchTest {};

// The seeds are refused by Pot1 and return to their place, with no bloom. The can is then brought
// to the same pot twice, which must not add up to a win, and canClick must be true at the end so
// that the bench can still be used.
TEST_F(DragTest, AToolDroppedOnAPotItCannotTendOnlySpringsBack) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("potting_bench"));
  WALK(R"(drag PottingBench/Seeds to PottingBench/Pot1 in 0.4
          until free
          expect field PottingBench/Seeds Node.position [1.8, -2.3, -0.1]
          expect not active Pot1/Bloom
          drag PottingBench/Can to PottingBench/Pot1 in 0.4
          until free
          drag PottingBench/Can to PottingBench/Pot1 in 0.4
          until free
          expect not reaction PottingBench_won
          expect field PottingBench PzDragOnDropSpot.canClick true)");
}

// Letting go at Stop2 enters one letter, M, and ends the first round. Letting go at Stop0, the
// handle's home, must leave both the code and roundCounter alone, so two drags give a single
// entry.
TEST_F(DragTest, TheSliderHandleLetGoAtHomeEntersNothing) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("slider_code"));
  WALK(R"(drag SliderCode/Handle to Stops/Stop2 in 0.4
          drag SliderCode/Handle to Stops/Stop0 in 0.4
          expect field SliderCode PzSliderCode.roundCounter 1
          expect field SliderCode PzSliderCode.currentCode "M"
          expect field SliderCode/Handle Node.position [-4, 0, -0.1])");
}

// The position is the third knob's own, within its track. The second knob's whole way down is
// matched by the same distance up, which ends at y = 2.
TEST_F(DragTest, ALinkedSliderFollowsAsFarTheOtherWayAndStopsAtItsEnd) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("slider_links"));
  // The second slider, from the middle down to its foot: the third goes up as far, to its top.
  WALK(R"(drag Track2/Knob to Track2/Min + (0, 0) in 0.4
          until free
          expect field Track3/Knob Node.position [0, 2, -0.05])");
}

// The sum follows the fuse while it is still in the hand: Pair1 shows 4 without it and 7 with it,
// so this fuse is worth 3. Let go away from the clips, it returns to Clip3, and the sum, the
// drawing order and canClick must all be restored.
TEST_F(DragTest, AFuseLetGoOffTheClipsGoesBackAndItsPairCountsItAgain) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("fuse_box"));
  WALK(R"(press Fuse3
          move Pair1/Sum in 0.2
          expect field Pair1/Sum Label.text "4"
          release
          until free
          expect field Clip3/Fuse3 Node.position [0, 0, 0]
          expect field Clip3/Fuse3 Sprite.order 4
          expect field Pair1/Sum Label.text "7"
          expect field FuseBox PzFuseBoxConnection.canClick true)");
}

// A held fuse is drawn at order 9, above its usual 4, and switching off must undo this too. The
// release comes after the box is on again here, so it reaches a box that holds nothing and must
// change nothing. The last drag shows that the fuse can still be moved and that its new pair is
// summed.
TEST_F(DragTest, AFuseHeldWhenTheBoxIsSwitchedOffIsBackInItsClipAndDrawnAsLowAsBefore) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("fuse_box"));
  WALK(R"(press Fuse3
          move Clips/Clip1 in 0.2
          expect field Fuse3 Sprite.order 9
          call FuseBox SetActive false
          call FuseBox SetActive true
          release
          expect field Clip3/Fuse3 Sprite.order 4
          expect field Clip3/Fuse3 Node.position [0, 0, 0]
          expect field Pair1/Sum Label.text "7"
          drag Fuse3 to Clips/Clip0 in 0.4
          until free
          expect field Clip0/Fuse3 Sprite.order 4
          expect active Pair0/Lamp)");
}

}  // namespace
}  // namespace tests
