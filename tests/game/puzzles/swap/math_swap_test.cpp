/*
 * Plays the magic square with unusual second picks and reads the result from the tokens' slots,
 * the reactions and selectedSlotId, which is -1 while nothing is picked.
 */
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

// The open magic square: 8 9 6 / 7 5 1 / 4 3 2.
class MathSwapTest : public BenchTest {
 protected:
  void SetUp() override {
    BenchTest::SetUp();
    OpenBoard("math_swap");
  }
};

TEST_F(MathSwapTest, ASecondTapOnThePickedSlotSwapsItWithItselfAndFreesTheBoard) {
  // The second tap counts as a pick and runs a whole swap, moving and placing once. The exchange
  // of 9 and 7 at the end shows that the board takes picks again.
  WALK(R"(tap Slot1
          expect reaction MagicSquare_picked times 1
          expect not reaction MagicSquare_moving
          tap Slot1
          until free
          expect reaction MagicSquare_picked times 2
          expect reaction MagicSquare_moving times 1
          expect reaction MagicSquare_placed times 1
          expect field MagicSquare PzMathSwap.selectedSlotId -1
          expect not active Token9/Picked
          tap Slot1
          tap Slot3
          until free)");
  EXPECT_EQ(player.Require("Slot1")->Child(0)->name, "Token7");
  EXPECT_EQ(player.Require("Slot3")->Child(0)->name, "Token9");
  EXPECT_EQ(finishes, 0);
}

TEST_F(MathSwapTest, ATapThatIsNoSlotKeepsThePickedOne) {
  // Token5 is a token, not a slot, so the call changes nothing and Slot8 still completes the pair
  // begun with Slot0.
  WALK(R"(tap Slot0
          call MagicSquare PzMathSwap.Swap @Token5
          expect field MagicSquare PzMathSwap.selectedSlotId 0
          tap Slot8
          until free)");
  EXPECT_EQ(player.Require("Slot0")->Child(0)->name, "Token2");
}

}  // namespace
}  // namespace tests
