// The sequences' wrong taps and resets, which their solutions do not show.
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

using SequenceTest = BenchTest;

// The right order is moon, sun, star, heart. After two right taps the reset is called directly,
// and the moon must then count as the first lantern, giving position 1. Without the reset it would
// be a wrong third tap.
TEST_F(SequenceTest, AResetInTheMiddleExpectsTheFirstLanternAgain) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("lanterns"));
  WALK(R"(tap Lantern_moon
          tap Lantern_sun
          call Lanterns PzSequence.ResetSequence
          tap Lantern_moon
          expect field Lanterns PzSequence.correctObjectPositionInList 1
          tap Lantern_sun
          tap Lantern_star
          tap Lantern_heart
          expect active Done)");
  EXPECT_EQ(finishes, 1);
}

// The star comes where the sun is due. There is no wait before the checks, so the moon's flame and
// the recorded taps must be gone as soon as the wrong tap has been handled. The moon then counts
// as a first tap again.
TEST_F(SequenceTest, AWrongLanternPutsThemAllOutAndTheOrderStartsAgain) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("lanterns"));
  WALK(R"(tap Lantern_moon
          tap Lantern_star
          expect not active Lantern_moon/Flame
          expect field Lanterns PzSequence.clickedSequence []
          tap Lantern_moon
          expect field Lanterns PzSequence.correctObjectPositionInList 1)");
}

// The tune is still short when the cracked bell is tapped, so this bell does not wait for a full
// count to be judged. Glow and clickCount are checked with no wait after it, and a moon tapped
// straight afterwards leaves the count at 0.
TEST_F(SequenceTest, TheCrackedBellSpoilsTheTuneAtOnce) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("chimes"));
  WALK(R"(tap Bell_star
          tap Bell_moon
          expect active Bell_star/Glow
          tap Cracked
          expect not active Bell_star/Glow
          expect field Chimes PzSequence_Extended.clickCount 0
          tap Bell_moon
          expect field Chimes PzSequence_Extended.clickCount 0)");
}

// This board judges the tune at its fifth bell, so the fourth still glows although the order is
// wrong. After the fifth the glow is out, but clickedSequence keeps its bells a little longer and
// is empty 0.4 later.
TEST_F(SequenceTest, AWrongWholeTuneStaysInViewForAMomentAndThenGoes) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("chimes_whole"));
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
  // The walk of the other chimes board solves this one too. It is run after clickedSequence has
  // emptied, so that its first bell starts a new tune.
  WALK("include tests/walks/puzzles/chimes.steps");
  EXPECT_EQ(finishes, 1);
}

// Here the close-up shuts right at the wrong reaction, within the moment for which the bells are
// still recorded. The sequence must be empty on reopening with no further wait, or the solution
// walked next would be added to the old bells.
TEST_F(SequenceTest, AWrongWholeTuneGoesThoughTheCloseUpShutsOnIt) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("chimes_whole"));
  WALK(R"(tap Bell_moon
          tap Bell_star
          tap Bell_star
          tap Bell_sun
          tap Bell_heart
          expect reaction Chimes_wrong)");
  ForceCloseUpShut();
  OpenCloseUp();
  WALK(R"(expect field Chimes PzSequence_Extended.clickedSequence []
          include tests/walks/puzzles/chimes_whole.steps)");
  EXPECT_TRUE(player.WaitUntil([this] { return finishes > 0; }, 2));
}

// The second tap on Star3 adds nothing: currentClick counts from 0, so two stars give 1. The order
// 1, 3, 2, 4, 5 clears canWin, but the lines stay up after the fifth star.
TEST_F(SequenceTest, StarsJoinedInAWrongOrderGoOutAMomentAfterTheLast) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("constellation"));
  // The wrong reaction is still missing 0.2 after the last star and has come by the time the walk
  // is free. The stars then need a further moment to fade, so opacity and lines are checked 0.5
  // later. An index of -1 means that no star is joined.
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

// The flag marks how far a mistake throws the player back. Before it, Stone5 after Stone1 loses
// everything, and currentTap returns to -1. Once three stones are right, a wrong Stone6 goes back
// only to currentTap 2, which is the third stone counted from 0.
TEST_F(SequenceTest, AWrongStepPastTheFlagKeepsTheFirstThreeStones) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("stones"));
  // Between stones the walk waits for canTap, as a stone tapped earlier would not be taken. After
  // the second mistake it goes on from Stone4 without repeating the first three, and the single
  // finish proves that they were kept.
  WALK(R"(tap Stone1
          until field Stones PzTapSequence.canTap true
          tap Stone5
          until reaction Stones_wrong
          expect not active Stone1/Splash
          expect field Stones PzTapSequence.currentTap -1
          tap Stone1
          until field Stones PzTapSequence.canTap true
          tap Stone2
          until field Stones PzTapSequence.canTap true
          tap Stone3
          until field Stones PzTapSequence.canTap true
          expect active Flag
          tap Stone6
          until field Stones PzTapSequence.canTap true
          expect field Stones PzTapSequence.currentTap 2
          expect active Stone3/Splash
          expect not active Stone6/Splash
          tap Stone4
          until field Stones PzTapSequence.canTap true
          tap Stone5
          until field Stones PzTapSequence.canTap true
          tap Stone6
          wait 0.5)");
  EXPECT_EQ(finishes, 1);
}

// The muffled bar makes the song wrong at its second note. After four notes canWin is false, yet
// the struck bars still show, and the fifth note is what clears them and puts currentTap back to
// -1.
TEST_F(SequenceTest, AWrongSongIsOnlyPutOutOnceItIsAsLongAsTheCard) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("xylophone"));
  WALK(R"(tap Bar_sun
          until free
          tap Muffled1
          until free
          tap Bar_leaf
          until free
          tap Bar_moon
          until free
          expect field Xylophone PzTapSequenceSimple.canWin false
          expect active Bar_moon/Struck
          tap Bar_heart
          until free
          expect not active Bar_moon/Struck
          expect field Xylophone PzTapSequenceSimple.currentTap -1
          include tests/walks/puzzles/xylophone.steps
          until active Done)");
  EXPECT_EQ(finishes, 1);
}

// Candle4 is tapped third, out of its turn. The flames and the count are gone without a wait, but
// the walk is not taken further until it is free, so that the solution's first candle is accepted.
TEST_F(SequenceTest, AWrongCandlePutsThemAllOutAtOnce) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("candles"));
  WALK(R"(tap Candle1
          tap Candle2
          expect active Candle2/Flame
          tap Candle4
          expect not active Candle1/Flame
          expect field Candles PzTapSequenceExtended.count 0
          until free
          include tests/walks/puzzles/candles.steps)");
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace tests
