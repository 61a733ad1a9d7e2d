#include "game/puzzles/slide/slide_puzzle.h"
#include "engine/graphics/camera.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

// The open harbour, whose empty slot is the middle one, Slot4; a tap turns a tile.
class SlidePuzzleTest : public BenchTest {
 protected:
  void SetUp() override {
    BenchTest::SetUp();
    OpenBoard("slide_tiles");
  }

  std::string SlotOf(const std::string& tile) { return player.Require(tile)->Parent()->name; }
};

// As on a board that lies in the room itself, where a press may hit nothing at all.
TEST_F(SlidePuzzleTest, APressOnNothingForgetsTheTileThatWasPressedBefore) {
  WALK(R"(tap Tile3
          until free
          expect field Tile3 Node.angle 90)");
  auto& puzzle = *player.Require("SlideTiles")->Get<game::kit::PzSlidePuzzle>();
  puzzle.Pressed({}, Hit());
  const Vec2 empty = Camera::Main()->WorldToScreen(player.Require("Tray/Slot4")->Position());
  puzzle.Holding(WithZ(empty, 0));
  WALK("until free \n expect not reaction SlideTiles_sliding");
  EXPECT_EQ(SlotOf("Tile3"), "Slot5");
}

TEST_F(SlidePuzzleTest, ADragAcrossACornerOrOntoATileIsRefusedOnceAndMovesNothing) {
  WALK(R"(drag Tile4 to Tray/Slot4 in 0.3
          until free
          expect reaction SlideTiles_sliding times 1
          drag Tile2 to Tray/Slot5 in 0.3
          until free
          expect reaction SlideTiles_sliding times 1)");
  EXPECT_EQ(SlotOf("Tile4"), "Slot0");
  EXPECT_EQ(SlotOf("Tile2"), "Slot2");
}

TEST_F(SlidePuzzleTest, AResetPutsTheTilesBackAsTheyStoodAndTheSolutionStillSolvesIt) {
  WALK(R"(drag Tile5 to Tray/Slot4
          until free
          tap Tile6
          until free
          call SlideTiles PzSlidePuzzle.ResetPuzzle
          expect reaction SlideTiles_reset
          expect field Tile6 Node.angle 0
          expect field Tile5 Node.position [0,0,-0.03])");
  EXPECT_EQ(SlotOf("Tile5"), "Slot7");
  WALK("include tests/walks/puzzles/slide_tiles.steps");
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace tests
