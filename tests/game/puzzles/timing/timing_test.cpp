// The timing puzzles' misses, which their solutions do not show.
#include "game/puzzles/bench_test.h"
#include "game/puzzles/timing/random_clicks.h"

namespace tests {
namespace {

class TimingTest : public BenchTest {};

TEST_F(TimingTest, APowerBarMissPutsTheGaugeOutAndRefillsItWhileTheButtonRests) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("power_bar"));
  // A tap at Lamp3 is a miss, and the gauge falls back to Lamp1 at once. Clicks are refused until
  // the rest is over, which the wait of 1.1 seconds outlasts, and the puzzle is still open
  // afterwards.
  WALK(R"(until active PowerBar/Lamps/Lamp3
          tap PowerBar/Button
          expect reaction PowerBar_missed
          expect active PowerBar/Lamps/Lamp1
          expect not active PowerBar/Lamps/Lamp2
          expect field PowerBar PzPowerBar.canClick false
          wait 1.1
          expect field PowerBar PzPowerBar.canClick true
          expect field PowerBar MinigameObject.isActive true)");
}

TEST_F(TimingTest, AFlipperLetGoOutsideTheBandHoldsTheLeverForASecond) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("flipper"));
  // Letting go after 0.3 seconds is too early for the band. The pointer has to be home within the
  // second, before canclick lets the lever be pressed again.
  WALK(R"(press Flipper/Lever
          wait 0.3
          release
          expect reaction Flipper_missed
          wait 0.9
          # The pointer is back at the foot of the scale.
          expect field Flipper/Pointer Node.position [0.65, -2.7, -0.05]
          until field Flipper PzFlipperClick.canclick true
          expect field Flipper MinigameObject.isActive true)");
}

TEST_F(TimingTest, ADartsMissStartsTheSameStageAgainWithItsTargetBlinking) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("darts"));
  // The first stage's target is Lamp4, so Lamp1 is a miss and the round stays 0. Lamp4 lighting up
  // while canGuess is still false is the blinking target, not a chance to hit it.
  WALK(R"(until field Darts PzDartsClick.canGuess true
          until active Darts/Ring/Lamp1
          tap Darts/Ring/Lamp1
          expect reaction Darts_missed
          expect field Darts PzDartsClick.round 0
          until active Darts/Ring/Lamp4
          expect field Darts PzDartsClick.canGuess false
          until field Darts PzDartsClick.canGuess true)");
}

TEST_F(TimingTest, ADartsStageCutShortByTheCloseUpStartsAgainWithTheInputsFree) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("darts"));
  // A hit on Lamp4 moves the round from 0 to 1.
  WALK(R"(until field Darts PzDartsClick.canGuess true
          until active Darts/Ring/Lamp4
          tap Darts/Ring/Lamp4
          until field Darts PzDartsClick.round 1)");
  // In the pause after a hit, while the inputs are off.
  ForceCloseUpShut();
  OpenCloseUp();
  // Round 1 survives the reopening. Its target is Lamp2, and a tap that reaches round 2 proves
  // that the inputs are on again.
  WALK(R"(expect field Darts PzDartsClick.round 1
          until field Darts PzDartsClick.canGuess true
          until active Darts/Ring/Lamp2
          tap Darts/Ring/Lamp2
          until field Darts PzDartsClick.round 2)");
}

TEST_F(TimingTest, AnExtinguisherLetGoTooSoonDrainsASegmentAtATimeAndFillsOnWhenHeldAgain) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("extinguisher"));
  // Released at 2, the meter has lost one segment after 0.45 seconds. Held again, it still reads 1
  // after 0.7 seconds and then climbs to 2 and 3, so it fills on from what was left. Letting go at
  // 3 finishes the puzzle.
  WALK(R"(press Extinguisher/Handle
          until field Extinguisher PzExtinguisherSlider.currentMeter 2
          release
          wait 0.45
          expect field Extinguisher PzExtinguisherSlider.currentMeter 1
          press Extinguisher/Handle
          wait 0.7
          expect field Extinguisher PzExtinguisherSlider.currentMeter 1
          until field Extinguisher PzExtinguisherSlider.currentMeter 2
          until field Extinguisher PzExtinguisherSlider.currentMeter 3
          release
          until field Extinguisher MinigameObject.isActive false)");
}

TEST_F(TimingTest, AMagnetBallThatMeetsAWallGoesBackToTheLastFlagItPassed) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("magnet_ball"));
  // Magnet1 pulls the ball up to y 2.75 and cannot pull it twice running; "forget" comes before
  // its second tap so that the check for a pull covers that tap alone. Magnet3 then drives the
  // ball into a wall, which sends it back to the flag at y 1.
  WALK(R"(tap Magnets/Magnet1
          until field Magnets/Ball Node.position [-4, 2.75, -0.2]
          forget
          tap Magnets/Magnet1
          wait 0.5
          expect not reaction Magnets_pulled
          tap Magnets/Magnet3
          until reaction Magnets_bumped
          expect field Magnets/Ball Node.position [-4, 1, -0.2]
          # The magnet it was last pulled to may pull it again.
          tap Magnets/Magnet1
          until field Magnets/Ball Node.position [-4, 2.75, -0.2])");
}

TEST(RandomClicksRules, ADrawnColourStaysForAtMostThreeTicksAndAForcedOneForFour) {
  using game::kit::PzRandomClicks;
  using Colour = PzRandomClicks::ColorState;
  // A drawn 1 asks for red and a 2 for blue. The same colour again adds one to the count, and a
  // change by draw starts it at 1, so a drawn colour has the counts 1, 2 and 3. At 3 the other
  // colour is forced whatever was drawn, with the count at 0, which gives it four ticks: 0, 1, 2
  // and 3.
  struct Case {
    Colour from;
    int repeats;
    int drawn;
    Colour to;
    int repeatsAfter;
  } cases[] = {
      {Colour::sBLUE, 1, 2, Colour::sBLUE, 2}, {Colour::sBLUE, 3, 2, Colour::sRED, 0},
      {Colour::sBLUE, 2, 1, Colour::sRED, 1},  {Colour::sRED, 2, 1, Colour::sRED, 3},
      {Colour::sRED, 3, 1, Colour::sBLUE, 0},  {Colour::sRED, 0, 2, Colour::sBLUE, 1},
  };
  for (const Case& c : cases) {
    // NextWanted changes the count it is given, so it gets a copy and the table stays as it is.
    int repeats = c.repeats;
    EXPECT_EQ(PzRandomClicks::NextWanted(c.from, repeats, c.drawn), c.to);
    EXPECT_EQ(repeats, c.repeatsAfter);
  }
}

TEST_F(TimingTest, AWrongDiscOfTheStrictBoardPutsEveryTakenWellBack) {
  OpenWith(R"({"use": "puzzles/random_clicks/board.json", "with": {"strict": true}})");
  // Disc1 is first awaited dark so that the next wait catches it as it comes up, not near the end
  // of its showing. Taken in state 0 it fills Well1. The disc from Flames is wrong in that same
  // state: the well empties and Disc1 is back in its place.
  WALK(R"(until not active Frosts/Disc1
          until active Frosts/Disc1 and field Discs PzRandomClicks.currentState 0
          tap Frosts/Disc1
          expect active Taken/Well1
          until active Flames/Disc2 and field Discs PzRandomClicks.currentState 0
          tap Flames/Disc2
          expect not active Taken/Well1
          expect field Frosts/Disc1 Node.position [-3, 1.2, 0.01])");
}

}  // namespace
}  // namespace tests
