/*
 * Plays the peg, arrow, line and emblem boards through the real game, and checks the angle rules
 * of jumps and lines directly with tables of cases. A board test opens its board on the bench,
 * drives it with WALK steps, then reads fields of the puzzle's component or the positions of its
 * nodes. The totals in "expect sound" steps run on through a test: the emblem board stands at 10
 * after its scramble and at 11 after one more turn. A step added in the middle can therefore
 * change the totals expected after it.
 */
#include "game/level_puzzles/world_t/emblem_slide.h"
#include "game/level_puzzles/world_t/line_maze.h"
#include "game/level_puzzles/world_t/peg_solitaire.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

using engine::Vec2;
using game::world_t::Cell_T_1_Balls;
using game::world_t::PegBoardRules;
using game::world_t::T_3_Maze;

TEST(PegBoardTest, AJumpMustBeLongerThanOneHoleShorterThanThreeAndOnALine) {
  struct Case {
    float length;
    float degrees;
    bool valid;
  };
  // The lengths 1.8 and 3.2 themselves fail, while 1.81 and 3.19 pass. The angle windows are not
  // centred on their lines: 48.9 passes at 3.9 degrees past 45, yet 41.5 fails at 3.5 short of it,
  // and 69 passes at 21 short of 90.
  const Case cases[] = {
      {1.8f, 0, false},  {1.81f, 0, true}, {3.19f, 0, true},  {3.2f, 0, false},   {2, 0, true},
      {2, 45, true},     {2, 60, false},   {2, 69, true},     {2, 90, true},      {2, 135, true},
      {2, 137, false},   {2, 180, true},   {2, -45, true},    {2, -90, true},     {2, 30, false},
      {2, 41.5f, false}, {2, 48.9f, true}, {2, 49.1f, false}, {2, 127.5f, false}, {2, 136.9f, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.length << " at " << each.degrees);
    const float radians = each.degrees * 3.1415927f / 180;
    // Starting off the origin makes the rule work from the difference of the two points, not from
    // `to` alone.
    const Vec2 from(0.3f, -0.7f);
    const Vec2 to = from + each.length * Vec2(std::cos(radians), std::sin(radians));
    EXPECT_EQ(PegBoardRules::IsJumpValid(from, to), each.valid);
  }
}

// Gives these tests a suite name of their own. GoogleTest builds a new fixture for each test, so
// `finishes` starts at zero every time.
class SanctumTest : public BenchTest {};

TEST_F(SanctumTest, AJumpOverNothingIsAMoveAndAJumpOverABallTakesItOff) {
  OpenBoard("peg_board");
  const auto& puzzle = *player.Require("Balls")->Get<Cell_T_1_Balls>();
  // Ball 6 leaps the empty hole below it, and ball 8 then leaps ball 6 on a diagonal.
  WALK(R"(drag Balls/Ball6 to Balls/Holes/H33
          until free
          expect sound T1KulkiMinigra times 1
          expect active Balls/Ball6)");
  // The first jump crossed an empty hole, so it stood as a move and cost no ball.
  EXPECT_EQ(puzzle.ballObjects.Count(), 8);
  WALK(R"(drag Balls/Ball8 to Balls/Holes/H24
          until free)");
  EXPECT_EQ(puzzle.ballObjects.Count(), 7);
  EXPECT_FALSE(player.Require("Balls/Ball6")->IsActive());
  // Only x and y are compared, so the ball may rest at another depth than its hole.
  EXPECT_NEAR(Distance(Vec2(player.Require("Balls/Ball8")->Position()),
                       Vec2(player.Require("Balls/Holes/H24")->Position())),
              0, 1e-4);
}

TEST_F(SanctumTest, ABallLetGoAwayFromAFreeHoleGoesBackAndTheRestartPutsAllBack) {
  OpenBoard("peg_board");
  const Ref<Node> ball = player.Require("Balls/Ball2");
  // Read before the first drag, as the place that both refused drops must return the ball to.
  const Vec3 home = ball->LocalPosition();
  // A hole beside it is too near, and the hole of another ball is taken.
  WALK(R"(drag Balls/Ball2 to Balls/Holes/H11
          until free
          drag Balls/Ball2 to Balls/Holes/H30
          until free
          expect sound T1KoniecRuchow times 2)");
  EXPECT_NEAR(Distance(ball->LocalPosition(), home), 0, 1e-4);
  // This jump is a valid one, so the restart has something to undo: ball 7 must return to H41, and
  // all eight balls must be in play again.
  WALK(R"(drag Balls/Ball7 to Balls/Holes/H21
          until free
          tap Balls/T-1-Restart_Button
          until free
          expect active Balls/Ball6)");
  const auto& puzzle = *player.Require("Balls")->Get<Cell_T_1_Balls>();
  EXPECT_EQ(puzzle.ballObjects.Count(), 8);
  EXPECT_NEAR(Distance(Vec2(player.Require("Balls/Ball7")->Position()),
                       Vec2(player.Require("Balls/Holes/H41")->Position())),
              0, 1e-4);
  WALK(R"(include tests/walks/puzzles/peg_board.steps
          call Balls Cell_T_1_Balls.Restart)");
  // The steps play the board down to one ball, and the Restart called after them must change
  // nothing: a restart that still worked would bring the count back to eight.
  EXPECT_EQ(puzzle.ballObjects.Count(), 1);
  EXPECT_EQ(finishes, 1);
}

TEST_F(SanctumTest, TheArrowOfTheLastRedButtonOffersItsRowAndAnIdleButtonOnlyClicks) {
  OpenBoard("arrow_buttons");
  // B21 is not on the way of B30's arrow. Its tap still plays the click, which makes two with
  // B30's, but it neither turns red nor disturbs the offer of B31. After the reset `firstMove` is
  // true again, as the board then waits for an opening tap.
  WALK(R"(tap Arrows/B30
          expect field Arrows/B30 Cell_T_2_Button.isCompleted true
          expect field Arrows/B31 Cell_T_2_Button.isHighlighted true
          tap Arrows/B21
          expect field Arrows/B21 Cell_T_2_Button.isCompleted false
          expect field Arrows/B31 Cell_T_2_Button.isHighlighted true
          expect sound T2_ButtonIn times 2
          tap Arrows/B31
          expect field Arrows/B32 Cell_T_2_Button.isHighlighted true
          tap Arrows/Reset
          frames 2
          expect sound C2LockButton times 1
          expect field Arrows/B31 Cell_T_2_Button.isCompleted false
          expect field Arrows Cell_T_2_Button_MG.firstMove true)");
}

// An arrow reaches ten units along its way, the diagonals no farther than the others.
TEST_F(SanctumTest, ADiagonalArrowReachesAsFarAsAStraightOne) {
  // Near lies 6 across and 6 up from From, about 8.5 away and within ten. Far lies 8 and 8 away,
  // about 11.3, so it is out of reach, though a limit of ten on x and y separately would let it
  // in.
  OpenWith(R"({"use": "puzzles/arrow_buttons/board.json", "with": {"buttons": [
      {"name": "From", "at": [-4.5, -3, -0.1], "way": "UpRight", "turn": 45},
      {"name": "Near", "at": [1.5, 3, -0.1], "way": "Up", "turn": 90},
      {"name": "Far", "at": [3.5, 5, -0.1], "way": "Up", "turn": 90}]}})");
  WALK(R"(tap Arrows/From
          expect field Arrows/Near Cell_T_2_Button.isHighlighted true
          expect field Arrows/Far Cell_T_2_Button.isHighlighted false)");
}

// The two waits of 0.3 bracket the delay after the dead end at B10: the buttons are still red
// after the first and cleared after the second. The last wait of a whole second is longer than
// that delay, so B02 staying red shows that a finished board is not started over.
TEST_F(SanctumTest, ADiagonalPassesOverRedButtonsAndADeadEndStartsTheBoardOverSoon) {
  OpenBoard("arrow_buttons");
  // From the top right to the bottom left, then back up the same diagonal.
  WALK(R"(tap Arrows/B22
          expect field Arrows/B11 Cell_T_2_Button.isHighlighted true
          expect field Arrows/B00 Cell_T_2_Button.isHighlighted true
          tap Arrows/B00
          expect field Arrows/B11 Cell_T_2_Button.isHighlighted true
          tap Arrows/B11
          tap Arrows/B02
          expect field Arrows/B01 Cell_T_2_Button.isHighlighted true
          tap Arrows/B01
          tap Arrows/B10
          expect field Arrows/B10 Cell_T_2_Button.isCompleted true
          wait 0.3
          expect field Arrows/B10 Cell_T_2_Button.isCompleted true
          wait 0.3
          expect field Arrows/B10 Cell_T_2_Button.isCompleted false
          expect field Arrows/B22 Cell_T_2_Button.isCompleted false
          include tests/walks/puzzles/arrow_buttons.steps
          wait 1
          expect field Arrows/B02 Cell_T_2_Button.isCompleted true)");
  EXPECT_EQ(finishes, 1);
}

TEST_F(SanctumTest, TheArrowPanelsSkipClosesItWithItsChime) {
  OpenBoard("arrow_buttons");
  WALK(R"(tap Arrows/B21
          tap SkipPuzzle
          wait 0.5
          tap Yes
          until field Arrows MinigameObject.isActive false
          wait 0.2
          expect sound P2PoprawnaKombinacja times 1)");
  // A confirmed skip reports the minigame complete just as a solved board does, and only once.
  EXPECT_EQ(finishes, 1);
}

TEST(LineMazeTest, OnlyTheTwoDiagonalWindowsAreWays) {
  struct Case {
    float degrees;
    bool valid;
  };
  // The windows open at 40 and 130 degrees and close near 49 and 139. The cases -135 and -45 are
  // the same two diagonals travelled the other way, so direction must not matter.
  const Case cases[] = {{39.5f, false},  {40, true},      {45, true},   {48.9f, true},
                        {49.1f, false},  {129.5f, false}, {130, true},  {138.9f, true},
                        {139.1f, false}, {-45, true},     {-135, true}, {0, false},
                        {90, false},     {180, false}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.degrees);
    const float radians = each.degrees * 3.1415927f / 180;
    const Vec2 from(1, 2);
    EXPECT_EQ(
        T_3_Maze::IsAngleValid(from, from + 1.7f * Vec2(std::cos(radians), std::sin(radians))),
        each.valid);
  }
}

TEST_F(SanctumTest, ALineInksOnceAndTravellingItBackInksNothing) {
  OpenBoard("line_maze");
  const auto& maze = *player.Require("Maze")->Get<T_3_Maze>();
  WALK(R"(press Maze/Nodes/Node_3_1
          move Maze/Nodes/Node_4_0 in 0.15
          expect field Maze T_3_Maze.count 1
          move Maze/Nodes/Node_3_1 in 0.15
          release
          wait 0.1)");
  // Back along the same line nothing is inked, and the drawing still ends at the corner.
  EXPECT_EQ(maze.OpenEdges(), 17);
  // `count` is not the number of lines: in these tests it reads -1 after a wipe, 1 after one line,
  // 3 after two and 7 after four, which is twice the lines less one.
  EXPECT_EQ(maze.count, 1);
  EXPECT_NEAR(Distance(Vec2(player.Require("Maze/Pen")->Position()),
                       Vec2(player.Require("Maze/Nodes/Node_4_0")->Position())),
              0, 1e-4);
}

TEST_F(SanctumTest, AStrokeBegunWithTheStylusWhereTheWipeLeftItStaysOneStroke) {
  OpenBoard("line_maze");
  // The wipe leaves the stylus on the stud where the ink ended, and it inks on from there.
  WALK(R"(press Maze/Nodes/Node_0_2
          move Maze/Nodes/Node_1_1 in 0.15
          release
          tap Maze/resetBtn
          frames 2
          press Maze/Pen
          move Maze/Nodes/Node_2_2 in 0.15
          release
          expect field Maze T_3_Maze.count 1
          press Maze/Nodes/Node_4_4
          move Maze/Nodes/Node_5_3 in 0.15
          release
          wait 0.1
          expect field Maze T_3_Maze.count 1)");
  // The press on Node_4_4 began away from the end of the drawing, so it inked nothing and did not
  // draw the stylus over.
  EXPECT_NEAR(Distance(Vec2(player.Require("Maze/Pen")->Position()),
                       Vec2(player.Require("Maze/Nodes/Node_2_2")->Position())),
              0, 1e-4);
}

TEST_F(SanctumTest, ADrawingThatEndsWhereNoLineIsLeftIsWipedHalfASecondLater) {
  OpenBoard("line_maze");
  const auto& maze = *player.Require("Maze")->Get<T_3_Maze>();
  // Round the little diamond at the left and back to its first stud, whose two lines are inked.
  WALK(R"(tap Maze/resetBtn
          frames 2
          press Maze/Nodes/Node_0_2
          move Maze/Nodes/Node_1_1 in 0.15
          move Maze/Nodes/Node_2_2 in 0.15
          move Maze/Nodes/Node_1_3 in 0.15
          move Maze/Nodes/Node_0_2 in 0.15
          expect field Maze T_3_Maze.count 7
          move Maze/Nodes/Node_1_1 in 0.15
          expect field Maze T_3_Maze.resetting true
          release
          wait 0.2
          expect field Maze T_3_Maze.count 7
          wait 0.5
          expect field Maze T_3_Maze.resetting false
          expect field Maze T_3_Maze.count -1
          expect sound C2LockButton times 6)");
  // All 18 lines of the board are open again, and the next press may begin a drawing at a new
  // stud.
  EXPECT_EQ(maze.OpenEdges(), 18);
  EXPECT_FALSE(maze.started);
}

TEST_F(SanctumTest, ALatticeOfMoreThanThirtyFourLinesInksTheLastOfThemToo) {
  // Seven columns of studs in a diamond, 36 lines; the two drawn last join Node_5_5 to the right.
  std::string studs;
  for (int column = 0; column < 7; ++column) {
    // Rows start at the column's parity, so the studs of odd columns sit between those of even
    // ones. Each of the nine studs in odd columns has four diagonal neighbours, which gives the 9
    // x 4 = 36 lines.
    for (int row = column % 2; row < 7; row += 2) {
      // Doubled braces come out of the formatter as single ones. The comma goes before every stud
      // but the first, as JSON allows none at the end of the list.
      studs += fmt::format(R"({}{{"name": "Node_{}_{}", "at": [{}, {}, -0.05]}})",
                           studs.empty() ? "" : ",", column, row, -4.2f + 1.05f * column,
                           -3.15f + 1.05f * row);
    }
  }
  OpenWith(fmt::format(R"({{"use": "puzzles/line_maze/board.json", "with": {{"studs": [{}]}}}})",
                       studs));
  const auto& maze = *player.Require("Maze")->Get<T_3_Maze>();
  EXPECT_EQ(maze.OpenEdges(), 36);
  WALK(R"(press Maze/Nodes/Node_6_6
          move Maze/Nodes/Node_5_5 in 0.15
          expect field Maze T_3_Maze.count 1
          move Maze/Nodes/Node_6_4 in 0.15
          expect field Maze T_3_Maze.count 3
          release)");
  // Two lines off the 36. Both must count, or the last lines of a large lattice could never be
  // inked.
  EXPECT_EQ(maze.OpenEdges(), 34);
  EXPECT_FALSE(maze.finished);
}

TEST_F(SanctumTest, TheLastLineWinsOnlyAtTheReleaseAndTheWipeKeyIsDeadAfterIt) {
  // Node_1_1 and Node_1_3 have three lines each and the other studs an even number, so a single
  // stroke over all 18 lines has to begin at one of these two and end at the other. Keep that in
  // mind when changing the route below.
  OpenBoard("line_maze");
  // The board's stroke, held at its end.
  WALK(R"(press Maze/Nodes/Node_1_1
          move Maze/Nodes/Node_0_2 in 0.15
          move Maze/Nodes/Node_1_3 in 0.15
          move Maze/Nodes/Node_2_2 in 0.15
          move Maze/Nodes/Node_1_1 in 0.15
          move Maze/Nodes/Node_2_0 in 0.15
          move Maze/Nodes/Node_3_1 in 0.15
          move Maze/Nodes/Node_2_2 in 0.15
          move Maze/Nodes/Node_3_3 in 0.15
          move Maze/Nodes/Node_4_2 in 0.15
          move Maze/Nodes/Node_3_1 in 0.15
          move Maze/Nodes/Node_4_0 in 0.15
          move Maze/Nodes/Node_5_1 in 0.15
          move Maze/Nodes/Node_4_2 in 0.15
          move Maze/Nodes/Node_5_3 in 0.15
          move Maze/Nodes/Node_4_4 in 0.15
          move Maze/Nodes/Node_3_3 in 0.15
          move Maze/Nodes/Node_2_4 in 0.15
          move Maze/Nodes/Node_1_3 in 0.15)");
  const auto& maze = *player.Require("Maze")->Get<T_3_Maze>();
  EXPECT_EQ(maze.OpenEdges(), 0);
  // With no line open the board is still unfinished, because the stylus has not been let go.
  EXPECT_FALSE(maze.finished);
  WALK(R"(release
          until field Maze MinigameObject.isActive false
          call Maze T_3_Maze.Reset_Game 0
          wait 0.1
          expect sound C2LockButton times 18)");
  // Reset_Game after the win leaves `finished` set and adds no sound: the 18 heard are one for
  // each line.
  EXPECT_TRUE(maze.finished);
  EXPECT_EQ(finishes, 1);
}

TEST_F(SanctumTest, FourTurnsOfAButtonBringItsTilesBackAndAPressMidTurnIsIgnored) {
  OpenBoard("emblem_slide");
  // The scramble must end first, or the positions taken below would be those of tiles still on
  // their way.
  WALK("until free");
  const auto at = [&](int tile) {
    return Vec2(player.Require(fmt::format("Emblem/Tile{}", tile))->LocalPosition());
  };
  List<Vec2> before;
  for (int tile = 1; tile <= 9; ++tile) before.Add(at(tile));
  // The second tap comes while the first turn is running. Only the sound total shows that it was
  // dropped, since two turns of one button would also move just four tiles.
  WALK(R"(expect sound T4Switch times 10
          tap Emblem/Button2
          tap Emblem/Button2
          until free
          expect sound T4Switch times 11)");
  int moved = 0;
  // Adds one for each tile that lies more than 0.1 from its start; a tile that stayed put adds
  // nothing.
  for (int tile = 1; tile <= 9; ++tile) moved += Distance(at(tile), before[tile - 1]) > 0.1f;
  EXPECT_EQ(moved, 4);
  // Three more turns make four in all. Each waits for the board to be free, or its tap would be
  // ignored like the one above.
  WALK(R"(tap Emblem/Button2
          until free
          tap Emblem/Button2
          until free
          tap Emblem/Button2
          until free)");
  for (int tile = 1; tile <= 9; ++tile) EXPECT_NEAR(Distance(at(tile), before[tile - 1]), 0, 1e-4);
}

// A room that shows the scrambled emblem deals the turns its picture was drawn from, every time.
TEST_F(SanctumTest, AnEmblemGivenItsDealOpensScrambledByThoseTurnsAlone) {
  OpenWith(R"({"use": "puzzles/emblem_slide/board.json", "with": {"deal": [1, 2, 0, 3, 1]}})");
  // Five sounds for the five turns dealt, where a board without a deal plays ten, so no random
  // turns are added.
  WALK("until free \n expect sound T4Switch times 5");
  // Its tiles by rows from the top left: crown, sun, bell, moon, cross, star, hourglass, keyhole,
  // heart. The places that those turns leave them in, tile by tile.
  const Vec2 places[] = {{-3.6f, 0}, {-1.6f, -2}, {-3.6f, 2}, {-3.6f, -2}, {0.4f, 0},
                         {-1.6f, 2}, {0.4f, -2},  {-1.6f, 0}, {0.4f, 2}};
  // Taking the buttons as 0 top left, 1 top right, 2 bottom left and 3 bottom right, the rows
  // 123/456/789 become 136/425/789 after the first anticlockwise turn and 369/185/427 after all
  // five. Tile 1 thus ends at the left of the middle row, at (-3.6, 0).
  for (int tile = 1; tile <= 9; ++tile) {
    const Vec2 at = Vec2(player.Require(fmt::format("Emblem/Tile{}", tile))->LocalPosition());
    EXPECT_NEAR(Distance(at, places[tile - 1]), 0, 1e-4) << "tile " << tile;
  }
}

TEST_F(SanctumTest, AnEmblemShutWhileItScramblesIsScrambledWhenItOpensAgain) {
  OpenBoard("emblem_slide");
  // There is no "until free" before this, so the close-up shuts with the scramble still running.
  ForceCloseUpShut();
  const auto& emblem = *player.Require("Emblem")->Get<game::world_t::Cell_T_4_MG>();
  EXPECT_FALSE(emblem.shuffling);
  OpenCloseUp();
  WALK(R"(include tests/walks/puzzles/emblem_slide.steps
          expect sound T4Switch times 40)");
  // The solving steps can finish the board only if the reopened emblem is playable, and the
  // cut-off first opening must not have counted as a finish.
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace tests
