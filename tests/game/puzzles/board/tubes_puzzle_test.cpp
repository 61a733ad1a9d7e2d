/*
 * Drags pipe pieces from piles to a grid and checks the counts left, then breaks a counter to see
 * the content check report it.
 */
#include "engine/reflect/expectations.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

class PipesTest : public BenchTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenBoard("pipes")); }

  int Pieces(const std::string& slot) { return player.Require("Pipes/" + slot)->ChildCount(); }
};

TEST_F(PipesTest, APieceDroppedOnAnEndOrATakenSlotGoesBackAndTheRestartClearsTheGrid) {
  // The corner pile holds one piece: the refused drop leaves its digit at 1, the accepted one
  // turns it to 0 and hides the pile. The straight piece refused by the taken slot leaves its
  // count at 4.
  WALK(R"(drag Pipes/PileCornerDR to Pipes/Slot0_0
          until free
          expect active Pipes/LeftCornerDR/Digit1
          drag Pipes/PileCornerDR to Pipes/Slot1_1
          until free
          expect not active Pipes/PileCornerDR
          expect active Pipes/LeftCornerDR/Digit0
          drag Pipes/PileStraight to Pipes/Slot1_1
          until free
          expect active Pipes/LeftStraight/Digit4)");
  EXPECT_EQ(Pieces("Slot1_1"), 1);
  // Red joined: both of its middle slots fill.
  WALK(R"(drag Pipes/PileStraight to Pipes/Slot0_1
          drag Pipes/PileStraight to Pipes/Slot0_2
          until free
          expect reaction Pipes_joined times 1)");
  // The piece itself and the fill that joining added.
  EXPECT_EQ(Pieces("Slot0_1"), 2);
  WALK(R"(tap Pipes/Restart
          until free
          expect active Pipes/PileCornerDR
          expect active Pipes/LeftStraight/Digit4)");
  // A frame is let pass before the slots are counted, so that pieces removed at its end are gone.
  WALK("frames 1");
  EXPECT_EQ(Pieces("Slot0_1"), 0);
  EXPECT_EQ(Pieces("Slot1_1"), 0);
  EXPECT_EQ(finishes, 0);
}

TEST_F(PipesTest, ThePileThatCannotShowItsFullCountIsAMistakeOfTheContent) {
  // Gathers into a new object on each call, so mistakes found earlier are not counted again.
  const auto mistakes = [this] {
    Expectations expect;
    expect.Gather(*player.Require("Pipes"));
    return expect.mistakes;
  };
  EXPECT_TRUE(mistakes().empty());
  // Four pieces need the digits 0 to 4.
  for (int digit = 4; digit < 10; ++digit) {
    player.Require(fmt::format("LeftStraight/Digit{}", digit))->DestroyNow();
  }
  // Six digits are gone, yet only the missing 4 matters to a pile of four, which makes one
  // mistake.
  EXPECT_EQ(mistakes().Count(), 1);
}

}  // namespace
}  // namespace tests
