// The puzzles of the nursery's rooms, where their boards' solutions do not show them.
#include "engine/graphics/line_renderer.h"
#include "game/level_puzzles/common/maze_helper.h"
#include "game/level_puzzles/world_n/circles_wires.h"
#include "game/level_puzzles/world_n/mouse_path.h"
#include "game/level_puzzles/world_n/piano.h"
#include "game/level_puzzles/world_n/playroom.h"
#include "game/level_puzzles/world_n/sequence.h"
#include "game/level_puzzles/world_n/sliders.h"
#include "game/level_puzzles/world_n/tile_rotation.h"
#include "game/level_puzzles/world_n/triangles.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

using game::level_puzzles::T_3_MazeHelper;
using namespace game::world_n;

// Comparisons with NaN are false, so a range check that asks for both bounds to hold turns it
// away, while one that looked for a value outside either bound would let it in.
TEST(MazeHelperTest, BothBoundsAreWithinAndNoNumberIsNowhere) {
  EXPECT_TRUE(T_3_MazeHelper::IsWithin(5, 5, 10));
  EXPECT_TRUE(T_3_MazeHelper::IsWithin(10, 5, 10));
  EXPECT_FALSE(T_3_MazeHelper::IsWithin(4.99, 5.0, 10.0));
  EXPECT_FALSE(T_3_MazeHelper::IsWithin(10.01f, 5.0f, 10.0f));
  EXPECT_FALSE(T_3_MazeHelper::IsWithin(std::nanf(""), -1.0f, 1.0f));
}

class MousePathTest : public BenchTest {
 protected:
  Ref<Cell_N_PathMG> Open() {
    OpenBoard("mouse_path");
    return player.Require("MousePath")->Get<Cell_N_PathMG>();
  }
  // Measures to the middle of a peg, so 0 means that the mouse sits right on it.
  float FromMouse(const std::string& peg) {
    return Distance(player.Require("Mouse")->Position(), player.Require(peg)->Position());
  }
};

TEST_F(MousePathTest, ADiagonalPegIsNeverTakenAndTheCheeseTooEarlySolvesNothing) {
  const Ref<Cell_N_PathMG> puzzle = Open();
  // The cheese lies diagonally from the hole, however near the mouse comes.
  WALK("press Mouse \n move Stage1/Dots/D11 in 0.3");
  EXPECT_TRUE(puzzle->connectedNodes.empty());
  // D10 is beside both the hole D00 and the cheese D11, so going by way of it joins two pegs with
  // two lines. The hole where the path starts is not counted among them. With other pegs still
  // left out, the first stage stays.
  WALK("move Stage1/Dots/D10 in 0.3 \n move Stage1/Dots/D11 in 0.3 \n release");
  EXPECT_EQ(puzzle->connectedNodes.Count(), 2);
  EXPECT_EQ(puzzle->renderers.Count(), 2);
  EXPECT_EQ(puzzle->lastNode->name, "D11");
  WALK("expect active Stage1 \n expect not active Stage2");

  WALK("tap Reset \n expect sound C2LockButton");
  EXPECT_TRUE(puzzle->connectedNodes.empty());
  EXPECT_TRUE(puzzle->lastNode == nullptr);
  EXPECT_NEAR(FromMouse("Stage1/Dots/D00"), 0, 1e-3);
  // The lines are counted two frames later, which gives their removal time to take effect.
  WALK("frames 2");
  EXPECT_EQ(player.Require("MousePath")->GetAllBelow<LineRenderer>().Count(), 0);
}

// Back through its hole and round all but one peg: the hole is no peg that the way has to take.
TEST_F(MousePathTest, AWayThatGoesBackThroughTheHoleAndSkipsAPegSolvesNothing) {
  const Ref<Cell_N_PathMG> puzzle = Open();
  WALK("press Mouse");
  // The way enters eight pegs in turn, but one of them is the hole and D20 is left out. As there
  // are eight pegs besides the hole, a check that just counted steps would wrongly accept this
  // way.
  for (const char* peg : {"D10", "D00", "D01", "D02", "D12", "D22", "D21", "D11"}) {
    WALK(fmt::format("move Stage1/Dots/{} in 0.15", peg));
  }
  WALK("release \n wait 0.5 \n expect active Stage1 \n expect not active Stage2");
  ASSERT_TRUE(puzzle->lastNode);
  EXPECT_EQ(puzzle->lastNode->name, "D11");
}

TEST_F(MousePathTest, AMouseLetGoBetweenPegsGoesBackToTheHeadOfItsPath) {
  const Ref<Cell_N_PathMG> puzzle = Open();
  // The mouse is let go about 0.7 from D10 without reaching another peg, so the path keeps its one
  // peg and the mouse returns there.
  WALK(R"(press Mouse
          move Stage1/Dots/D10 in 0.3
          move Stage1/Dots/D10 + (0.6, -0.4) in 0.3
          release)");
  EXPECT_EQ(puzzle->connectedNodes.Count(), 1);
  EXPECT_NEAR(FromMouse("Stage1/Dots/D10"), 0, 1e-3);
}

TEST_F(MousePathTest, TheLinesFadeAsTheBoardShutsAndComeBackWhenItOpens) {
  const Ref<Cell_N_PathMG> puzzle = Open();
  WALK("press Mouse \n move Stage1/Dots/D10 in 0.3 \n release \n wait 1");
  // The same line is held on to throughout, so the last checks show that shutting the board hides
  // the path and does not throw it away.
  const Ref<LineRenderer> line = puzzle->renderers[0]->Get<LineRenderer>();
  EXPECT_FLOAT_EQ(line->startColor.a, 1);
  WALK("back \n until zone default");
  EXPECT_FLOAT_EQ(line->endColor.a, 0);
  OpenCloseUp();
  WALK("wait 1");
  EXPECT_FLOAT_EQ(line->startColor.a, 1);
  EXPECT_FLOAT_EQ(line->endColor.a, 1);
}

class PianoTest : public BenchTest {
 protected:
  Ref<Cell_N_PianoMG> Open() {
    OpenBoard("toy_piano");
    return player.Require("Piano")->Get<Cell_N_PianoMG>();
  }
  void Play(std::string_view notes) {
    for (const char note : notes) {
      // Keys are numbered from 1 in the order C to B, so G is key 5. The notes must come from
      // these seven letters: for any other, find gives npos, which wraps round to key 0.
      const int key = std::string_view("CDEFGAB").find(note) + 1;
      WALK(fmt::format("tap N2-ZZ-Piano-{}-{} \n until free", key, note));
    }
  }
};

TEST_F(PianoTest, TheKeysPlayBeforeTheTuneIsHeardAndCountToo) {
  const Ref<Cell_N_PianoMG> piano = Open();
  // A note played before the tune has been asked for is kept, which is what the play button then
  // has to clear.
  WALK("tap N2-ZZ-Piano-5-G \n until free");
  EXPECT_THAT(piano->playerPattern, ElementsAre("G"));
  // The play button starts the tune and the notes over, and the keys play at once after it.
  WALK("tap \"N2 ZZ Piano buton play clue\" \n wait 0.5");
  EXPECT_TRUE(piano->playerPattern.empty());
  Play("GGDDEED");
  EXPECT_TRUE(piano->finished);
  EXPECT_EQ(finishes, 1);
}

TEST_F(PianoTest, TheTuneIsJudgedOnTheLastNotesSoASlipIsMendedByPlayingOn) {
  const Ref<Cell_N_PianoMG> piano = Open();
  WALK("tap \"N2 ZZ Piano buton play clue\" \n until active Sheet/Note1");
  Play("GGDC");
  EXPECT_FALSE(piano->finished);
  // After GGDC and GGDDEE the piano holds the last seven notes, CGGDDEE. The next D pushes out the
  // C and leaves GGDDEED, the whole tune, with no need to start over.
  Play("GGDDEE");
  EXPECT_FALSE(piano->finished) << "one note short";
  EXPECT_EQ(piano->playerPattern.Count(), 7);
  Play("D");
  EXPECT_TRUE(piano->finished);
  EXPECT_EQ(finishes, 1);
}

// The melody starts 1.5 s after the latest press of the play button, and never once the piano is
// shut or skipped.
TEST_F(PianoTest, OnlyTheLatestDemonstrationStartsTheMelodyAndAShutPianoStartsNone) {
  Open();
  // The first press alone would start the melody at 1.5 s and the second makes it due at 2.0 s.
  // Nothing is heard at 1.7 s, and one melody by 2.1 s. The third press is cut off by leaving, and
  // the 2 s wait outlasts its delay.
  WALK(R"(tap "N2 ZZ Piano buton play clue"
          wait 0.5
          tap "N2 ZZ Piano buton play clue"
          wait 1.2
          expect not sound N2RadioMelody
          wait 0.4
          expect sound N2RadioMelody times 1
          tap "N2 ZZ Piano buton play clue"
          back
          until zone default
          wait 2
          expect sound N2RadioMelody times 1)");
  // Opened again, the piano is skipped while its melody is still due, and the count must stay at
  // the one heard before.
  OpenCloseUp();
  WALK(R"(tap "N2 ZZ Piano buton play clue"
          tap SkipPuzzle
          tap Yes
          wait 2
          expect sound N2RadioMelody times 1)");
}

TEST_F(PianoTest, OnceFinishedThePlayButtonStaysAtRest) {
  const Ref<Cell_N_PianoMG> piano = Open();
  WALK("tap \"N2 ZZ Piano buton play clue\" \n until active Sheet/Note1");
  Play("GGDDEED");
  ASSERT_TRUE(piano->finished);
  WALK("tap \"N2 ZZ Piano buton play clue\"");
  const auto button = player.Require("N2 ZZ Piano buton play clue")->Get<engine::Sprite>();
  // A press that was taken would tint the button, so its regular colour shows that the tap was
  // ignored.
  EXPECT_EQ(button->color, piano->regularButtonColor);
}

class LineTilesTest : public BenchTest {
 protected:
  Ref<Cell_N_PuzzleRotateMG> Open() {
    OpenBoard("line_tiles");
    return player.Require("Lines")->Get<Cell_N_PuzzleRotateMG>();
  }
  // Reads the angle that the tile is turning to, which is known as soon as a tap is taken, well
  // before the tile gets there.
  float Aim(int tile) {
    return player.Require(fmt::format("Tile{}", tile))->Get<Cell_N_PuzzleRotate>()->nextRotation.z;
  }
};

TEST_F(LineTilesTest, ATapWhileTheLastStillTurnsIsRefusedAndFourComeRoundAgain) {
  const Ref<Cell_N_PuzzleRotateMG> puzzle = Open();
  // Tile 1 starts at a quarter turn; its first tap turns it a quarter on, upright, and no more.
  WALK("tap Tiles/Tile1 \n tap Tiles/Tile2");
  EXPECT_EQ(Aim(1), 0);
  // The tap on the second tile came while the first was turning, so it was refused and gave that
  // tile no new aim.
  EXPECT_EQ(Aim(2), 0);
  WALK("frames 3");
  const float turning = game::RoundAngle(player.Require("Tile1")->LocalAngle());
  EXPECT_TRUE(turning < 90 && turning > 0) << turning << ": it turns the short way from 90";
  for (int tap = 2; tap <= 4; ++tap) {
    // Each further tap waits until the board takes taps again. With the first one that makes four
    // quarter turns, which bring the tile back to the 90 it started from.
    WALK("until field Lines Cell_N_PuzzleRotateMG.use true \n tap Tiles/Tile1");
  }
  WALK("until field Lines Cell_N_PuzzleRotateMG.use true \n wait 1");
  EXPECT_EQ(game::RoundAngle(player.Require("Tile1")->LocalAngle()), 90);
}

TEST_F(BenchTest, ABeadStaysOnItsRodAndCountsOnTheEdgeOfItsNotch) {
  OpenBoard("bead_frame");
  const Ref<Node> red = player.Require("RedBead");
  // Both drags reach well past the ends of the rod, and the bead must stop at 3.2 either side of
  // the middle.
  WALK("drag Rods/RedBead to Rods/RedBead + (-4, 0) in 0.3");
  EXPECT_FLOAT_EQ(red->LocalPosition().x, -3.2f);
  WALK("drag Rods/RedBead to Rods/RedBead + (12, 0) in 0.3");
  EXPECT_FLOAT_EQ(red->LocalPosition().x, 3.2f);
  // The yellow and the blue bead in place, and the red one on the very edge of its notch's reach.
  WALK(R"(drag Rods/YellowBead to Rods/Notch1 + (0, -2.6) in 0.5
          drag Rods/BlueBead to Rods/Notch3 + (0, -4.1) in 0.5)");
  const Ref<Cell_N_3_MG1> beads = player.Require("Beads")->Get<Cell_N_3_MG1>();
  // The bead is set down by code because it has to be exactly 0.3 from its notch at -1.5, the
  // furthest that still counts. The tap beside the beads then has the board judge them without
  // moving any.
  red->SetLocalPosition(Vec3(-1.5f + 0.3f, 1.5f, -0.1f));
  WALK("tap BenchZone + (0, 3)");
  EXPECT_TRUE(beads->finished);
}

TEST_F(BenchTest, TheRightButtonsInTheWrongOrderShowTheOrderAgain) {
  OpenBoard("toy_phone");
  const Ref<Cell_N_3_MG2> phone = player.Require("Phone")->Get<Cell_N_3_MG2>();
  // The repeated tap on the first button adds nothing, so the pattern holds the single index 0,
  // counted from nought. The try is judged at the fourth different button; being out of order, it
  // is cleared and the order is shown again, with taps refused meanwhile.
  WALK(R"(tap Handset
          until field Phone Cell_N_3_MG2.canClick true
          tap Buttons/Button1
          tap Buttons/Button1)");
  EXPECT_THAT(phone->playerPattern, ElementsAre(0));
  WALK(R"(tap Buttons/Button5
          tap Buttons/Button9
          tap Buttons/Button3
          expect not active Marks/Mark1
          expect field Phone Cell_N_3_MG2.canClick false
          until field Phone Cell_N_3_MG2.canClick true)");
  EXPECT_FALSE(phone->finished);
  EXPECT_TRUE(phone->playerPattern.empty());
}

TEST_F(BenchTest, APhoneThatHidesItsOrderLightsNothingAndGivesEveryTryAtOnce) {
  OpenWith(R"({"use": "puzzles/toy_phone/board.json", "with": {"shown": false}})");
  const Ref<Cell_N_3_MG2> phone = player.Require("Phone")->Get<Cell_N_3_MG2>();
  // With the order hidden there is nothing to wait for, so taps are taken as soon as the handset
  // is lifted. The first try, 1 5 9 3, is wrong and the next can follow at once; 5 1 9 3 is the
  // right order.
  WALK(R"(tap Handset
          expect field Phone Cell_N_3_MG2.canClick true
          wait 2
          expect not active Lights/Button5
          tap Buttons/Button1
          tap Buttons/Button5
          tap Buttons/Button9
          tap Buttons/Button3
          expect field Phone Cell_N_3_MG2.canClick true
          expect not active Lights/Button1
          tap Buttons/Button5
          tap Buttons/Button1
          tap Buttons/Button9
          tap Buttons/Button3
          until field Phone MinigameObject.isActive false)");
  EXPECT_TRUE(phone->finished);
  EXPECT_EQ(finishes, 1);
}

TEST_F(BenchTest, APatchworkDealtSolvedWaitsForATapAndFourTapsComeRound) {
  OpenBoard("quilt_patches");
  const auto patches = player.Require("Patches")->Get<Cell_N_MG3>();
  for (const Ref<Node>& triangle : patches->triangles) {
    const auto colours = triangle->Get<Cell_N_3_Triangle>();
    // All the triangles are put on their winning colours by code, with no tap. The board judges
    // itself on a tap, so it must not end yet.
    colours->currentIndex = colours->winIndex;
    colours->UpdateColors();
  }
  WALK("wait 0.5");
  EXPECT_EQ(finishes, 0);
  // Three taps leave this triangle on a wrong colour, and the fourth brings it round to the
  // winning one.
  WALK("tap Quilt/Triangle1 \n tap Quilt/Triangle1 \n tap Quilt/Triangle1");
  EXPECT_FALSE(patches->finished);
  WALK("tap Quilt/Triangle1");
  EXPECT_TRUE(patches->finished);
}

TEST_F(BenchTest, TheJarFillsTheBowlFromWithinTwoUnits) {
  OpenBoard("sand_tray");
  const Ref<Node> sand = player.Require("Bowl/Sand");
  // The two drops lie on either side of the limit of 2: at 2.05 the jar pours nothing, at 1.95 it
  // fills the bowl.
  WALK("drag JarPickup to Bowl + (2.05, 0) in 0.4 \n wait 0.5");
  EXPECT_FALSE(sand->IsActive());
  WALK("drag JarPickup to Bowl + (1.95, 0) in 0.4 \n wait 0.5");
  EXPECT_TRUE(sand->IsActive());
  // The jar has gone back to its place after pouring; depth is left out of the comparison.
  const Vec2 jar = player.Require("JarPickup")->Position();
  EXPECT_NEAR(Distance(jar, Vec2(player.Require("JarHome")->Position())), 0, 0.01);
}

TEST_F(BenchTest, ADialAimedAtNoughtTakesADegreeAndAHalfOneWayOnly) {
  OpenWith(R"({"use": "puzzles/arrow_dials/board.json", "with": {"angles": [0, 0, 0]}})");
  const auto dials = player.Require("Dials")->Get<Cell_N_4_MG2>();
  // 359 is just one degree short of upright, yet it is refused because it is not taken as -1. On
  // the other side 1.6 is too far, while 1.5 is still accepted.
  for (const float angle : {359.0f, 1.6f}) {
    for (const Ref<Node>& dial : dials->circles) dial->SetLocalAngle(angle);
    dials->CheckIfFinished();
    EXPECT_FALSE(dials->finished) << angle;
  }
  for (const Ref<Node>& dial : dials->circles) dial->SetLocalAngle(1.5f);
  dials->CheckIfFinished();
  EXPECT_TRUE(dials->finished);
}

TEST_F(BenchTest, AnHourglassTappedTwiceTurnsOnceAndTheLastWinsWhenItHasRun) {
  OpenBoard("hourglasses");
  // The second tap on Hourglass2 comes 0.2 s after the first, while it is still turning, and must
  // not start another turn.
  WALK("tap Hourglass1 \n tap Hourglass2 \n wait 0.2 \n tap Hourglass2 \n wait 2");
  const auto second = player.Require("Hourglass2")->Get<Cell_N_4_Hourglass>();
  EXPECT_TRUE(second->finished);
  EXPECT_TRUE(player.Require("Hourglass2/Bottom/Run")->IsActive());
  EXPECT_EQ(game::RoundAngle(player.Require("Hourglass2")->LocalAngle()), 0);
  // The board ends between 1.4 s and 1.6 s after the last tap, once the sand has run, and not at
  // the tap itself.
  WALK("tap Hourglass3 \n wait 1.4");
  EXPECT_EQ(finishes, 0);
  WALK("wait 0.2");
  EXPECT_EQ(finishes, 1);
}

TEST_F(BenchTest, ARingIsUprightWithinADegreeAndAHalfEitherSide) {
  OpenWith(R"({"use": "puzzles/frog_rings/board.json",
               "with": {"angles": {"frog": 358.6, "pad": 1.6, "pond": 0}}})");
  const auto rings = player.Require("FrogRings")->Get<Cell_N_RotatingCirclesMG>();
  // At 358.6 the frog is 1.4 degrees off upright and within reach, but the pad at 1.6 is a tenth
  // too far. Moved to 358.6 it passes too, so here the tolerance holds on both sides of nought.
  // The tap has the board judge the rings without turning one.
  WALK("tap BenchZone + (4.5, 3) \n expect sound C2LockButton");
  EXPECT_FALSE(rings->finished);
  player.Require("Rings/Pad")->SetLocalAngle(358.6f);
  WALK("tap BenchZone + (4.5, 3)");
  EXPECT_TRUE(rings->finished);
  EXPECT_EQ(finishes, 1);
}

TEST_F(BenchTest, ADraggedPadTurnsTheFrogAsFarTheOtherWay) {
  OpenWith(R"({"use": "puzzles/frog_rings/board.json",
               "with": {"angles": {"frog": 0, "pad": 0, "pond": 0}}})");
  // The drag goes a quarter of the way round, from the right of the rings to their top. The pad
  // follows to 90, the frog turns back by as much, which reads as 270, and the pond stays still.
  WALK("drag Rings + (1.25, 0) to Rings + (0, 1.25) in 0.4");
  EXPECT_NEAR(game::RoundAngle(player.Require("Rings/Pad")->LocalAngle()), 90, 1);
  EXPECT_NEAR(game::RoundAngle(player.Require("Rings/Frog")->LocalAngle()), 270, 1);
  EXPECT_EQ(game::RoundAngle(player.Require("Rings/Pond")->LocalAngle()), 0);
}

TEST_F(BenchTest, AWrongSocketOrNoCordChangesNothingAndASecondCordTakesOverThePulse) {
  OpenBoard("plug_board");
  const auto plugs = player.Require("Plugs")->Get<Cell_N_WiresMG>();
  // The first tap has no cord chosen, and Duck is the wrong socket for the red one, so all three
  // connectors are still there. The wait lets the red cord's pulse get under way, so that finding
  // it white later shows that it was reset.
  WALK("tap Sockets/Cat \n tap Cords/Red \n wait 0.3 \n tap Sockets/Duck");
  EXPECT_EQ(plugs->connectors.Count(), 3);
  EXPECT_TRUE(player.Require("Cords/Red")->IsActive());
  WALK("tap Cords/Yellow");
  const Color red = player.Require("Cords/Red")->Get<Sprite>()->color;
  EXPECT_EQ(red, Color::White());
  // Fish is the right socket for the yellow cord: its connector is used up, the loose cord is
  // hidden and the plugged one is shown in its stead.
  WALK("tap Sockets/Fish");
  EXPECT_EQ(plugs->connectors.Count(), 2);
  EXPECT_TRUE(player.Require("Plugged/Yellow")->IsActive());
  EXPECT_FALSE(player.Require("Cords/Yellow")->IsActive());
}

}  // namespace
}  // namespace tests
