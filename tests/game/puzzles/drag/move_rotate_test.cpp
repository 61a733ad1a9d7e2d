// The turntable beyond its solution: its angles, a disc let go between its stops, and presses on
// what is no slot.
#include "game/puzzles/drag/move_rotate.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

using game::kit::DiscAngles;

TEST(DiscAnglesTest, AnglesAreComparedTheShorterWayRound) {
  EXPECT_TRUE(DiscAngles::LinesUp(359.9f, 0));
  EXPECT_TRUE(DiscAngles::LinesUp(2, 358));
  EXPECT_FALSE(DiscAngles::LinesUp(6, 0));
  EXPECT_EQ(DiscAngles::Snap(355, {0, 90}, 20), 0);
  EXPECT_EQ(DiscAngles::Snap(80, {0, 90}, 20), 90);
  EXPECT_EQ(DiscAngles::Snap(45, {0, 90}, 20), std::nullopt);
  EXPECT_TRUE(DiscAngles::IsRight(359.5f, 0));
  EXPECT_TRUE(DiscAngles::IsRight(271, 270));
  EXPECT_FALSE(DiscAngles::IsRight(1.5f, 0));
}

class TurntableTest : public BenchTest {};

TEST_F(TurntableTest, ADiscLetGoBetweenItsStopsKeepsItsSlotAndTurnsOnWithIt) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("turntable"));
  // Half a quarter round, then a piece cannot get on at the right.
  WALK(R"(press Turn/At0
          move Turn/At0 + (-0.26, 0.64) in 0.4
          release
          expect field Turntable/Disc/D Node.angle 0
          press Slots/E2
          move Slots/E in 0.3
          move Turntable/Disc/D in 0.3
          release
          expect active Slots/E/TileA
          press Turn/At90
          move Turn/At90 + (0.64, -0.26) in 0.3
          release
          expect active Turntable/Slots/D
          press Slots/E
          move Slots/D in 0.3
          release
          expect active Slots/D/TileA)");
}

TEST_F(TurntableTest, ADiscHeldWhenThePuzzleIsSwitchedOffIsLetGoAtItsNearestStop) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("turntable"));
  // Switched off with the finger still down, so that no release reaches it.
  WALK(R"(press Turn/At0
          move Turn/At90 in 0.4
          call Turntable SetActive false
          release
          call Turntable SetActive true
          expect field Turntable PzMoveRotateObjectPuzzle.isHoldingCircle false
          expect field Turntable/Disc Node.angle 90
          expect active Turntable/Slots/D)");
}

// A slot A with a tile, an empty slot B beside it, and a plaque with a child under the slots too.
constexpr const char* kPlaqueBoard = R"({
  "name": "Plaques", "components": [
    { "type": "PzMoveRotateObjectPuzzle", "canPlay": true, "slotsParent": "Slots",
      "slots": [{ "slot": "Slots/A", "neighbourSlots": ["Slots/B"] }, { "slot": "Slots/B", "neighbourSlots": ["Slots/A"] }],
      "pieces": [{ "piece": "Slots/A/Tile", "correctSlot": "Slots/B" }] }],
  "children": [{ "name": "Slots", "position": [0, 0, -0.1], "children": [
    { "name": "A", "position": [-2, 0, 0], "components": [{ "type": "BoxCollider" }], "children": [{ "name": "Tile" }] },
    { "name": "B", "position": [0, 0, 0], "components": [{ "type": "BoxCollider" }] },
    { "name": "Plaque", "position": [2, 0, 0], "components": [{ "type": "BoxCollider" }], "children": [{ "name": "Screw" }] }] }] })";

TEST_F(TurntableTest, APressOnWhatIsNoSlotUnderTheSlotsMovesNoPiece) {
  ASSERT_NO_FATAL_FAILURE(OpenWith(kPlaqueBoard));
  WALK(R"(press Slots/Plaque
          move Slots/B in 0.3
          release
          expect active Slots/A/Tile
          press Slots/A
          move Slots/B in 0.3
          release
          expect active Slots/B/Tile)");
}

}  // namespace
}  // namespace tests
