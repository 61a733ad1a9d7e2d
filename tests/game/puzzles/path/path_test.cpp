// The route and path puzzles beyond their solutions.
#include "game/puzzles/bench_test.h"
#include "game/puzzles/path/pair_rules.h"
#include "game/puzzles/path/triangle_rules.h"
#include "game/puzzles/path/wire_rules.h"

namespace tests {
namespace {

using game::kit::PairLinks;
using game::kit::TriangleRules;
using game::kit::WireRules;

// Two triangles on the points 0, 1, 2 and 1, 2, 3, which share the path 1-2 (path 2); the second
// counts its path 2-3 (path 4) twice.
TriangleRules TwoTriangles() {
  TriangleRules rules;
  // Each point lists its neighbours as {point, path}, so a path appears under both of its ends:
  // path 3 joins points 1 and 3 and stands in both lists. An entry added at one end only would be
  // found from that side alone.
  rules.points = {
      {{1, 0}, {2, 1}}, {{0, 0}, {2, 2}, {3, 3}}, {{0, 1}, {1, 2}, {3, 4}}, {{1, 3}, {2, 4}}};
  rules.taken.assign(5, false);
  // With path 4 counting double, the second triangle reaches its need of 3 from paths 2 and 4 (1 +
  // 2), without path 3.
  rules.triangles = {{.edges = {0, 1, 2}, .needed = 2}, {.edges = {2, 3, 4, 4}, .needed = 3}};
  return rules;
}

TEST(TriangleRulesTest, ASharedPathStepsBothTrianglesAndATwiceListedOneStepsTwice) {
  TriangleRules rules = TwoTriangles();
  // Path 2 is an edge of both triangles, so one take returns a step for each, in the order of the
  // triangles.
  const auto shared = rules.Take(rules.FreePath(1, 2));
  ASSERT_EQ(shared.size(), 2u);
  EXPECT_EQ(shared[0].triangle, 0);
  EXPECT_EQ(shared[1].triangle, 1);
  const auto twice = rules.Take(rules.FreePath(2, 3));
  ASSERT_EQ(twice.size(), 2u);
  // Layers count from 0. The shared path used layer 0 of the second triangle, so the doubled path
  // fills layers 1 and 2 and brings the counter to 3.
  EXPECT_EQ(twice[1].layer, 2);  // the second triangle's third colour
  EXPECT_EQ(rules.triangles[1].counter, 3);
}

TEST(TriangleRulesTest, APathIsTakenFromBothEndsAndATriangleBeyondItsNeedIsNotDone) {
  TriangleRules rules = TwoTriangles();
  rules.Take(rules.FreePath(0, 1));
  // FreePath answers -1 both for a path already taken, from whichever end it is asked, and for two
  // points with no path between them.
  EXPECT_EQ(rules.FreePath(1, 0), -1);
  EXPECT_EQ(rules.FreePath(0, 3), -1);  // no path joins them
  rules.Take(rules.FreePath(1, 2));
  rules.Take(rules.FreePath(2, 3));
  // The first triangle has paths 0 and 2, which makes 2 of 2; the second has path 2 once and path
  // 4 twice, which makes 3 of 3.
  EXPECT_TRUE(rules.IsSolved());
  // Path 1 lifts the first counter to 3 against a need of 2. The need must be met exactly, so a
  // solved board can become unsolved again.
  rules.Take(rules.FreePath(2, 0));  // a third colour for the first triangle
  EXPECT_FALSE(rules.IsSolved());
  rules.Reset();
  // Path 0 can be found again only if the reset clears the taken marks as well as the counters.
  EXPECT_EQ(rules.FreePath(1, 0), 0);
  EXPECT_EQ(rules.triangles[0].counter, 0);
}

// r r g      the middle green is lit
// b g b
// r b r
WireRules NineDots() {
  // The dots are stored row by row, so index 4 is row 1, column 1 (1 * 3 + 1), the middle one.
  WireRules rules{
      .rows = 3, .columns = 3, .colours = {"r", "r", "g", "b", "g", "b", "r", "b", "r"}};
  rules.used.assign(9, false);
  rules.used[4] = true;
  return rules;
}

TEST(WireRulesTest, AStraightWirePassesOverLitDotsAndTakesOnlyFreeOnesOfItsColour) {
  const WireRules rules = NineDots();
  // `inLine` tells whether a wire exists at all, `free` how many unlit dots it takes, and `good`
  // whether those dots make a valid wire of the colour it started on.
  const struct {
    WireRules::Cell from, to;
    bool inLine;
    int free;
    bool good;
  } cases[] = {
      {{0, 0}, {2, 2}, true, 2, true},    // the diagonal, over the lit green
      {{2, 0}, {0, 2}, true, 2, false},   // the other one: its far end is green
      {{1, 0}, {1, 2}, true, 2, true},    // a row, over the lit green
      {{0, 0}, {1, 0}, true, 2, false},   // a column of two colours
      {{0, 0}, {0, 1}, true, 2, true},    // two beside each other
      {{0, 2}, {1, 1}, true, 1, false},   // onto a lit dot: one free dot is no wire
      {{0, 0}, {1, 2}, false, 0, false},  // a knight's move
  };
  for (const auto& c : cases) {
    const auto wire = rules.Wire(c.from, c.to);
    ASSERT_EQ(wire.has_value(), c.inLine) << c.from.row << c.from.column << c.to.row << c.to.column;
    // Cells that are not in line give no wire, so there is no count or colour left to check.
    if (!wire) continue;
    EXPECT_EQ(wire->Count(), c.free) << c.from.row << c.from.column << c.to.row << c.to.column;
    const std::string colour = rules.colours[rules.IndexOf(c.from)];
    EXPECT_EQ(rules.IsGood(*wire, colour), c.good)
        << c.from.row << c.from.column << c.to.row << c.to.column;
  }
}

TEST(WireRulesTest, TheGridIsSolvedOnlyWhenEveryDotIsLit) {
  WireRules rules = NineDots();
  // The four wires take 2, 1, 2 and 3 dots, which with the lit middle makes all nine. The second
  // starts and ends on the same dot, the lone green in the corner, and the last mixes colours:
  // SetUsed lights whatever it is given, and judging a wire is left to IsGood.
  for (const auto& [from, to] : {std::pair<WireRules::Cell, WireRules::Cell>{{0, 0}, {0, 1}},
                                 {{0, 2}, {0, 2}},
                                 {{1, 0}, {1, 2}},
                                 {{2, 0}, {2, 2}}}) {
    rules.SetUsed(*rules.Wire(from, to), true);
  }
  EXPECT_TRUE(rules.IsSolved());
  // One dark dot among nine is enough to undo the solution.
  rules.SetUsed({{2, 1}}, false);
  EXPECT_FALSE(rules.IsSolved());
}

TEST(PairRulesTest, HalvesMatchInEitherOrderAndOnlyWithTheirOwn) {
  // Halves belong together by their place in the two lists: 11 and 21 both stand at index 1. Two
  // halves from the same list, or a number found in neither, are no pair.
  List<int> firsts = {10, 11, 12}, seconds = {20, 21, 22};
  EXPECT_TRUE(game::kit::IsPair(firsts, seconds, 11, 21));
  EXPECT_TRUE(game::kit::IsPair(firsts, seconds, 21, 11));
  EXPECT_FALSE(game::kit::IsPair(firsts, seconds, 11, 22));
  EXPECT_FALSE(game::kit::IsPair(firsts, seconds, 11, 12));
  EXPECT_FALSE(game::kit::IsPair(firsts, seconds, 11, 99));
  // The halves are given second one first, and each still leaves its own list. Both lists lose the
  // same index, so the pairs that remain stay aligned.
  game::kit::RemovePair(firsts, seconds, 21, 11);
  EXPECT_EQ(firsts, (List<int>{10, 12}));
  EXPECT_EQ(seconds, (List<int>{20, 22}));
}

TEST(PairRulesTest, APairIsJoinedOnlyByItsOtherHalf) {
  // A half is named by its pair's index and a flag for its side. A join needs equal indexes and
  // different sides, in either order.
  PairLinks links{.connected = {false, false}};
  EXPECT_FALSE(links.Join({0, true}, {0, true}));  // the chosen half again
  EXPECT_FALSE(links.Join({0, true}, {1, false}));
  EXPECT_TRUE(links.Join({0, false}, {0, true}));
  EXPECT_FALSE(links.AllConnected());
  EXPECT_TRUE(links.Join({1, true}, {1, false}));
  EXPECT_TRUE(links.AllConnected());
}

class PathTest : public BenchTest {};

// The click count stands at -1 until a move is accepted, so the two refused taps must leave it
// there and the first real step brings it to 0. The ship is tapped just once, at the start, and is
// still selected after sailing.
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
  // `forget` drops the first verdict's reaction, so the second expectation can be met only by a
  // new one. The pegs are still chosen from the first round, and the board must stay active, which
  // means unsolved.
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
  // The pawn walks A, B, C, D and back to B, where it is stuck. The first tap on C comes while the
  // lines are still fading and must move nothing. After the wait the same tap draws LineAC, which
  // shows that the pawn is back on A and not on B.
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

TEST_F(PathTest, ATriangleGivenMoreColoursThanItHasCountsThemAndPlaysOn) {
  // The first pane, with three colours, counts its foot twice and so wants four.
  OpenWith(R"({"use": "puzzles/glass_panes/board.json",
               "components": [{"type": "PzVisitOnceTriangleColor",
                               "triangles": [{"triangleObject": "Panes/Pane0", "activeEdgesAmountWin": 4,
                                              "edgePaths": ["Leads/P00_P01", "Leads/P00_P01",
                                                            "Leads/P01_P10", "Leads/P00_P10"]}]}]})");
  // The foot counts 2 and the next lead 1, so after two moves the pane stands at 3, as many as it
  // has colours, yet the board is still active. The third lead makes 4 and finishes it.
  WALK(R"(tap Joints/P01
          until free
          tap Joints/P10
          until free
          expect field Window MinigameObject.isActive true
          tap Joints/P00
          until free
          expect field Window MinigameObject.isActive false)");
}

TEST_F(PathTest, TheResetButtonClearsTheWindowAndSendsTheBeadHome) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("glass_panes"));
  // The board is not free while the bead travels home, so the position is read only after the
  // second `until free`. Tapping P01 again shows that the lead used before the reset can be walked
  // once more.
  WALK(R"(tap Joints/P01
          until free
          tap Reset
          expect not free
          until free
          expect field Window/Bead Node.position [-4.3, -2.1, -0.3]
          expect field Window PzVisitOnceTriangleColor.activePointIndex 0
          tap Joints/P01
          until free
          expect field Window PzVisitOnceTriangleColor.activePointIndex 1)");
}

TEST_F(PathTest, OnlyAWireThatLightsTerminalsSaysSo) {
  // Neither gesture leaves a wire of two terminals at the release, so nothing may light and no
  // reaction may be sent.
  ASSERT_NO_FATAL_FAILURE(OpenBoard("terminals"));
  // A tap on the board, and a good wire taken back to its first terminal.
  WALK(R"(tap Terminals + (4.2, 2.5)
          press Spots/Spot8
          move Spots/Spot9 in 0.2
          move Spots/Spot8 in 0.2
          release
          wait 0.5
          expect not reaction Terminals_lit
          expect field Terminals PzWireDots.objectsTurnedOn false)");
}

TEST_F(PathTest, AWireTakenBackAndDrawnAgainToTheSameTerminalLightsIt) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("terminals"));
  // Stepping back must also release Spot9, or the wire could not take it a second time.
  WALK(R"(press Spots/Spot8
          move Spots/Spot9 in 0.2
          move Spots/Spot8 in 0.2
          move Spots/Spot9 in 0.2
          release
          until reaction Terminals_lit
          expect field Terminals PzWireDots.objectsTurnedOn true)");
}

TEST_F(PathTest, AChoiceMadeWhileAPairIsTakenAwayIsIgnored) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("padlocks"));
  // LockDrop is tapped while the sun pair is still being removed. Its size of 1 and the empty
  // first choice show that the tap left no half-made selection, and the same lock then works
  // normally.
  WALK(R"(tap Locks/LockSun
          tap Keys/KeySun
          tap Locks/LockDrop
          wait 0.5
          expect not active Keys/KeySun
          expect not active Locks/LockSun
          expect field Padlocks PzMinigamePairs.firstClicked null
          expect field Locks/LockDrop Node.scale [1, 1, 1]
          tap Locks/LockDrop
          tap Keys/KeyDrop
          wait 0.5
          expect not active Keys/KeyDrop)");
}

TEST_F(PathTest, AKeyDraggedOntoAPadlockIsTriedThere) {
  // The three drags cover a wrong pair, a right pair while another lock is chosen, and a lock
  // dragged onto its key. The refused key must also return to its starting position, not just to
  // its size.
  ASSERT_NO_FATAL_FAILURE(OpenBoard("padlocks"));
  // A wrong key dragged over lets both go; a lock chosen before is let go by the drag.
  WALK(R"(drag Keys/KeyDrop to Locks/LockSun
          wait 0.5
          expect active Keys/KeyDrop
          expect field Padlocks PzMinigamePairs.firstClicked null
          expect field Keys/KeyDrop Node.scale [1, 1, 1]
          expect field Keys/KeyDrop Node.position [1.8, -1.7, 0]
          tap Locks/LockLeaf
          drag Keys/KeySun to Locks/LockSun
          wait 0.5
          expect not active Keys/KeySun
          expect not active Locks/LockSun
          expect field Padlocks PzMinigamePairs.firstClicked null
          expect field Locks/LockLeaf Node.scale [1, 1, 1]
          drag Locks/LockDrop to Keys/KeyDrop
          wait 0.5
          expect not active Keys/KeyDrop)");
}

TEST_F(PathTest, AWrongPairGoesBackEachToItsOwnSize) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("clock_cards"));
  // Clocks rest at a scale of 1 and cards at 0.9, so resetting both halves to one common size
  // would fail here.
  WALK(R"(tap Clocks/Clock3_00
          tap Cards/Card6_30
          wait 0.8
          expect field Clocks PzPairConnect.selectedPairId -1
          expect field Clocks/Clock3_00 Node.scale [1, 1, 1]
          expect field Cards/Card6_30 Node.scale [0.9, 0.9, 1])");
}

TEST_F(PathTest, AChosenClockShutAwayMidVerdictComesBackAtItsOwnSizeAndPlayGoesOn) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("clock_cards"));
  // There is no wait after the second tap, so the close-up shuts while the verdict is still
  // playing. The pair must still count as done on reopening, with both sizes restored and the next
  // clock free to be chosen.
  WALK(R"(tap Clocks/Clock3_00
          tap Cards/Card3_00)");
  ForceCloseUpShut();
  OpenCloseUp();
  WALK(R"(expect field Clocks/Clock3_00 Node.scale [1, 1, 1]
          expect field Cards/Card3_00 Node.scale [0.9, 0.9, 1]
          expect active Clocks/Clock3_00/Done
          tap Clocks/Clock6_30
          until field Clocks PzPairConnect.selectedPairId 1)");
}

}  // namespace
}  // namespace tests
