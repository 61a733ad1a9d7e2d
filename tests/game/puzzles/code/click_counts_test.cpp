// The knockers' and the letter lamps' taps that their solutions do not show.
#include "game/puzzles/code/click_counts.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

using CountsTest = BenchTest;

TEST_F(CountsTest, TheNameplateCountsForNoKnocker) {
  // A fatal failure inside a called function returns only from that function. Without this wrapper
  // the walk would go on with a board that had not opened.
  ASSERT_NO_FATAL_FAILURE(OpenBoard("knockers"));
  // Two taps on Knocker1, one on Knocker2 and two on Knocker3 make 5, so Nameplate added nothing.
  // The field still reads 5 after the bell because a wrong submit keeps the total, and the
  // included steps must solve the board from there.
  WALK(R"(tap Knocker1
          until free
          tap Knocker1
          until free
          tap Nameplate
          until free
          tap Knocker2
          until free
          tap Knocker3
          until free
          tap Knocker3
          until free
          tap Bell
          expect reaction Knockers_bell
          expect not active Done
          expect field Knockers PzClickSequence.currentAmmountOfClicks 5
          # The wrong count at the bell was cleared without a sound of starting again.
          expect not reaction Knockers_again
          until free
          include tests/walks/puzzles/knockers.steps
          until active Done)");
  EXPECT_EQ(finishes, 1);
}

TEST_F(CountsTest, ADoorThatJudgesByItselfStartsAgainAfterAWrongTotal) {
  ASSERT_NO_FATAL_FAILURE(
      OpenWith(R"({"use": "puzzles/knockers/board.json", "with": {"judgeAfter": 6}})"));
  // 2 + 2 + 2 reaches the 6 of judgeAfter without a tap on the bell. Expecting no reaction after
  // the fifth tap pins the restart to the sixth.
  WALK(R"(tap Knocker1
          until free
          tap Knocker1
          until free
          tap Knocker2
          until free
          tap Knocker2
          until free
          tap Knocker3
          until free
          expect not reaction Knockers_again
          tap Knocker3
          expect reaction Knockers_again
          expect field Knockers PzClickSequence.currentAmmountOfClicks 0
          until free
          include tests/walks/puzzles/knockers.steps
          expect reaction Knockers_open)");
  EXPECT_EQ(finishes, 1);
}

TEST_F(CountsTest, SomethingThatIsNoLampSwitchesNothing) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("letter_lamps"));
  const auto board = player.Require("LetterLamps")->Get<game::kit::PzLampLetterSequence>();
  // These calls go straight to the component: first an object that is not one of its lamps, then a
  // null. Neither may raise clickNumber.
  board->ToggleLamp(player.Require("Card1"));
  board->ToggleLamp(nullptr);
  WALK(R"(expect not active Bulb1/On
          expect field LetterLamps PzLampLetterSequence.clickNumber 0
          # Three lamps too many for the L, and the wrong one put out again.
          tap Bulb1
          tap Bulb2
          tap Bulb4
          tap Bulb7
          tap Bulb8
          tap Bulb9
          expect not active Card1/Tick
          tap Bulb2
          expect active Card1/Tick
          until free
          expect not active Bulb1/On)");
}

TEST_F(CountsTest, TheSwitchboardsKeyPutsEverythingOutAndFinishesNothing) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("switchboard"));
  WALK(R"(tap Lever3
          expect active Lever3/Up
          expect active Lamp3/On
          tap Lever3
          expect active Lever3/Down
          expect not active Lamp3/On
          tap Lever1
          tap Reset
          expect reaction Switchboard_reset
          expect not active Lamp1/On
          expect not active Lever1/Up
          wait 0.5
          include tests/walks/puzzles/switchboard.steps
          until active Done)");
  // One finish over the whole walk shows that Reset, which darkens the board, did not count as
  // solving it.
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace tests
