#include "game/puzzles/rotate/drag_rotation.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

using game::kit::PzDragRotation;
using game::kit::PzDragRotationSequence;

class DragRotationTest : public BenchTest {
 protected:
  float DialAngle() { return player.Require("DragDial/Dial")->LocalAngle(); }
};

// Input comes back after the turn with the finger still down; moving on turns nothing more.
TEST_F(DragRotationTest, OneDragTurnsOnceThoughTheFingerStaysDown) {
  OpenBoard("drag_rotation");
  WALK(R"(press Dial + (1, 1)
          move Dial + (0.2, 1.8) in 0.1
          until free
          move Dial + (1.8, 0.2) in 0.3
          move Dial + (0.2, 1.8) in 0.3
          release
          until free)");
  EXPECT_NEAR(DialAngle(), 45, 0.01);
  WALK("drag Dial + (1, 1) to Dial + (0.8, 1.2) \n until free");
  EXPECT_NEAR(DialAngle(), 45, 0.01) << "shorter than half a unit";
}

// A wrong turn empties the entry; the circle goes back by the puzzle's own angle, which is none.
TEST_F(DragRotationTest, AWrongTurnStartsTheOrderOverAndTheSceneMayTurnItFreely) {
  OpenBoard("drag_rotation");
  const Ref<PzDragRotation> puzzle = player.Require("DragDial")->Get<PzDragRotation>();
  puzzle->RotateCircle(nullptr, true);  // before anything is entered
  WALK("until free");
  EXPECT_NEAR(DialAngle(), 315, 0.01);
  WALK(R"(drag Dial + (1, 1) to Dial + (1.8, 0.2)
          until free
          wait 0.5)");
  EXPECT_NEAR(DialAngle(), 270, 0.01);
  WALK(R"(include tests/walks/puzzles/drag_rotation.steps
          until free)");
  EXPECT_EQ(finishes, 1);
  puzzle->RotateCircle(nullptr, false);
  WALK("drag Dial + (1, 1) to Dial + (0.2, 1.8) \n wait 1");
  EXPECT_EQ(finishes, 1) << "nothing more is entered once the order is complete";
}

TEST_F(DragRotationTest, ASkipFinishesTheMinigameAtOnce) {
  OpenBoard("drag_rotation");
  player.Require("DragDial")->Get<PzDragRotation>()->MiniGameSkipped("drag_rotation");
  EXPECT_EQ(finishes, 1);
  WALK("include tests/walks/puzzles/drag_rotation.steps");
  EXPECT_EQ(finishes, 1);
}

// After the last stage none is current, and checks and finishing read nothing past the stages.
TEST_F(DragRotationTest, ChecksAfterTheLastStageDoNothing) {
  OpenBoard("drag_rotation_sequence");
  const Ref<PzDragRotationSequence> puzzle =
      player.Require("Pointers")->Get<PzDragRotationSequence>();
  WALK(R"(include tests/walks/puzzles/drag_rotation_sequence.steps
          until free)");
  EXPECT_EQ(finishes, 1);
  puzzle->CheckWin();
  puzzle->CheckWinEachObject();
  puzzle->FinishMinigame(true);
  EXPECT_TRUE(puzzle->IsSequenceCorrect(1));
  EXPECT_FALSE(puzzle->IsSequenceCorrect(2));
  EXPECT_EQ(finishes, 1);
}

TEST_F(DragRotationTest, APointerFollowsTheFingerAboutItsCentreInTheGrownCloseUp) {
  OpenBoard("drag_rotation_sequence");
  WALK(R"(press Sun + (0, 0.9)
          move Sun + (-0.9, 0) in 0.2)");
  EXPECT_NEAR(player.Require("Pointers/Sun")->Angle(), 90, 1.5);
  WALK(R"(move Sun + (0, -0.9) in 0.2
          release
          until free
          expect not reaction Pointers_stage)");
  EXPECT_NEAR(player.Require("Pointers/Sun")->Angle(), 180, 1.5);
}

float AngleOf(lab::Player& player, const std::string& node) {
  return player.Require(node)->Angle();
}

// The middle disc turns the left one the other way and the right one the same way; the left one
// turns the middle one alone. The strip copies each.
TEST_F(DragRotationTest, NeighboursTurnByAsMuchAndTheirNeighboursStayPut) {
  OpenBoard("drag_rotation_wn");
  WALK(R"(press Star + (0.9, 0)
          move Star + (0, 0.9) in 0.2
          expect not reaction LinkedDiscs_let_go
          release
          until free)");
  EXPECT_NEAR(AngleOf(player, "LinkedDiscs/Star"), 90, 1.5);
  EXPECT_NEAR(AngleOf(player, "LinkedDiscs/Sun"), 0, 1.5);
  EXPECT_NEAR(AngleOf(player, "LinkedDiscs/Moon"), 0, 1.5);
  EXPECT_NEAR(AngleOf(player, "Strip/Sun"), 0, 1.5);
  EXPECT_NEAR(AngleOf(player, "Strip/Moon"), 0, 1.5);
  EXPECT_EQ(finishes, 0) << "the middle one points elsewhere";
  WALK("drag Sun + (0.9, 0) to Sun + (0, 0.9) \n until free");
  EXPECT_NEAR(AngleOf(player, "LinkedDiscs/Sun"), 90, 1.5);
  EXPECT_NEAR(AngleOf(player, "LinkedDiscs/Star"), 0, 1.5);
  EXPECT_NEAR(AngleOf(player, "LinkedDiscs/Moon"), 0, 1.5) << "a neighbour's neighbour";
  EXPECT_NEAR(AngleOf(player, "Strip/Star"), 0, 1.5);
}

// Won within its tolerance on the way, before the finger lets go, and then set on its angle.
TEST_F(DragRotationTest, TheRatchetLocksOnItsAngleDuringTheDrag) {
  OpenBoard("drag_rotation_lock");
  WALK(R"(press Wheel + (0, 1.2)
          move Wheel + (1.2, 0) in 0.3
          move Wheel + (0.6, -1.04) in 0.3
          wait 0.5)");
  EXPECT_EQ(finishes, 1);
  EXPECT_NEAR(AngleOf(player, "Ratchet/Wheel"), 240, 0.01);
  WALK("release \n drag Wheel + (0, 1.2) to Wheel + (1.2, 0) \n wait 0.5");
  EXPECT_NEAR(AngleOf(player, "Ratchet/Wheel"), 240, 0.01);
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace tests
