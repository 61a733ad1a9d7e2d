// The sequences' wrong taps and resets, which their solutions do not show.
#include "bench_test.h"

namespace tests {
namespace {

using SequenceTest = BenchTest;

TEST_F(SequenceTest, AResetInTheMiddleExpectsTheFirstLanternAgain) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("lanterns"));
  // Two lanterns are already entered when the reset comes. If it kept the position, the next moon
  // would be judged as the third tap; instead the position reads 1, and all four lanterns are
  // needed again before Done shows.
  WALK(R"(tap Lantern_moon
          tap Lantern_sun
          call Lanterns PzSequence.ResetSequence
          tap Lantern_moon
          expect field Lanterns PzSequence.correctObjectPositionInList 1
          tap Lantern_sun
          tap Lantern_star
          tap Lantern_heart
          expect active Done)");
  // The entry cut short by the reset adds no finish of its own.
  EXPECT_EQ(finishes, 1);
}

TEST_F(SequenceTest, AWrongLanternPutsThemAllOutAndTheOrderStartsAgain) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("lanterns"));
  // The star skips the sun. The wrong tap is not kept as the start of a new entry either: the list
  // is empty, and the moon that follows brings the position to 1, not 2.
  WALK(R"(tap Lantern_moon
          tap Lantern_star
          expect not active Lantern_moon/Flame
          expect field Lanterns PzSequence.clickedSequence []
          tap Lantern_moon
          expect field Lanterns PzSequence.correctObjectPositionInList 1)");
}

TEST_F(SequenceTest, TheCrackedBellSpoilsTheTuneAtOnce) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("chimes"));
  // The moon tapped straight after the crack leaves the count at 0, so it does not open a new
  // entry.
  WALK(R"(tap Bell_star
          tap Bell_moon
          expect active Bell_star/Glow
          tap Cracked
          expect not active Bell_star/Glow
          expect field Chimes PzSequence_Extended.clickCount 0
          tap Bell_moon
          expect field Chimes PzSequence_Extended.clickCount 0)");
}

TEST_F(SequenceTest, AWrongWholeTuneStaysInViewForAMomentAndThenGoes) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("chimes_whole"));
  // Four taps leave the glow on; the fifth puts it out at once, while clickedSequence stays filled
  // until some time within the 0.4 wait.
  WALK(R"(tap Bell_moon
          tap Bell_star
          tap Bell_star
          tap Bell_sun
          expect active Bell_sun/Glow
          tap Bell_heart
          expect not active Bell_sun/Glow
          expect not field Chimes PzSequence_Extended.clickedSequence []
          wait 0.4
          expect field Chimes PzSequence_Extended.clickedSequence [])");
  // Played on the same board, so anything left over from the wrong tune would spoil this one.
  WALK("include tests/walks/puzzles/chimes.steps");
  EXPECT_EQ(finishes, 1);
}

TEST_F(SequenceTest, StarsJoinedInAWrongOrderGoOutAMomentAfterTheLast) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("constellation"));
  // Three taps leave currentClick at 1, so the second on Star3 is not counted as a further star.
  // After the fifth star canWin is already false, yet the lines stay and the board is not free;
  // the reaction comes later than 0.2, and the fade is checked 0.5 after the board is free again.
  WALK(R"(tap Star1
          tap Star3
          tap Star3
          expect field Constellation PzSequenceConnection.currentClick 1
          tap Star2
          tap Star4
          tap Star5
          expect field Constellation PzSequenceConnection.canWin false
          expect active Lines/Line
          expect not free
          wait 0.2
          expect not reaction Constellation_wrong
          until free
          expect reaction Constellation_wrong
          expect field Constellation PzSequenceConnection.currentIndex -1
          wait 0.5
          expect field Star1/Light Sprite.color [1, 1, 1, 0]
          expect not active Lines/Line
          include tests/walks/puzzles/constellation.steps
          until active Done)");
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace tests
