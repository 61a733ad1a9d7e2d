/*
 * Checks the ids that parts answer with, then plays the shelf of dolls through taps and direct
 * calls of SelectPart. The pick is kept in the static PzSwapMinigame::selected as an index from
 * zero, so Doll3 is 2, and -1 means none.
 */
#include "game/puzzles/swap/swap_minigame.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

using game::kit::PzSwapMinigame;

// The number is the index plus one. The zero before it stays up to index 9, which gives part010,
// and goes from index 10 on.
TEST(SwapMinigameIdsTest, TheTenthPartAnswersPart010AndTheEleventhPart11) {
  for (const auto& [part, id] :
       {std::pair{0, "part01"}, {8, "part09"}, {9, "part010"}, {10, "part11"}}) {
    EXPECT_EQ(PzSwapMinigame::ReactionIdOf(part), id);
  }
}

// The open shelf: dolls 3, 1, 5, 2 and 4 from the left.
class NestingDollsTest : public BenchTest {
 protected:
  void SetUp() override {
    BenchTest::SetUp();
    OpenBoard("nesting_dolls");
  }

  float ScaleOf(const std::string& doll) { return player.Require(doll)->LocalScale().x; }
};

TEST_F(NestingDollsTest, StartingAgainLeavesEachTapOnePick) {
  // If starting again added a second handler, one tap would pick the doll and put it down at once.
  WALK(R"(call Dolls PzSwapMinigame.EnableMinigame
          call Dolls PzSwapMinigame.EnableMinigame
          tap Doll3
          wait 0.1)");
  EXPECT_EQ(*PzSwapMinigame::selected, 2);
  WALK(R"(tap Doll3
          expect reaction Dolls_picked times 2)");
  EXPECT_EQ(*PzSwapMinigame::selected, -1);
  EXPECT_EQ(ScaleOf("Doll3"), 1);
  WALK(R"(tap Doll3
          tap Doll1
          wait 0.3
          until free
          expect reaction Dolls_moving times 1)");
  EXPECT_EQ(player.Require("Doll1")->LocalPosition().x, -4);
}

TEST_F(NestingDollsTest, PuttingThePickedDollDownWhileASwapWaitsCallsItOffAndShrinksBoth) {
  WALK(R"(tap Doll3
          tap Doll1
          wait 0.1)");
  EXPECT_GT(ScaleOf("Doll1"), 1);
  // Index 2 is the picked Doll3, so this puts it down before the move begins. The wait is long
  // enough for a swap still pending to show itself.
  WALK("call Dolls PzSwapMinigame.SelectPart 2 \n wait 0.5");
  EXPECT_EQ(ScaleOf("Doll1"), 1);
  EXPECT_EQ(ScaleOf("Doll3"), 1);
  EXPECT_EQ(player.Require("Doll3")->LocalPosition().x, -4);
  WALK("expect not reaction Dolls_moving");
}

TEST_F(NestingDollsTest, PicksDuringTheMoveAreIgnored) {
  // After 0.3 seconds the move is under way; the call for index 4 must leave the picks at the 2
  // made by the taps.
  WALK(R"(tap Doll3
          tap Doll1
          wait 0.3
          call Dolls PzSwapMinigame.SelectPart 4
          until free
          expect reaction Dolls_picked times 2)");
  EXPECT_EQ(*PzSwapMinigame::selected, -1);
}

}  // namespace
}  // namespace tests
