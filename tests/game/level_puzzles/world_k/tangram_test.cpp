#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

class TangramTest : public BenchTest {};

// The house with every piece in its place but the roof, which lies over the top piece.
constexpr std::string_view kHouseButTheRoof = R"(
  drag Tangram/Chimney + (0, 0) to Tangram/ChimneySpot + (0, 0) in 0.3
  drag Tangram/Left + (0, 0) to Tangram/LeftSpot + (0, 0) in 0.3
  drag Tangram/Top + (0, 0) to Tangram/TopSpot + (0, 0) in 0.3
  drag Tangram/Right + (0, 0) to Tangram/RightSpot + (0, 0) in 0.3
  drag Tangram/Bottom + (0, 0) to Tangram/BottomSpot + (0, 0) in 0.3
  drag Tangram/Roof + (0, 0) to Tangram/RoofSpot + (0, -0.3) in 0.3
  wait 1)";

TEST_F(TangramTest, PiecesThatOverlapInsideTheOutlineDoNotMakeTheFigure) {
  OpenBoard("tangram");
  WALK(kHouseButTheRoof);
  EXPECT_EQ(finishes, 0);
  WALK(R"(expect field Tangram Puzzle_MG_Controller_K_1.mg_finished false
          drag Tangram/Roof + (0, 0) to Tangram/RoofSpot + (0, 0) in 0.3
          until field Tangram MinigameObject.isActive false
          wait 1)");
  EXPECT_EQ(finishes, 1);
}

// The judgement of one drop falls due while the last piece is held over its spot: a piece in the
// finger is not laid yet, and once it is, the close-up can be left.
TEST_F(TangramTest, AFigureIsNotJudgedMadeWhileAPieceIsHeld) {
  OpenBoard("tangram");
  WALK(R"(drag Tangram/Roof + (0, 0) to Tangram/RoofSpot + (0, 0) in 0.3
          drag Tangram/Chimney + (0, 0) to Tangram/ChimneySpot + (0, 0) in 0.3
          drag Tangram/Left + (0, 0) to Tangram/LeftSpot + (0, 0) in 0.3
          drag Tangram/Top + (0, 0) to Tangram/TopSpot + (0, 0) in 0.3
          drag Tangram/Right + (0, 0) to Tangram/RightSpot + (0, 0) in 0.3
          press Tangram/Bottom + (0, 0)
          move Tangram/BottomSpot + (0, 0) in 0.1
          wait 0.6)");
  EXPECT_EQ(finishes, 0) << "won with a piece in the finger";
  WALK(R"(release
          until field Tangram MinigameObject.isActive false
          until free)");
  EXPECT_EQ(finishes, 1);
}

TEST_F(TangramTest, APieceDroppedOffTheBoardGlidesBackEvenIntoTheOutline) {
  OpenBoard("tangram");
  WALK(R"(drag Tangram/Roof + (0, 0) to Tangram/RoofSpot + (0, 0) in 0.3
          wait 0.6
          drag Tangram/Roof + (0, 0) to Tangram + (7, 0) in 0.3
          wait 0.6
          expect field Tangram/Roof Node.position [2.4, 1, -0.1]
          drag Tangram/Roof + (0, 0) to Tangram + (0, 0) in 0.3
          wait 0.6
          expect field Tangram/Roof Node.position [0, 0, -0.1])");
  EXPECT_EQ(finishes, 0);
}

// The small sail is laid on its spot still turned, then turned the right way up there.
TEST_F(TangramTest, ATapTurnsAPieceAnEighthAndOnlyADropJudgesTheFigure) {
  OpenBoard("tangram_turning");
  WALK(R"(tap Boat/SailBig + (0, 0)
          expect field Boat/SailBig Node.angle 45
          tap Boat/SailBig + (0, 0)
          expect field Boat/SailBig Node.angle 0)");
  for (int turn = 0; turn < 8; ++turn) WALK("tap Boat/HullRight + (0, 0)");
  WALK(R"(expect field Boat/HullRight Node.angle 90
          tap Boat/HullRight + (0, 0)
          tap Boat/HullRight + (0, 0)
          drag Boat/HullRight + (0, 0) to Boat/HullRightSpot + (0, 0) in 0.3
          drag Boat/SailBig + (0, 0) to Boat/SailBigSpot + (0, 0) in 0.3
          tap Boat/HullLeft + (0, 0)
          tap Boat/HullLeft + (0, 0)
          tap Boat/HullLeft + (0, 0)
          tap Boat/HullLeft + (0, 0)
          drag Boat/HullLeft + (0, 0) to Boat/HullLeftSpot + (0, 0) in 0.3
          drag Boat/SailSmall + (0, 0) to Boat/SailSmallSpot + (0, 0) in 0.3
          wait 1)");
  for (int turn = 0; turn < 6; ++turn) WALK("tap Boat/SailSmall + (0, 0) \n wait 0.2");
  WALK(R"(expect field Boat/SailSmall Node.angle 0
          wait 1)");
  EXPECT_EQ(finishes, 0);
  WALK(R"(drag Boat/SailSmall + (0, 0) to Boat/SailSmallSpot + (0, 0) in 0.3
          until field Boat MinigameObject.isActive false
          wait 1)");
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace tests
