/*
 * Moves the tokens with the two buttons and a direct call, and checks their order and the
 * reactions of the cups.
 */
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

// The open cups: the triangle stands in its own cup, and a turn takes it out.
class SwapNeighborsTest : public BenchTest {
 protected:
  void SetUp() override {
    BenchTest::SetUp();
    OpenBoard("swap_neighbors");
  }
};

TEST_F(SwapNeighborsTest, ACupReportsOnlyWhenItGetsOrLosesItsToken) {
  // The turn brings one token home and takes one away, so right and wrong are both 1. The swap
  // only takes another away: wrong becomes 2 and right stays.
  WALK(R"(tap TurnButton
          until free
          expect reaction Cups_right times 1
          expect reaction Cups_wrong times 1
          expect reaction Cups_moved times 1
          tap SwapButton
          until free
          expect reaction Cups_right times 1
          expect reaction Cups_wrong times 2)");
  EXPECT_EQ(player.Require("Cup1")->Child(0)->name, "Token_star");
  EXPECT_EQ(player.Require("Cup0")->Child(0)->name, "Token_square");
}

TEST_F(SwapNeighborsTest, AButtonThatNoEntryNamesMakesTheMoveOfTheFirst) {
  // Cup3 stands where a button is expected.
  WALK("call Cups PzSwapNeighbors.Swap Cup3 \n until free");
  EXPECT_EQ(player.Require("Cup0")->Child(0)->name, "Token_circle");
  EXPECT_EQ(player.Require("Cup1")->Child(0)->name, "Token_star");
  EXPECT_EQ(finishes, 0);
}

}  // namespace
}  // namespace tests
