/*
 * A sliding-block model is first tested by itself with small hand-made boards, and then cellar
 * puzzles are played in the bench through scripted steps. In the model, Slide drags a block as far
 * as its line is free, Snap settles it on whole tiles and tells whether it moved, and the exits
 * are judged from where it then lies. The bench tests open a board before looking up its nodes and
 * read positions, indexes and finishes between walks. Their waits often aim at the time between a
 * solved step and the next one.
 */
#include "game/level_puzzles/world_r/slider_board.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

using engine::IVec2;
using game::world_r::SliderBoard;

// A 4 x 4 board: the player lies across (0, 1)-(1, 1), a block of three stands in column 2 from
// row 0, and a block of two lies across (1, 3)-(2, 3), over it. The exit tiles are (2, 1) and (3,
// 1).
SliderBoard Board() {
  // A centre is the middle of the tiles covered, so a block of two on columns 0 and 1 has 0.5 and
  // a block of three on rows 0 to 2 has 1. The 0 after the blocks is the index of the player's
  // block.
  return SliderBoard(4, 4,
                     {{.across = true, .length = 2, .centre = {0.5f, 1}},
                      {.across = false, .length = 3, .centre = {2, 1}},
                      {.across = true, .length = 2, .centre = {1.5f, 3}}},
                     0, {{2, 1}, {3, 1}});
}

// The player alone, lying across a row of four.
SliderBoard Row(int length, List<IVec2> exits) {
  // The centre is chosen so that the block starts at column 0 whatever its length: 2 gives 0.5 and
  // 3 gives 1.
  return SliderBoard(4, 1,
                     {{.across = true, .length = length, .centre = {length * 0.5f - 0.5f, 0}}}, 0,
                     std::move(exits));
}

// Slide takes the wanted centre along the block's own axis and returns the one it reached. Nothing
// is snapped between the calls, so each slide is checked against the places that the earlier ones
// left behind, and the order of the lines matters.
TEST(SliderBoardTest, ABlockSlidesOnlyAlongItsLineAndStopsAtBlocksAndEdges) {
  SliderBoard board = Board();
  EXPECT_FLOAT_EQ(board.Slide(0, 3.5f), 0.5f);  // the block of three stands in the way
  EXPECT_FLOAT_EQ(board.Slide(1, -4), 1);       // the foot of the board
  EXPECT_FLOAT_EQ(board.Slide(1, 8), 1);        // under the block lying across the top row
  // A block of two on a board four wide can go no further than 2.5, which covers columns 2 and 3.
  EXPECT_FLOAT_EQ(board.Slide(2, 9), 2.5f);     // the right-hand edge; it still covers column 2
  EXPECT_FLOAT_EQ(board.Slide(1, 8), 1);
  EXPECT_FLOAT_EQ(board.Slide(2, -9), 0.5f);
  // With block 2 back over columns 0 and 1, the top row is free in column 2, so the block of three
  // rises to rows 1 to 3.
  EXPECT_FLOAT_EQ(board.Slide(1, 8), 2);  // its way up is free now
  EXPECT_FLOAT_EQ(board.BlockAt(1).centre.x, 2);
  EXPECT_FLOAT_EQ(board.Slide(0, 3.5f), 0.5f);  // it still stands in row 1
  EXPECT_FLOAT_EQ(board.Slide(2, 9), 0.5f);     // and now in the top row too
}

// Blocks of even length settle on half-tile centres and odd ones on whole numbers. For a block of
// two, 1.0 is as near to 0.5 as to 1.5 and goes to the lower, while 1.2 goes up to 1.5. Snap
// compares the settled place with the last one, so a drag that is pulled back counts as no move.
TEST(SliderBoardTest, ABlockSettlesOnTheTilesAndSaysWhetherItMoved) {
  struct Case {
    int length;
    float dragTo;
    float settles;
    bool moved;
    const char* why;
  };
  const Case cases[] = {
      {2, 0.5f, 0.5f, false, "let go where it was"},
      {2, 0.8f, 0.5f, false, "a little way is pulled back"},
      {2, 1.0f, 0.5f, false, "its centre on a tile goes half a tile lower"},
      {2, 1.2f, 1.5f, true, "past the tile it settles on the next pair"},
      {2, 1.5f, 1.5f, true, "halfway between two tiles it stays"},
      {3, 1.4f, 1, false, "a block of three settles on the nearest tile"},
      {3, 1.6f, 2, true, "a block of three settles on the nearest tile"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.why);
    // A new board for each case, as the answer of Snap depends on where the block last settled.
    SliderBoard board = Row(each.length, {});
    board.Slide(0, each.dragTo);
    EXPECT_EQ(board.Snap(0), each.moved);
    EXPECT_FLOAT_EQ(board.BlockAt(0).centre.x, each.settles);
  }
}

// The number of exit tiles under the player must be two, not at least two: the block of three
// covers all three exits and does not win. In the last case the exit at (3, 1) lies outside the
// board's single row, so it is not covered and does not spoil the win.
TEST(SliderBoardTest, OnlyThePlayerOnExactlyTwoExitTilesWins) {
  struct Case {
    int length;
    float at;
    List<IVec2> exits;
    int covered;
  };
  const Case cases[] = {
      {2, 1.5f, {{2, 0}, {3, 0}}, 1},
      {2, 2.5f, {{2, 0}, {3, 0}}, 2},
      {3, 2, {{1, 0}, {2, 0}, {3, 0}}, 3},
      {2, 2.5f, {{2, 0}, {3, 0}, {3, 1}}, 2},
  };
  for (const Case& each : cases) {
    SliderBoard board = Row(each.length, each.exits);
    board.Slide(0, each.at);
    board.Snap(0);
    EXPECT_EQ(board.ExitsCovered(), each.covered);
    EXPECT_EQ(board.IsSolved(), each.covered == 2);
  }
}

// Reset has to put back both the block and the place that Snap measures from. If 2.5 were still
// remembered as the last settled place, letting go at 0.5 would be reported as a move.
TEST(SliderBoardTest, TheResetIsWhereTheNextSettleCountsFrom) {
  SliderBoard board = Row(2, {{2, 0}, {3, 0}});
  board.Slide(0, 2.5f);
  ASSERT_TRUE(board.Snap(0));
  ASSERT_TRUE(board.IsSolved());
  board.Reset();
  EXPECT_FLOAT_EQ(board.BlockAt(0).centre.x, 0.5f);
  EXPECT_FALSE(board.IsSolved());
  EXPECT_FALSE(board.Snap(0));
}

class CellarTest : public BenchTest {};

// The three drags give two slide sounds and one denying sound, so one of them ended where it
// began. The reset is checked on the blocks and on the key, and it must not count as a win.
TEST_F(CellarTest, TheResetPutsEveryBlockBackAndALetGoInPlaceIsDenied) {
  OpenBoard("slider_tray");
  WALK(R"(until active Sliders/Tray/Stage
          drag Sliders/Tray/Stage/Block1 to Sliders/Tray/Stage/2.5 in 0.3
          drag Sliders/Tray/Stage/Block2 to Sliders/Tray/Stage/4.1 in 0.3
          drag Sliders/Tray/Stage/Key to Sliders/Tray/Stage/5.3 in 0.3
          expect sound R1Slide times 2
          expect sound R1DenyingMove times 1
          tap Sliders/Reset
          expect sound R1ButtonsPutOnBoard times 1)");
  const auto at = [&](const char* path) { return player.Require(path)->LocalPosition(); };
  EXPECT_NEAR(at("Sliders/Tray/Stage/Block1").x, 0, 1e-4);
  EXPECT_NEAR(at("Sliders/Tray/Stage/Block2").x, 0, 1e-4);
  EXPECT_NEAR(at("Sliders/Tray/Stage/Key").x, -2.69, 1e-4);
  WALK(R"(expect field Sliders MinigameObject.isActive true)");
  EXPECT_EQ(finishes, 0);
}

// Four turns lead back to place 0 and to an angle read as 0, not as a whole turn. Knob2 is
// therefore at its start when the second walk begins, and its one tap there counts from nought.
TEST_F(CellarTest, AKnobTurnedFourTimesIsBackAndTheLastRightTurnWins) {
  OpenBoard("turn_knobs");
  WALK(R"(tap Knobs/Knob2
          until free
          tap Knobs/Knob2
          until free
          tap Knobs/Knob2
          until free
          tap Knobs/Knob2
          until free
          expect field Knobs/Knob2 R_1_ZZ_Button.currentPlace 0
          expect sound R1RotatingButtons times 4)");
  EXPECT_NEAR(player.Require("Knobs/Knob2")->LocalAngle(), 0, 1e-3);
  // Here the taps on a knob follow each other without waiting for the turn to end, and each must
  // still count. The board stays active until Knob4 gets its single turn.
  WALK(R"(tap Knobs/Knob1
          tap Knobs/Knob1
          tap Knobs/Knob2
          tap Knobs/Knob3
          tap Knobs/Knob3
          tap Knobs/Knob3
          until free
          expect field Knobs MinigameObject.isActive true
          tap Knobs/Knob4
          until field Knobs MinigameObject.isActive false
          expect sound E3Correct times 1)");
  EXPECT_EQ(finishes, 1);
  EXPECT_NEAR(player.Require("Knobs/Knob3")->LocalAngle(), 90, 1e-3);
}

// The size changes at the tap and the picture follows later: after two quick taps it already reads
// 2, before anything has come to rest. Two more bring it round to 4, and the drawn length must
// catch up to the full scale of 1.
TEST_F(CellarTest, FourQuickTapsBringAPawlBackToItsFullLength) {
  OpenBoard("pawl_lock");
  WALK(R"(tap Lock/Pawl2
          tap Lock/Pawl2
          expect field Lock/Pawl2 R_2_MG_Pawl.currentSize 2
          tap Lock/Pawl2
          tap Lock/Pawl2
          until free
          expect field Lock/Pawl2 R_2_MG_Pawl.currentSize 4
          expect sound C2LockButton times 4)");
  EXPECT_NEAR(player.Require("Lock/Pawl2/Graphics")->LocalScale().y, 1, 1e-4);
}

// The first part sets the pawls one at a time, letting each come to rest. The last five taps come
// without a pause, on Pawl1 and then four times on Pawl2, which brings that one round to the size
// it had. The overlapping movements must still lead to one win and one sound.
TEST_F(CellarTest, TwoQuickTapsOnTwoPawlsChangeBothAndTheLastOneWinsOnce) {
  OpenBoard("pawl_lock");
  WALK(R"(tap Lock/Pawl1
          until free
          tap Lock/Pawl3
          until free
          tap Lock/Pawl3
          until free
          tap Lock/Pawl3
          until free
          tap Lock/Pawl4
          until free
          tap Lock/Pawl5
          until free
          tap Lock/Pawl5
          until free
          expect field Lock/Pawl1 R_2_MG_Pawl.currentSize 3
          tap Lock/Pawl1
          tap Lock/Pawl2
          tap Lock/Pawl2
          tap Lock/Pawl2
          tap Lock/Pawl2
          until field Lock MinigameObject.isActive false
          expect sound R2PoprawneUstaiwenieZapadek times 1)");
  EXPECT_EQ(finishes, 1);
  // Three taps bring a pawl to its shortest, which is drawn at a tenth of its length and not at
  // nothing.
  EXPECT_NEAR(player.Require("Lock/Pawl3/Graphics")->LocalScale().y, 0.1f, 1e-4);
}

// Square2 is set and cleared first, so it must leave no trace. Six studs then stand, but the one
// on Square16 belongs on Square15, and the board stays active. Clearing 16 and filling 15
// completes the pattern, so a stud in a wrong place counts against the win as much as a missing
// one.
TEST_F(CellarTest, ASquareTappedTwiceIsEmptyAgainAndTheTapThatMatchesEverySquareWins) {
  OpenBoard("vault_squares");
  WALK(R"(tap Squares/Grid/Square2
          expect active Squares/Grid/Square2/Stud
          tap Squares/Grid/Square2
          expect not active Squares/Grid/Square2/Stud
          expect sound C2LockButton times 2
          tap Squares/Grid/Square1
          tap Squares/Grid/Square4
          tap Squares/Grid/Square6
          tap Squares/Grid/Square11
          tap Squares/Grid/Square13
          tap Squares/Grid/Square16
          expect field Squares MinigameObject.isActive true
          tap Squares/Grid/Square16
          tap Squares/Grid/Square15
          until field Squares MinigameObject.isActive false
          expect sound E3Correct times 1)");
  EXPECT_EQ(finishes, 1);
}

// The panel takes its size from the list it is given. The first square wants no stud and is right
// from the start, so a single tap on the second is enough.
TEST_F(CellarTest, OnePanelSquareWantingAStudWinsAtTheFirstTap) {
  OpenWith(R"({"use": "puzzles/vault_squares/board.json", "with": { "squares": [false, true] }})");
  WALK(R"(tap Squares/Grid/Square2
          until field Squares MinigameObject.isActive false)");
  EXPECT_EQ(finishes, 1);
}

// Rings that agree from the start open nothing until a tap leaves them agreeing.
TEST_F(CellarTest, ASphereOpensOnlyAfterATapAndOnAnySignItsRingsShare) {
  OpenWith(R"({"use": "puzzles/sphere_rings/board.json", "with": { "spheres": [
                { "rings": [2, 2, 2], "shown": true }, { "rings": [0, 0, 3], "shown": false },
                { "rings": [1, 0, 0], "shown": false }] }})");
  // Sphere1 starts with its rings agreeing on 2, and one tap on each brings them to another shared
  // sign, which opens it just as well. Sphere2 needs one tap, as its third ring wraps from 3 to 0.
  // Between spheres the walk waits for canClick, since currentSphere changes before taps are taken
  // again.
  WALK(R"(wait 1
          expect field Spheres R_3_Sphere_Controller.currentSphere 0
          tap Spheres/Sphere1/Ring1
          tap Spheres/Sphere1/Ring2
          tap Spheres/Sphere1/Ring3
          until field Spheres R_3_Sphere_Controller.currentSphere 1
          expect sound R3SphereOpen times 1
          expect not active Spheres/Sphere1
          expect not active Spheres/Opened1
          expect active Spheres/Sphere2
          tap Spheres/Sphere2/Ring3
          until field Spheres R_3_Sphere_Controller.currentSphere 2
          until field Spheres R_3_Sphere_Controller.canClick true
          tap Spheres/Sphere3/Ring1
          tap Spheres/Sphere3/Ring1
          tap Spheres/Sphere3/Ring1
          expect field Spheres MinigameObject.isActive true
          tap Spheres/Sphere3/Ring1
          until field Spheres MinigameObject.isActive false
          expect active Spheres/Opened3
          expect sound E3Correct times 1)");
  EXPECT_EQ(finishes, 1);
}

// Three taps solve the first sphere. The tap 0.3 seconds later leaves its ring at 1, and the one
// on the second sphere comes too early and leaves that ring at 2. The rotation sound stays at
// three, so ignored taps are silent as well.
TEST_F(CellarTest, TapsOnASolvedSphereAreIgnoredUntilTheNextOneIsShown) {
  OpenBoard("sphere_rings");
  WALK(R"(tap Spheres/Sphere1/Ring1
          tap Spheres/Sphere1/Ring3
          tap Spheres/Sphere1/Ring3
          wait 0.3
          tap Spheres/Sphere1/Ring1
          expect field Spheres/Sphere1/Ring1 R_3_SpherePartGroup.currentIndex 1
          wait 0.4
          tap Spheres/Sphere2/Ring1
          expect field Spheres/Sphere2/Ring1 R_3_SpherePartGroup.currentIndex 2
          until field Spheres R_3_Sphere_Controller.canClick true
          expect sound R3SphereRotate times 3)");
}

// The skip comes 0.6 seconds after the first sphere is solved, when the change to the second is
// still under way. The extra second at the end gives a change that was not stopped time to bring
// up Sphere2, which must stay hidden.
TEST_F(CellarTest, ASkippedSpherePuzzleShowsOnlyTheLastSphereOpen) {
  OpenBoard("sphere_rings");
  WALK(R"(tap Spheres/Sphere1/Ring1
          tap Spheres/Sphere1/Ring3
          tap Spheres/Sphere1/Ring3
          wait 0.6
          tap SkipPuzzle
          wait 0.5
          tap Yes
          until field Spheres MinigameObject.isActive false
          wait 1
          expect not active Spheres/Opened1
          expect not active Spheres/Sphere2/Ring1
          expect active Spheres/Opened3
          expect log "please fill actualMiniGameID for ")");
  EXPECT_EQ(finishes, 1);
}

// A wrong string is not the first note of a new try.
TEST_F(CellarTest, TheLyreWantsItsTuneFromAFreshStartAfterAWrongString) {
  OpenBoard("lyre");
  // The second String5 is the wrong one: it ends the try and does not begin another, so the
  // strings that follow win nothing. It is still heard, which makes three sounds of that string.
  // The included walk then plays the tune from a fresh start and wins.
  WALK(R"(tap Lyre/String5
          tap Lyre/String5
          tap Lyre/String1
          tap Lyre/String5
          tap Lyre/String2
          tap Lyre/String4
          tap Lyre/String3
          tap Lyre/String4
          tap Lyre/String6
          wait 0.5
          expect field Lyre MinigameObject.isActive true
          expect sound R3_String5_Placeholder times 3
          include tests/walks/puzzles/lyre.steps
          expect sound E3Correct times 1)");
  EXPECT_EQ(finishes, 1);
}

TEST_F(CellarTest, WithMusicSwitchedOffTheLyreLeavesItOff) {
  OpenBoard("lyre");
  // The lyre is closed before the music is switched off, so that the next opening is the one that
  // meets the player's setting. Solving it and leaving must both keep that setting.
  WALK("back \n until zone default \n wait 1");
  game::shell::SoundManager::instance->SetMusic(false);
  OpenCloseUp();
  WALK(R"(include tests/walks/puzzles/lyre.steps
          back
          until zone default)");
  EXPECT_FALSE(*game::shell::SoundManager::musicOn);
}

// The first thirteen moves of the route, each after the last has landed.
constexpr const char* kThirteenMoves = R"(tap Compass/Rose/Right
          tap Compass/Rose/Down
          tap Compass/Rose/Right
          tap Compass/Rose/Up
          tap Compass/Rose/Up
          tap Compass/Rose/Left
          tap Compass/Rose/Up
          tap Compass/Rose/Left
          tap Compass/Rose/Down
          tap Compass/Rose/Left
          tap Compass/Rose/Down
          tap Compass/Rose/Down
          tap Compass/Rose/Right
          wait 0.2)";

// Counted in steps from home, the thirteen moves end at (0, -1), so the right last key is Up. Left
// is refused: it makes no arrow sound, sends the ball home and sets the count to 0. The Up that
// follows does not count either, and Right starts the route again.
TEST_F(CellarTest, AWrongLastKeySendsTheBallHomeAndTheRouteStartsOverAtRight) {
  OpenBoard("compass_ball");
  const auto ballAt = [&] { return player.Require("Compass/Ball")->LocalPosition(); };
  const Vec3 home = ballAt();
  WALK(kThirteenMoves);
  // A step is 1.5 long, so one step below home is 1.5 less in y with x unchanged.
  EXPECT_NEAR(ballAt().x, home.x, 1e-4);  // one below home, the last move up to go
  EXPECT_NEAR(ballAt().y, home.y - 1.5f, 1e-4);
  WALK(R"(tap Compass/Rose/Left
          expect field Compass R_4_MG_Ball_Controller.moveCount 0
          expect sound R4_correct times 1
          expect sound R4_arrow times 13
          wait 0.1
          tap Compass/Rose/Up
          expect field Compass R_4_MG_Ball_Controller.moveCount 0
          tap Compass/Rose/Right
          expect field Compass R_4_MG_Ball_Controller.moveCount 1
          wait 0.5
          expect field Compass MinigameObject.isActive true)");
  // One step right of home, not of the socket where the wrong key was pressed, so the ball did
  // return before it set out again.
  EXPECT_NEAR(ballAt().x, home.x + 1.5f, 1e-4);
  EXPECT_NEAR(ballAt().y, home.y, 1e-4);
  EXPECT_EQ(finishes, 0);
}

// The closing move is the fourteenth arrow sound. Up pressed again after the panel has closed adds
// no sound and no second finish.
TEST_F(CellarTest, TheFourteenthRightKeyRollsTheBallHomeAndClosesThePanelOnce) {
  OpenBoard("compass_ball");
  WALK(kThirteenMoves);
  WALK(R"(tap Compass/Rose/Up
          until field Compass MinigameObject.isActive false
          expect sound R4_arrow times 14
          expect sound P2PoprawnaKombinacja times 1
          tap Compass/Rose/Up
          wait 0.5
          expect sound R4_arrow times 14)");
  EXPECT_EQ(finishes, 1);
}

// Keys pressed faster than a step takes still leave the ball on a socket.
TEST_F(CellarTest, QuickKeysKeepTheBallOnItsSockets) {
  OpenBoard("compass_ball");
  const Vec3 home = player.Require("Compass/Ball")->LocalPosition();
  // Short frames let all three keys go down before the first step is over. Right, down and right
  // must add up to two steps across and one down, 3 and -1.5. A step measured from wherever the
  // ball was at the time would end between sockets.
  WALK(R"(dt 0.02
          press Compass/Rose/Right
          release
          press Compass/Rose/Down
          release
          press Compass/Rose/Right
          release
          wait 0.3
          expect field Compass R_4_MG_Ball_Controller.moveCount 3)");
  const Vec3 at = player.Require("Compass/Ball")->LocalPosition();
  EXPECT_NEAR(at.x, home.x + 3, 1e-4);
  EXPECT_NEAR(at.y, home.y - 1.5f, 1e-4);
}

// The far wall with two spots to tap: one in its top right corner, one beside it on the panel. It
// lies off the middle of its close-up, as nothing keeps a close-up at the middle of the world.
constexpr const char* kFarWall =
    R"({"use": "puzzles/far_wall/board.json", "position": [0.6, -0.4, 0],
    "children": [{ "name": "Corner", "position": [5, 3, 0] }, { "name": "Outside", "position": [5.9, 0, 0] }]})";

// Positions are read relative to the wall, which itself lies off the world's middle, so a mix-up
// of local and world positions would show. The tap at (5, 3) is held back to x 3.4 and y 2.2, the
// latter being 3.1 less a quarter of the view's 3.6. Mark4 lies within the bounds and is reached
// exactly.
TEST_F(CellarTest, TheBinocularsStayInsideTheWallAndTheirTopBoundIsAQuarterOfTheirWidth) {
  OpenWith(kFarWall);
  const auto viewAt = [&] { return player.Require("FarWall/View")->LocalPosition(); };
  EXPECT_NEAR(viewAt().x, 0, 1e-4);
  WALK("tap FarWall/Corner \n wait 0.5");
  EXPECT_NEAR(viewAt().x, 5.2f - 1.8f, 1e-3);  // half the wall's width less half the view's
  EXPECT_NEAR(viewAt().y, 3.1f - 3.6f / 4, 1e-3);
  WALK("tap FarWall/Mark4 \n wait 0.5");
  EXPECT_NEAR(viewAt().x, -1.6f, 1e-3);
  EXPECT_NEAR(viewAt().y, -1.5f, 1e-3);
  EXPECT_EQ(finishes, 0);
}

// At the first check 1.4 seconds have passed since the tap on the mark but only 0.7 since the one
// outside, so it is the second tap that still holds the exit. Half a second later it is over, and
// the view has stayed at the mark.
TEST_F(CellarTest, ATapBesideTheWallLeavesTheViewButHoldsTheExitASecondMore) {
  OpenWith(kFarWall);
  WALK(R"(tap FarWall/Mark1
          wait 0.7
          tap FarWall/Outside
          wait 0.7
          expect field FarWall R_5_MG_Binoculars.isAnimationActive true
          wait 0.5
          expect field FarWall R_5_MG_Binoculars.isAnimationActive false)");
  EXPECT_NEAR(player.Require("FarWall/View")->LocalPosition().x, -3.1f, 1e-3);
  // The walk leaves only after the hold has ended. Opening again must put the view back at its
  // start and not keep the last mark.
  WALK("back \n until zone default \n wait 0.5");
  OpenCloseUp();
  EXPECT_NEAR(player.Require("FarWall/View")->LocalPosition().x, 0, 1e-4);  // back at its start
}

TEST_F(CellarTest, BinocularsWithNoGlideTimeJumpAndASkipEndsNothing) {
  OpenWith(
      R"({"use": "puzzles/far_wall/board.json", "components": [{ "type": "R_5_MG_Binoculars", "moveTime": 0 }]})");
  // With a glide time of 0 a single frame has to bring the view all the way to the mark.
  WALK("tap FarWall/Mark2 \n frames 1");
  EXPECT_NEAR(player.Require("FarWall/View")->LocalPosition().x, 2.6f, 1e-3);
  // The skip button is not offered with this board, so there is no skip that could finish it.
  WALK("expect not active SkipPuzzle");
}

}  // namespace
}  // namespace tests
