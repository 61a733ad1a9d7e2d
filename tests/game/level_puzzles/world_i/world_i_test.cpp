#include "game/level_puzzles/world_i/painting.h"
#include "game/level_puzzles/world_i/rings.h"
#include "game/level_puzzles/world_i/temple.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

using game::world_i::CircleState;
using game::world_i::PaintRules;
using game::world_i::PieceRack;
using game::world_i::RingStacks;

// Rings 0 and 1 are red, 2 green; rod 0 holds two at most.
RingStacks TwoRedsOverGreen() {
  RingStacks stacks({2, 3, 3});
  // Stack takes the ring, then its rod, and a later ring lies on an earlier one. Green 2 must
  // therefore go on rod 1 before red 0, which leaves 0 as the top ring there and red 1 alone on
  // rod 2.
  stacks.Stack(2, 1);
  stacks.Stack(0, 1);
  stacks.Stack(1, 2);
  return stacks;
}

TEST(RingStacksTest, OnlyATopRingMovesAndOnlyToAnotherRodWithRoom) {
  RingStacks stacks = TwoRedsOverGreen();
  // The refused moves must change nothing, since the moves below start from the same stacks.
  EXPECT_FALSE(stacks.Move(2, 0)) << "a ring under another";
  EXPECT_FALSE(stacks.Move(0, 1)) << "its own rod";
  EXPECT_FALSE(stacks.Move(0, 3)) << "no such rod";
  // These two moves fill rod 0 to its limit of two and uncover ring 2. The next refusal of ring 2
  // can then come only from the full rod, no longer from a ring lying on it.
  ASSERT_TRUE(stacks.Move(0, 0));
  ASSERT_TRUE(stacks.Move(1, 0));
  EXPECT_TRUE(stacks.IsTop(2)) << "the ring below the one that left";
  EXPECT_FALSE(stacks.Move(2, 0)) << "a full rod";
  EXPECT_EQ(stacks.RodOf(2), 1);
  EXPECT_EQ(stacks.Height(0), 2);
}

TEST(RingStacksTest, IsSolvedWhenEveryRodHoldsOnlyItsColourAndEmptyRodsCount) {
  // colours is indexed by ring and wanted by rod. Rod 2 wants blue, which no ring has, so the
  // stacks are solved only with that rod empty.
  const List<CircleState> colours = {CircleState::Red, CircleState::Red, CircleState::Green};
  const List<CircleState> wanted = {CircleState::Red, CircleState::Green, CircleState::Blue};
  RingStacks stacks = TwoRedsOverGreen();
  EXPECT_FALSE(stacks.IsSolved(colours, wanted));
  // Rod 0 now holds red 0 and rod 1 only green 2, both as wanted, but red 1 is still on rod 2.
  stacks.Move(0, 0);
  EXPECT_FALSE(stacks.IsSolved(colours, wanted)) << "one red is still on the right";
  stacks.Move(1, 0);
  EXPECT_TRUE(stacks.IsSolved(colours, wanted));
}

TEST(PaintRulesTest, EachColourIsTakenAndPaintedOnceAndTheLastTakenIsTheOnePainted) {
  PaintRules paints;
  EXPECT_EQ(paints.Paint(), std::nullopt) << "a dry brush";
  ASSERT_TRUE(paints.Take(0));
  EXPECT_FALSE(paints.Take(0)) << "the paint already on the brush";
  // Taking paint 2 replaces paint 0 on the brush. Paint 0 was never painted, so it counts as not
  // taken and can be fetched again further down.
  ASSERT_TRUE(paints.Take(2));
  EXPECT_FALSE(paints.IsTaken(0));
  EXPECT_EQ(paints.Paint(), 2);
  // A stroke empties the brush, so a second one has nothing to paint with, and a painted colour
  // cannot be taken again.
  EXPECT_EQ(paints.Paint(), std::nullopt) << "white is painted already";
  EXPECT_FALSE(paints.Take(2));
  paints.Take(0);
  paints.Paint();
  // Paints 2 and 0 are done here; paint 1 is still wanted.
  EXPECT_FALSE(paints.AllPainted());
  paints.Take(1);
  paints.Paint();
  EXPECT_TRUE(paints.AllPainted());
}

// Two tray places, then two board places that want pieces 0 and 1; pieces 1 and 0 start in the
// tray.
TEST(PieceRackTest, APieceTakesAnEmptyPlaceOrChangesWithABoardPlacesWrongPieceAndLocksInItsOwn) {
  // The arguments are the number of tray places, the piece that each board place wants, and the
  // piece in each place at the start, with -1 for none. Places are numbered through: 0 and 1 are
  // the tray, 2 wants piece 0 and 3 wants piece 1.
  PieceRack rack(2, {0, 1}, {1, 0, -1, -1});
  EXPECT_FALSE(rack.Move(2, 3)) << "an empty place has nothing to move";
  // From {1, 0, -1, -1} the three moves give {-1, 0, 1, -1}, then {0, -1, 1, -1}, then {1, -1, 0,
  // -1}, where piece 0 is in its own place.
  ASSERT_TRUE(rack.Move(0, 2));
  EXPECT_FALSE(rack.IsRight(2));
  ASSERT_TRUE(rack.Move(1, 0)) << "an empty tray place takes a piece";
  ASSERT_TRUE(rack.Move(0, 2)) << "a board place changes its wrong piece for the one dropped";
  EXPECT_EQ(rack.PieceIn(0), 1) << "the displaced piece goes where the other came from";
  EXPECT_TRUE(rack.IsRight(2));
  // Tray place 1 is empty, so nothing but the lock can refuse this move.
  EXPECT_FALSE(rack.Move(2, 1)) << "a piece in its own place is locked";
  EXPECT_FALSE(rack.Move(0, 2)) << "and takes no other";
  EXPECT_FALSE(rack.IsSolved());
  ASSERT_TRUE(rack.Move(0, 3));
  EXPECT_TRUE(rack.IsSolved());
}

TEST(PieceRackTest, ATrayPlaceThatIsTakenTakesNothing) {
  PieceRack rack(2, {0, 1}, {1, 0, -1, -1});
  // Both places are in the tray, where a taken place makes no exchange as a wrongly filled board
  // place does.
  EXPECT_FALSE(rack.Move(0, 1));
  EXPECT_EQ(rack.PieceIn(0), 1);
}

class WorldIPuzzleTest : public BenchTest {};

// Holder_1 holds the centre tile, Holder_2 the bottom right one and Holder_3 the top left one.
TEST_F(WorldIPuzzleTest, ATileDroppedOnAWrongTileChangesPlacesWithItAndOneInItsOwnBedLocks) {
  OpenBoard("temple");
  // The centre tile goes into the empty top left slot and is displaced by the right tile, which
  // locks there. The bottom right tile is then sent back twice, from a taken holder and from the
  // locked slot. Dropped on the centre slot it stays, though wrong, and letting it go on its own
  // slot again sounds like a placing, not a reset.
  WALK(R"(drag Temple/Holder_1 to Temple/I4-Slot_0 in 0.4
          until free
          expect sound I4SwichingGems times 1
          drag Temple/Holder_3 to Temple/I4-Slot_0 in 0.4
          until free
          expect sound I4SwichingGems times 2
          expect field I4-Slot_0 Slot_I_4.correctPlace true
          expect field I4-Slot_0 BoxCollider.enabled false
          expect active Tile0/Mark
          drag Temple/Holder_2 to Temple/Holder_3 in 0.4
          until free
          expect sound G4Reset times 1
          drag Temple/Holder_2 to Temple/I4-Slot_0 in 0.4
          until free
          expect sound G4Reset times 2
          drag Temple/Holder_2 to Temple/I4-Slot_4 in 0.4
          until free
          drag Temple/I4-Slot_4 to Temple/I4-Slot_4 in 0.4
          until free
          expect sound I4SwichingGems times 4)");
  // Tile4, displaced from the top left slot, lies in the holder that its successor came from.
  EXPECT_EQ(player.Require("Tile4")->Parent()->name, "Holder_3");
  EXPECT_EQ(player.Require("Tile8")->Parent()->name, "I4-Slot_4");
  EXPECT_EQ(finishes, 0);
}

// The bottom ring cannot be lifted; the top one, let go on its own rod or off the rods, goes back.
TEST_F(WorldIPuzzleTest, ARingLetGoAnywhereButOnAnotherRodGoesBackToItsPlace) {
  OpenBoard("rings");
  WALK(R"(expect field BlueA BoxCollider.enabled false
          drag RedA to Rings/Rod_Left_Collider in 0.4
          until free
          expect sound G4Reset times 1
          expect sound G4TileSelect times 1
          expect field RedA CircleState_I_1.rodPosition "Left"
          drag RedA to screen (0.5, 0.97) in 0.4)");
  // The walk above ends without "until free", so the ring is still on its way back at this point.
  EXPECT_TRUE(game::level::ZoomZoneController::instance->isMoving())
      << "no close-up shuts meanwhile";
  WALK(R"(until free
          expect sound G4Reset times 2
          drag RedA to Rings/Rod_Right_Collider in 0.4
          until free
          expect field RedA CircleState_I_1.rodPosition "Right"
          expect field BlueA BoxCollider.enabled true
          expect field GreenB BoxCollider.enabled false)");
  // RedA has left BlueA uncovered and now covers GreenB, which is why their colliders changed
  // over.
  EXPECT_EQ(player.Require("RedA")->Parent()->name, "Place3");
  EXPECT_FALSE(game::level::ZoomZoneController::instance->isMoving());
  EXPECT_EQ(finishes, 0);
}

// A finger alone takes a paint and paints it; the brush, let go, keeps the paint that it took.
TEST_F(WorldIPuzzleTest, APaintTakenStaysTakenAndAFingerPaintsAsTheBrushDoes) {
  OpenBoard("painting");
  // Targets are offset by (0.64, -0.64) because the brush works up and to the left of the finger.
  // The second visit to the green pot adds no sound, as that paint is already on the brush. The
  // last stroke adds none either, as the one before it used the paint up.
  WALK(R"(drag Painting/Brush to Painting/GreenPaint + (0.64, -0.64) in 0.4
          until free
          expect not active Brush/green
          drag Painting/Brush to Painting/GreenPaint + (0.64, -0.64) in 0.4
          until free
          expect sound E3Correct times 1
          drag Painting/Canvas + (2, -1) to Painting/Canvas + (0.64, -0.64) in 0.4
          until free
          expect active Strokes/green
          expect sound I1PaintBrush times 1
          drag Painting/Canvas + (2, 0) to Painting/Canvas + (0.64, -0.64) in 0.4
          until free
          expect sound I1PaintBrush times 1)");
  EXPECT_EQ(finishes, 0);
}

// The room's reactions may show a painted part late; the board is won when it shows, with no
// further stroke.
TEST_F(WorldIPuzzleTest, APartThatShowsAfterItsStrokeStillWinsTheBoard) {
  OpenBoard("painting");
  WALK(R"(drag Painting/Brush to Painting/GreenPaint + (0.64, -0.64) in 0.4
          until free
          drag Painting/Brush to Painting/Canvas + (0.64, -0.64) in 0.4
          until free
          drag Painting/Brush to Painting/PinkPaint + (0.64, -0.64) in 0.4
          until free
          drag Painting/Brush to Painting/Canvas + (0.64, -0.64) in 0.4
          until free
          drag Painting/Brush to Painting/WhitePaint + (0.64, -0.64) in 0.4
          until free)");
  const Ref<Node> green = player.Require("Strokes/green");
  // Green was painted and shown; hiding it before the last stroke means that this stroke finds a
  // part missing.
  green->SetActive(false);
  WALK(R"(drag Painting/Brush to Painting/Canvas + (0.64, -0.64) in 0.4
          wait 1)");
  EXPECT_EQ(finishes, 0) << "a part is still hidden";
  green->SetActive(true);
  // No touch happens between showing the part and the win, so the board must notice it by itself.
  WALK("wait 0.2");
  EXPECT_EQ(finishes, 1);
}

class PaintingTest : public BenchTest {};

// The brush paints up and to the left of the finger; wherever it was taken hold of, its tip is
// drawn on the point that paints.
TEST_F(PaintingTest, TheBrushIsCarriedWithItsTipOnThePointThatPaints) {
  OpenBoard("painting");
  const Ref<Node> brush = player.Require("Painting/Brush");
  const Vec3 rest = brush->Position();
  // The brush is gripped off its centre and not released, so the tip can be measured in the hand.
  // An error that carried the grip of (0.4, -0.4) over to the tip would far exceed the 0.05
  // allowed.
  WALK("press Painting/Brush + (0.4, -0.4) \n move Painting/GreenPaint + (0.64, -0.64) in 0.3");
  const Vec3 tip = player.Require("Painting/Brush/Tip")->Position();
  const Vec3 pot = player.Require("Painting/GreenPaint")->Position();
  EXPECT_NEAR(tip.x, pot.x, 0.05f);
  EXPECT_NEAR(tip.y, pot.y, 0.05f);
  // The paint is marked as taken while the finger is still down: reaching the pot is enough,
  // without a release.
  WALK("expect active GreenPaint/Taken \n release");
  EXPECT_NEAR(Distance(brush->Position(), rest), 0, 1e-4f);
}

}  // namespace
}  // namespace tests
