// The match-3 board's moves, on the forager's tray, beyond what its solution shows.
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

class Match3Test : public BenchTest {
 protected:
  // The chain of the three acorns in the bottom rows, with the pebble beside them.
  static constexpr std::string_view kFirstChain = R"(press Wells/Cell24
                                                     move Wells/Cell19
                                                     move Wells/Cell26
                                                     release)";
};

TEST_F(Match3Test, ASwapWaitsForTheBoardToComeToRest) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("match3_swap"));
  WALK(R"(press Wells/Cell27
          move Wells/Cell26
          release
          wait 0.3
          expect not field Match3 PzMatch3.canSwap true
          # A drag on the falling tokens starts nothing.
          press Wells/Cell1
          move Wells/Cell0
          release
          expect not field Match3 PzMatch3.canSwap true
          until field Match3 PzMatch3.canSwap true)");
  // The bottom row's line is gone, and the finds above it have fallen by one.
  EXPECT_EQ(player.Require("Wells/Cell24")->Child(0)->name, "mushroom");
  EXPECT_EQ(player.Require("Wells/Cell26")->Child(0)->name, "leaf");
}

TEST_F(Match3Test, APressDuringARefillIsHeardButStartsNoChain) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("match3"));
  WALK(kFirstChain);
  WALK("forget \n frames 2");
  // Its acorns are gone, and nothing has fallen into their wells yet.
  ASSERT_EQ(player.Require("Wells/Cell24")->ChildCount(), 0);
  WALK(R"(press Wells/Cell24
          expect reaction Match3_picked
          expect field Match3 PzMatch3.canSelect false
          move Wells/Cell25
          release
          until field Match3 PzMatch3.canSelect true
          expect field Match3/Jar/Fill Node.position [0, -1.525, 0.01])");
}

// A tray laid out with five acorns along its top row, where the jar wants six.
TEST_F(Match3Test, AChainOfFiveAcornsLeavesTheJarOneShort) {
  ASSERT_NO_FATAL_FAILURE(OpenWith(R"({"use": "puzzles/match3/board.json", "with": {"layout": [
      "acorn", "acorn", "acorn", "acorn", "acorn", "leaf",
      "berries", "mushroom", "leaf", "berries", "mushroom", "berries",
      "leaf", "berries", "mushroom", "leaf", "berries", "mushroom",
      "mushroom", "leaf", "berries", "mushroom", "leaf", "berries",
      "berries", "mushroom", "leaf", "berries", "mushroom", "leaf"]}})"));
  WALK(R"(press Wells/Cell0
          move Wells/Cell1
          move Wells/Cell2
          move Wells/Cell3
          move Wells/Cell4
          release
          until field Match3 PzMatch3.canSelect true
          wait 1)");
  EXPECT_EQ(finishes, 0) << "five acorns filled a jar of six";
  WALK("expect active SkipPuzzle");
}

TEST_F(Match3Test, AChainShortOfThreeRemovesNothingAndFreesTheBoardAtOnce) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("match3"));
  WALK(R"(press Wells/Cell24
          move Wells/Cell19
          release
          expect field Match3 PzMatch3.canSelect true
          expect field Match3/Jar/Fill Node.position [0, -2.9, 0.01])");
}

TEST_F(Match3Test, AFallCutShortByTheCloseUpEndsAtRestWithEveryFindInItsWell) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("match3"));
  WALK(kFirstChain);
  WALK("wait 0.3");
  ForceCloseUpShut();
  OpenCloseUp();
  WALK("expect field Match3 PzMatch3.canSelect true");
  for (const Ref<Node>& cell : player.Require("Wells")->Children()) {
    ASSERT_EQ(cell->ChildCount(), 1) << cell->name;
    EXPECT_LT(Length(cell->Child(0)->LocalPosition()), 1e-4f) << cell->name;
  }
}

}  // namespace
}  // namespace tests
