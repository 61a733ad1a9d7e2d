// What the code panel, the number chute, the coin pairs and the power cells do that their
// solutions do not show.
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

using NumbersTest = BenchTest;

// The keys 2, 5, 8, 8 fill all four places with a wrong code. The 1 tapped next must neither
// replace the 2 in the first place nor start a new code. `free` already holds at that point, so
// only canClick tells when the panel takes keys again.
TEST_F(NumbersTest, AWrongCodeTakesNoKeyWhileItShowsAndClearsThoughTheCloseUpShuts) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("code_panel"));
  WALK(R"(tap Key2
          tap Key5
          tap Key8
          tap Key8
          expect reaction CodePanel_wrong
          expect active Wrong4
          tap Key1
          expect active Place1/2
          expect not active Place1/1
          expect free)");
  // The close-up shuts while the wrong code still shows, so its clearing has to come about without
  // the close-up staying open. The solution walked afterwards starts from display position 0.
  ForceCloseUpShut();
  OpenCloseUp();
  WALK(R"(until field CodePanel PzNumbersPassword.canClick true
          expect not active Place1/2
          expect field CodePanel PzNumbersPassword.numberDisplayPosition 0
          include tests/walks/puzzles/code_panel.steps)");
  EXPECT_TRUE(player.WaitUntil([this] { return finishes > 0; }, 2));
}

// The fifth key, 9, finds the four places taken, and the 5 stays in the last one. Four digits
// bring no judgement by themselves, while Confirm judges even the two digits 7 and 3, and finds
// them wrong.
TEST_F(NumbersTest, AConfirmedPanelWritesNothingPastItsPlacesAndJudgesOnlyAtTheGreenKey) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("code_panel_confirm"));
  WALK(R"(tap Key7
          tap Key3
          tap Key0
          tap Key5
          tap Key9
          expect active Place4/5
          expect not reaction CodePanel_found
          tap Clear
          expect not active Place1/7
          tap Key7
          tap Key3
          tap Confirm
          expect reaction CodePanel_wrong
          until field CodePanel PzNumbersPassword.canClick true
          include tests/walks/puzzles/code_panel_confirm.steps)");
  EXPECT_TRUE(player.WaitUntil([this] { return finishes > 0; }, 2));
}

// A digit enters at Column3 and moves by way of Column2 to Column1. The wait of 0.35 catches the 2
// after its first step and before its second.
TEST_F(NumbersTest, ADigitFallsBoxByBoxAndLiesWhereItFellWhenTheCloseUpShuts) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("number_chute"));
  WALK(R"(tap Drop
          expect active Column3/2
          expect not active Column1/2
          wait 0.35
          expect active Column2/2
          expect not active Column3/2
          expect not free)");
  // Shut in mid-fall, the digit must not be left in Column2. On reopening it is in Column1 at
  // once, where the whole fall would have taken it, and the next 2 therefore comes to rest on
  // Column2.
  ForceCloseUpShut();
  OpenCloseUp();
  WALK(R"(expect active Column1/2
          expect not active Column2/2
          expect not active Column3/2
          until free
          tap Drop
          until free
          expect active Column2/2)");
}

// The row shows five neighbouring digits and drops the middle one. It starts at 0 to 4 with 2 in
// the middle, and four taps of Plus bring it to 4 to 8. The fifth tap still gives the press
// reaction but moves nothing, so the middle digit is 6.
TEST_F(NumbersTest, TheRowStopsAtItsEndsAndAWrongColumnStaysUntilTheReset) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("number_chute"));
  // Two taps of Minus bring the middle from 6 to 4, and three drops then fill the columns with a
  // wrong 4, 4, 4. The Minus and Drop that follow leave Column3/4 in place. Reset empties the
  // columns and also takes the row back to 0, which the included solution needs as its start.
  WALK(R"(tap Plus
          tap Plus
          tap Plus
          tap Plus
          tap Plus
          expect reaction NumberChute_press
          expect active Row1/4
          expect active Row5/8
          # A 6 is past the row's count of boxes, and does not fall.
          tap Drop
          expect not active Column3/6
          expect field NumberChute PzBoxNumbersMg.currentVerticalNumber 0
          tap Minus
          tap Minus
          tap Drop
          until free
          tap Drop
          until free
          tap Drop
          until free
          expect reaction NumberChute_wrong
          tap Minus
          tap Drop
          until free
          expect active Column3/4
          tap Reset
          expect active Row1/0
          expect not active Column1/4
          expect field NumberChute PzBoxNumbersMg.currentVerticalNumber 0
          include tests/walks/puzzles/number_chute.steps
          until active Done)");
  // The walk has already waited for Done, so the count can be read directly. Comparing with 1 also
  // catches a second finish, which a check for more than 0 would let through.
  EXPECT_EQ(finishes, 1);
}

TEST_F(NumbersTest, ACoinTakenTwiceCountsOnceAndWrongPairsFadeAndFreeEveryCoin) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("coin_pairs"));
  WALK(R"(tap Coin1
          until free
          tap Coin1
          until free
          expect field CoinPairs PzAdditionPairs.currentPair 1
          expect active Coin1/Glow/Pair1
          tap Coin2
          until free
          expect active Coin2/Glow/Pair1
          tap Coin3
          until free
          expect active Coin3/Glow/Pair2
          tap Coin4
          until free
          tap Coin5
          until free
          tap Coin6
          expect not reaction CoinPairs_wrong
          wait 0.35
          expect reaction CoinPairs_wrong
          until free
          expect not active Coin1/Glow/Pair1
          expect not active Coin6/Glow/Pair3
          expect field CoinPairs PzAdditionPairs.currentPairRound 0
          include tests/walks/puzzles/coin_pairs.steps
          until active Done)");
  EXPECT_EQ(finishes, 1);
}

// Pour31 is tapped twice with different results. At first the first column is full, so the tap
// gives its reaction and the walk stays free. Once Pour12 has made room, the same tap pours, and
// the walk is not free until the pour is over.
TEST_F(NumbersTest, APourIntoAFullColumnDoesNothingAndTheLeverNeverBlocks) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("power_cells"));
  // Restart leaves the walk free at once. Pour23 then shows that the second column was emptied,
  // and the closing Pour12 brings acceptAmount to 5 from the restored start.
  WALK(R"(tap Pour31
          expect reaction PowerCells_pour
          expect free
          tap Pour12
          expect not free
          until free
          tap Pour31
          expect not free
          until free
          expect field PowerCells PzEnergyBarDivision.acceptAmount 0
          tap Restart
          expect reaction PowerCells_restart
          expect free
          # The second column is empty again, so it has nothing to pour.
          tap Pour23
          until free
          expect field PowerCells PzEnergyBarDivision.acceptAmount 0
          tap Pour12
          until free
          expect field PowerCells PzEnergyBarDivision.acceptAmount 5)");
}

}  // namespace
}  // namespace tests
