/*
 * Taps cells of a picture puzzle and compares what they show, then opens one whose clues
 * contradict each other. Cell [9,9] is never tapped, so its image stands for an empty cell
 * throughout.
 */
#include "engine/graphics/sprite.h"
#include "engine/ui/label.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

class PicrossTest : public BenchTest {
 protected:
  Color ClueColour(const std::string& clue) {
    return player.Require("Picross/" + clue)->Get<Label>()->color;
  }
  // Tells cells apart by where their image comes from; a sprite without an image gives an empty
  // string.
  std::string Shown(const std::string& cell) {
    const auto sprite = player.Require("Picross/" + cell)->Get<Sprite>();
    return sprite->image ? sprite->image->Where() : "";
  }
};

TEST_F(PicrossTest, ALineFilledPastItsRunsTurnsItsClueRedUntilClearedAndTheResetEmptiesAll) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("picross"));
  // Taken before any tap, as the colour that the clue must leave and return to.
  const Color ink = ClueColour("RowClue5");
  // Row 5 has a single run of one.
  WALK(R"(tap "Picross/[5,0]" 
          tap "Picross/[5,1]")");
  EXPECT_NE(ClueColour("RowClue5"), ink);
  // The second tap on the same cell empties it, which leaves row 5 with its one filled cell.
  WALK(R"(tap "Picross/[5,1]")");
  EXPECT_EQ(ClueColour("RowClue5"), ink);
  // The first row, finished, locks: its gaps only blink, and input waits for the blink.
  WALK(R"(tap "Picross/[0,3]"
          tap "Picross/[0,4]"
          tap "Picross/[0,5]"
          tap "Picross/[0,6]"
          tap "Picross/[0,0]"
          wait 0.5
          expect not free
          wait 1.2
          expect free)");
  EXPECT_NE(Shown("[0,0]"), Shown("[9,9]"));
  WALK("tap Picross/Reset \n until free");
  EXPECT_EQ(Shown("[0,0]"), Shown("[9,9]"));
  EXPECT_EQ(Shown("[0,3]"), Shown("[9,9]"));
  EXPECT_EQ(Shown("[5,0]"), Shown("[9,9]"));
  // Unlocked again: a tap fills the cell.
  WALK(R"(tap "Picross/[0,0]")");
  EXPECT_NE(Shown("[0,0]"), Shown("[9,9]"));
  EXPECT_EQ(finishes, 0);
}

TEST_F(PicrossTest, CluesThatNoPictureFitsLeaveTheBoardDead) {
  // Ten columns filled from end to end would need every row full, while row 5 has a single run of
  // one. The second argument is the error expected on opening.
  ASSERT_NO_FATAL_FAILURE(OpenWith(R"({"use": "puzzles/picross/board.json",
      "components": [{"type": "PzPicrossMinigame", "colNumbers": [{"repeat": 10, "number": [10]}]}]})",
                                   "PZ: Can't find solution."));
  WALK(R"(tap "Picross/[0,0]")");
  EXPECT_EQ(Shown("[0,0]"), Shown("[9,9]"));
  WALK("expect free");
}

}  // namespace
}  // namespace tests
