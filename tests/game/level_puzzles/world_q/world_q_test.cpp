#include "game/level_puzzles/world_q/ball_slots.h"
#include "game/level_puzzles/world_q/scratchcards.h"
#include "game/level_puzzles/world_q/tally_marks.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

using game::world_q::BallSlots;
using game::world_q::BallType;
using game::world_q::ScratchcardSums;
using game::world_q::TallyDrawers;

TEST(ScratchcardSumsTest, AStripShowsItsNumbersFromTheLastAndWrapsOnTheTapAfterItsFirst) {
  ScratchcardSums sums({List<int>{1, 2, 3}, List<int>{4}, List<int>{5}, List<int>{6}}, {0, 0, 0});
  EXPECT_EQ(sums.Shown(0), 3);
  EXPECT_FALSE(sums.Tap(0));
  EXPECT_EQ(sums.Shown(0), 2);
  EXPECT_FALSE(sums.Tap(0));
  EXPECT_EQ(sums.Shown(0), 1);
  EXPECT_EQ(sums.Steps(0), 2);
  EXPECT_TRUE(sums.Tap(0));
  EXPECT_EQ(sums.Shown(0), 3);
  EXPECT_EQ(sums.Steps(0), 0);
  EXPECT_TRUE(sums.Tap(1));  // a strip of one number wraps at every tap
  EXPECT_EQ(sums.Shown(1), 4);
}

TEST(ScratchcardSumsTest, EachPhaseHasItsOwnSumAndTheNextStartsEveryStripAfresh) {
  ScratchcardSums sums({List<int>{9, 3}, List<int>{2, 7}, List<int>{1, 4}, List<int>{5, 20}},
                       {10, 20, 30});
  // 3 x 7 + 4 - 20, which may well go below nothing.
  EXPECT_EQ(sums.Value(), 5);
  sums.Tap(1);
  EXPECT_EQ(sums.Value(), -10);
  EXPECT_EQ(sums.Target(), 10);
  ASSERT_TRUE(sums.NextPhase());
  EXPECT_EQ(sums.Shown(1), 7);
  EXPECT_EQ(sums.Value(), 3 + 7 + 4 + 20);
  EXPECT_EQ(sums.Target(), 20);
  ASSERT_TRUE(sums.NextPhase());
  EXPECT_EQ(sums.Value(), 3 - 7 + 4 + 20);
  EXPECT_FALSE(sums.NextPhase());
  EXPECT_EQ(sums.Phase(), 2);
}

TEST(TallyDrawersTest, AMarkMovedTwiceIsBackAndOnlyBothSumsOnTheGoalSolve) {
  TallyDrawers drawers({4, 3, 2, 5}, 2);
  EXPECT_EQ(drawers.Sum(true), 7);
  EXPECT_EQ(drawers.Sum(false), 7);
  EXPECT_TRUE(drawers.IsSolved(7));
  EXPECT_FALSE(drawers.IsSolved(8));
  drawers.Move(0);
  EXPECT_FALSE(drawers.OnTop(0));
  EXPECT_EQ(drawers.Sum(true), 3);
  EXPECT_EQ(drawers.Sum(false), 11);
  drawers.Move(0);
  EXPECT_TRUE(drawers.OnTop(0));
  EXPECT_TRUE(drawers.IsSolved(7));
}

TEST(TallyDrawersTest, OneDrawerOnItsSumIsNotEnough) {
  const struct {
    std::vector<int> values;
    int onTop;
    const char* why;
  } nearMisses[] = {{{4, 3, 2, 6}, 2, "the top drawer holds 7, the bottom one 8"},
                    {{4, 2, 3, 4}, 2, "the top drawer holds 6, the bottom one 7"}};
  for (const auto& [values, onTop, why] : nearMisses) {
    EXPECT_FALSE(TallyDrawers(List<int>(values.begin(), values.end()), onTop).IsSolved(7)) << why;
  }
}

// Two cups asking for blue and green, with a red, a green and a blue ball in the tray.
TEST(BallSlotsTest, ATrayBallNeedsAnEmptyCupAndTwoCupBallsTradePlaces) {
  BallSlots board({BallType::Blue, BallType::Green},
                  {BallType::Red, BallType::Green, BallType::Blue});
  EXPECT_TRUE(board.Place(1, 0));
  EXPECT_FALSE(board.Place(2, 0));  // from the tray onto a taken cup
  EXPECT_EQ(board.SlotOf(2), BallSlots::kTray);
  EXPECT_TRUE(board.Place(2, 1));
  EXPECT_FALSE(board.IsCorrect(0));
  EXPECT_FALSE(board.IsSolved());
  EXPECT_TRUE(board.Place(1, 1));  // the two trade places
  EXPECT_EQ(board.BallIn(0), 2);
  EXPECT_TRUE(board.IsSolved());
  EXPECT_FALSE(board.Place(1, 1));  // onto its own cup
}

TEST(BallSlotsTest, ABallMovedOnEmptiesItsCupAndAResetEmptiesThemAll) {
  BallSlots board({BallType::Blue, BallType::Green, BallType::Pink},
                  {BallType::Blue, BallType::Green});
  board.Place(0, 0);
  board.Place(1, 1);
  EXPECT_TRUE(board.IsCorrect(0));
  board.Place(0, 2);
  EXPECT_EQ(board.BallIn(0), BallSlots::kTray);
  EXPECT_FALSE(board.IsCorrect(0));
  EXPECT_FALSE(board.IsCorrect(2));
  board.Reset();
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(board.BallIn(slot), BallSlots::kTray);
}

class CountingHouseTest : public BenchTest {};

// A cup ball tapped while a tray ball is taken up is taken up instead, and the button tips every
// ball back and drops the selection.
TEST_F(CountingHouseTest, ACupBallTakesTheSelectionFromATrayBallAndTheButtonEmptiesTheCups) {
  OpenBoard("ball_sorter");
  WALK(R"(tap Sorter/Tray/Place1/RedBall
          tap Sorter/Cups/Cup1
          tap Sorter/Tray/Place2/GreenBall
          expect active GreenBall/Selection
          tap Sorter/Cups/Cup1/RedBall
          expect active RedBall/Selection
          expect active Sorter/Tray/Place2/GreenBall
          tap Sorter/Cups/Cup2
          expect active Sorter/Cups/Cup2/RedBall
          expect field Sorter/Cups/Cup1 Q_4_MG_Slot.myBall null
          expect sound Q4BallSwitch times 2
          tap Sorter/Tray/Place3/BlueBall
          tap Sorter/Reset
          expect not active Sorter/Selection
          expect active Sorter/Tray/Place1/RedBall
          expect active Sorter/Tray/Place3/BlueBall
          expect field Sorter/Cups/Cup2 Q_4_MG_Slot.myBall null
          expect field Sorter MinigameObject.isActive true)");
  EXPECT_EQ(finishes, 0);
}

// A strip that starts on the total wins nothing until a tap leaves the sum on it again (here the
// tap that wraps a strip); once a sum is met, the strips ignore taps until they are back at their
// starts.
TEST_F(CountingHouseTest, ASumIsJudgedOnlyAfterATapAndAMetOneHoldsTheStripsForHalfASecond) {
  OpenWith(R"({"use": "puzzles/scratchcards/board.json", "with": {
                 "strips": [[1, 2], [3, 4], [5, 6], [7, 8]], "totals": [6, 5, 3]}})");
  WALK(R"(expect text Reckoner/Result "6"
          expect active Totals/Total1
          expect not active Totals/Total2
          tap Reckoner/Strips/Strip4
          until field Reckoner/Strips/Strip4 BoxCollider.enabled true
          expect text Reckoner/Result "7"
          tap Reckoner/Strips/Strip4
          until field Reckoner/Strips/Strip4 BoxCollider.enabled true
          expect text Reckoner/Result "6"
          expect field Reckoner Q_1_MG_Scratchcard_Controller.currentPhase 1
          expect sound Q1PoprawnaOdpowiedz times 1
          tap Reckoner/Strips/Strip1
          expect sound Q1PrzesuwanieZdrapek times 2
          expect text Reckoner/Result "6"
          wait 0.6
          expect text Reckoner/Result "20"
          expect active Totals/Total2
          expect not active Totals/Total1
          expect field Reckoner MinigameObject.isActive true)");
  EXPECT_EQ(finishes, 0);
}

// Evens at the start win nothing until a tap, which breaks them; and a card that comes back lies in
// its drawer's last free place, not the one that it left.
TEST_F(CountingHouseTest, ADrawerFillsFromItsEndAndEvenDrawersAtTheStartWaitForATap) {
  OpenWith(R"({"use": "puzzles/tally_marks/board.json", "with": {
                 "marks": [5, 5, 5, 3, 2, 2, 1, 1, 1, 1, 1, 5, 5, 5, 5, 5, 2]}})");
  WALK(R"(expect text Tallies/Top/Sum "27"
          expect text Tallies/Bottom/Sum "27"
          expect field Tallies MinigameObject.isActive true
          expect active Tallies/Top/Slots/Slot16/Mark1
          expect active Tallies/Top/Slots/Slot6/Mark11
          tap Mark2
          expect text Tallies/Top/Sum "22"
          expect active Tallies/Bottom/Slots/Slot10/Mark2
          tap Mark1
          tap Mark2
          expect active Tallies/Top/Slots/Slot16/Mark2
          tap Mark1
          until field Tallies MinigameObject.isActive false
          expect sound C2LockButton times 4)");
  EXPECT_EQ(finishes, 1);
}

TEST_F(CountingHouseTest, TheSlateIgnoresTapsUntilTheCrossIsTakenUp) {
  OpenBoard("tic_tac_toe");
  WALK(R"(tap Noughts/Place4
          expect active Ledge/Cross
          expect field Noughts MinigameObject.isActive true
          expect sound C2LockButton times 0
          tap Noughts/Ledge
          expect active Ledge/Cross
          tap Noughts/Place2
          expect active Place2/Cross
          tap Noughts/Place3
          expect active Place3/Cross
          expect field Noughts MinigameObject.isActive true)");
  EXPECT_EQ(finishes, 0);
}

// A stroke begun off the bulbs paints from the bulb last tapped, and the sign's own push puts
// every bulb out.
TEST_F(CountingHouseTest, TheSignPaintsFromAStrokeBegunOffItsBulbsAndRestartsAtItsOwnPush) {
  OpenBoard("lamp_sign");
  WALK(R"(tap LampSign/Panel1/Bulb1
          press (-1.6, 1.55)
          move LampSign/Panel2/Bulb1 in 0.2
          release
          expect field Panel2/Bulb1 Q_5_LampSingleField.fieldState true
          expect field Panel1/Bulb1 Q_5_LampSingleField.fieldState true
          tap Q.5.ZZ2-Restart-Dugme
          expect field Panel1/Bulb1 Q_5_LampSingleField.fieldState false
          expect field Panel2/Bulb1 Q_5_LampSingleField.fieldState false
          expect sound C2LockButton times 3)");
  EXPECT_EQ(finishes, 0);
}

// Its skip is silent, and the close half a second later rings the reckoning's bell; its win rings
// nothing but the pilot lamps.
TEST_F(CountingHouseTest, TheSignsSkipIsSilentUntilItsCloseAndItsWinRingsOnlyThePilots) {
  OpenBoard("lamp_sign");
  WALK(R"(tap SkipPuzzle
          wait 0.5
          tap Yes
          expect sound E3Correct times 0
          expect sound Q1RozwiazanieZagadki times 0
          until field LampSign MinigameObject.isActive false
          expect sound Q1RozwiazanieZagadki times 1)");
  EXPECT_EQ(finishes, 1);
}

// Only the prints count: a tap on the mount between them is neither found nor missed.
TEST_F(CountingHouseTest, AMissSoundsOnlyOnThePrintsAndAFoundDifferenceCountsOnce) {
  OpenBoard("differences");
  WALK(R"(tap Prints/Ratio
          expect sound Q3Incorrect times 0
          tap Prints/Print2
          expect sound Q3Incorrect times 1
          tap Prints/Difference3
          tap Prints/Difference3
          expect text Prints/Ratio "1/5"
          expect sound Q3Correct times 1
          expect sound Q3Incorrect times 1
          expect active Difference3/Ring)");
  EXPECT_EQ(finishes, 0);
}

}  // namespace
}  // namespace tests
