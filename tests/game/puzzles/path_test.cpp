// The route and path puzzles beyond their solutions.
#include "bench_test.h"

namespace tests {
namespace {

class PathTest : public BenchTest {};

// Plain "expect free" right after each refused tap shows that no move began, while the sail to
// Square16 needs "until free". The click count goes from -1 to 0 only on that sail, so refused
// taps are not counted.
TEST_F(PathTest, TheShipSailsOnlyToASquareBesideItAndStaysPickedUp) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("world_directions"));
  WALK(R"(tap Course/Chart/Square15/Ship
          # Across a corner, and its own square: refused, and the taps come back at once.
          tap Chart/Square11
          expect free
          expect field Course PzWorldDirections.clickAmount -1
          tap Chart/Square15
          expect field Course PzWorldDirections.clickAmount -1
          tap Chart/Square16
          until free
          expect field Course PzWorldDirections.clickAmount 0
          expect field Course PzWorldDirections.isTokenSelected true)");
}

TEST_F(PathTest, AWrongPegHiddenByAnEarlierVerdictNeverPassesForRight) {
  // A room that leaves the chosen pegs chosen after a wrong verdict.
  OpenWith(R"({"use": "puzzles/circuit/board.json",
               "components": [{"type": "PzConnectNeighbors",
                               "onWrong": {"events": {"reactionId": "Circuit_wrong"}}}]})");
  // "forget" drops the first verdict, so the second expectation needs a new one. It must come
  // after four taps, without peg 7 being tapped again, and isActive shows that the puzzle was not
  // taken as won.
  WALK(R"(tap Circuit/Peg8
          tap Circuit/Peg4
          tap Circuit/Peg5
          tap Circuit/Peg6
          tap Circuit/Peg7
          expect reaction Circuit_wrong
          forget
          tap Circuit/Peg8
          tap Circuit/Peg4
          tap Circuit/Peg5
          tap Circuit/Peg6
          expect reaction Circuit_wrong
          expect field Circuit MinigameObject.isActive true)");
}

TEST_F(PathTest, AStuckPawnTakesNoTapUntilItsLinesHaveFaded) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("visit_once"));
  // The walk B, C, D, B gets the pawn stuck. The early tap on C is ignored, and LineAC lighting up
  // on the later one shows that the pawn set out from A again, not from B.
  WALK(R"(tap Dots/B
          until free
          tap Dots/C
          until free
          tap Dots/D
          until free
          tap Dots/B
          until reaction House_stuck
          forget
          tap Dots/C
          expect not reaction House_moved
          wait 0.5
          expect not active Lines/LineAB
          tap Dots/C
          until reaction House_moved
          expect active Lines/LineAC)");
}

}  // namespace
}  // namespace tests
