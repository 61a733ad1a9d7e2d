/*
 * Plays a board of 25 slots by simulated touches, from several deals to a square that is full from
 * the start. Each test opens its board first, since slots are looked up by path in the open scene.
 * What a slot shows is read from its children, and a win is read from the fixture's count of
 * finishes.
 */
#include "app/build_info.h"
#include "engine/physics/collider.h"
#include "game/puzzles/bench_test.h"
#include "lab/walk.h"

namespace tests {
namespace {

class LatinSquareTest : public BenchTest {
 protected:
  // `changes` is pasted in as JSON members after the type and its comma, so it must hold at least
  // one. The doubled braces are for fmt and come out single; braces inside `changes` need no
  // doubling.
  void Open(std::string_view changes, std::string_view error = "") {
    OpenWith(fmt::format(R"({{"use": "puzzles/latin_square/board.json",
        "components": [{{"type": "PzSudoku", {}}}]}})",
                         changes),
             error);
  }
  Ref<Node> Slot(int index) { return player.Require(fmt::format("Slots/Slot{}", index)); }
};

TEST_F(LatinSquareTest, TheStepsSolveEveryDeal) {
  for (int seed = 2; seed <= 13; ++seed) {
    // The seed is set before the board opens, so that a failing deal can be repeated by its
    // number.
    WALK(fmt::format("seed {}", seed));
    ASSERT_NO_FATAL_FAILURE(OpenBoard("latin_square"));
    const Result<> solved =
        lab::RunWalkFile(player, app::SourceFolder() + "/tests/walks/puzzles/latin_square.steps");
    // The steps end on the minigame finished.
    ASSERT_TRUE(solved) << seed << ": " << solved.Error();
  }
}

TEST_F(LatinSquareTest, InAnyOrderTheSameStepsWin) {
  ASSERT_NO_FATAL_FAILURE(
      OpenWith(R"({"use": "puzzles/latin_square/board.json", "with": {"anyOrder": true}})"));
  const Result<> solved =
      lab::RunWalkFile(player, app::SourceFolder() + "/tests/walks/puzzles/latin_square.steps");
  ASSERT_TRUE(solved) << solved.Error();
  EXPECT_EQ(finishes, 1);
}

TEST_F(LatinSquareTest, TheDesignersCellsShowTheirNumbersFirstLockedUnlessTheyMayMove) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("latin_square"));
  EXPECT_EQ(Slot(0)->Child(0)->name, "Number2");
  EXPECT_FALSE(Slot(0)->Get<Collider>());
  EXPECT_EQ(Slot(24)->Child(0)->name, "Number0");
  EXPECT_EQ(Slot(24)->Child(1)->name, "Given");
  EXPECT_TRUE(Slot(24)->Get<Collider>());
}

TEST_F(LatinSquareTest, AnEmptySlotGivesNothingToLiftAndADropOnItSendsTheNumberBack) {
  ASSERT_NO_FATAL_FAILURE(Open(R"("showAllRandomized": false, "numOfFixed": 0)"));
  // Only the two cells of the designer's show numbers.
  WALK("drag Slots/Slot1 to Slots/Slot2 \n until free \n expect free");
  EXPECT_EQ(Slot(1)->ChildCount(), 0);
  // Slot 23 is empty, so the refusal comes from the rules of the drop and not from a number
  // already there.
  WALK("drag Slots/Slot24 to Slots/Slot23 \n until free");
  EXPECT_EQ(Slot(23)->ChildCount(), 0);
  EXPECT_EQ(Slot(24)->Child(0)->name, "Number0");
  // And the next drag is taken.
  WALK(
      "drag Slots/Slot24 to Slots/Slot0 \n until free \n expect field Sudoku PzSudoku.canSwap "
      "true");
  EXPECT_EQ(finishes, 0);
}

TEST_F(LatinSquareTest, MoreGivensThanFreeCellsShowTheWholeSquareAndWinAtOnce) {
  // 40 is more than the 25 slots there are, so the count has to stop at the full square.
  ASSERT_NO_FATAL_FAILURE(Open(R"("numOfFixed": 40)"));
  WALK("wait 1 \n until free");
  EXPECT_EQ(finishes, 1);
  for (int cell = 0; cell < 25; ++cell) EXPECT_EQ(Slot(cell)->ChildCount(), 2) << cell;
}

}  // namespace
}  // namespace tests
