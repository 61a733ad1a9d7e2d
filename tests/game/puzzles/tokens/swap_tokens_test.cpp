/*
 * Plays two token boards, checking what a tap does while a token is moving, after a reset and
 * after the win. Each fixture opens its board in SetUp, and the tests then tap by node name and
 * look at which token hangs under which slot. Reactions are counted as well, since they tell a tap
 * that was accepted from one that moved something.
 */
#include "app/build_info.h"
#include "game/puzzles/bench_test.h"
#include "lab/walk.h"

namespace tests {
namespace {

class FrogPondTest : public BenchTest {
 protected:
  void SetUp() override {
    BenchTest::SetUp();
    OpenBoard("frog_pond");
  }

  // The frog is the pad's first child; an empty pad gives an empty string.
  std::string FrogOn(int pad) {
    const Ref<Node> slot = player.Require(fmt::format("Pad{}", pad));
    return slot->ChildCount() > 0 ? slot->Child(0)->name : "";
  }
};

TEST_F(FrogPondTest, AResetInTheMiddleOfAHopPutsTheFrogsBackAndFreesTheBoard) {
  WALK(R"(tap Pad2
          frames 2
          expect not free
          call FrogPond SwapTokensCore.ResetTokens
          expect free
          expect field FrogPond SwapTokensCore.canClick true
          expect reaction FrogPond_reset times 1
          expect not reaction FrogPond_home)");
  EXPECT_EQ(FrogOn(2), "Green");
  EXPECT_EQ(FrogOn(3), "");
  EXPECT_EQ(player.Require("Chart3")->ChildCount(), 0);
  // Being the pad's child again is not enough: a frog caught in mid-hop must also lose the offset
  // it had.
  EXPECT_NEAR(Distance(player.Require("Pad2")->Child(0)->LocalPosition(), Vec3(0, 0, -0.05f)), 0,
              1e-5);
  WALK("tap Pad4 \n until free");
  EXPECT_EQ(FrogOn(3), "Brown");
  EXPECT_EQ(finishes, 0);
}

TEST_F(FrogPondTest, AfterTheWinTheFlowerStillResetsButAPadMovesNothing) {
  // The remaining checks mean nothing on an unsolved board, hence the assertion on the walk's
  // result.
  const Result<> solved =
      lab::RunWalkFile(player, app::SourceFolder() + "/tests/walks/puzzles/frog_pond.steps");
  ASSERT_TRUE(solved) << solved.Error();
  WALK("tap Pad2 \n wait 0.5");
  EXPECT_EQ(FrogOn(3), "");
  WALK("tap Flower \n expect reaction FrogPond_reset times 1");
  EXPECT_EQ(FrogOn(0), "Green");
  EXPECT_EQ(player.Require("Chart0")->Child(0)->name, "SmallGreen");
  EXPECT_EQ(finishes, 1);
}

class TokenWheelTest : public BenchTest {
 protected:
  void SetUp() override {
    BenchTest::SetUp();
    OpenBoard("token_wheel");
  }
};

// The hub's first child only holds its place: the hub counts as empty, and a ball that rolls in
// comes second.
TEST_F(TokenWheelTest, TwoQuickTapsArePickedBothButOnlyTheFirstRollsAndIntoTheHeldPlace) {
  WALK(R"(tap Cup0
          tap Cup1
          wait 0.15
          until free
          expect reaction TokenWheel_picked times 2
          expect reaction TokenWheel_rolling times 1)");
  const Ref<Node> hub = player.Require("Hub");
  // The held place and one ball make two; a second rolling ball would make three.
  ASSERT_EQ(hub->ChildCount(), 2);
  EXPECT_EQ(hub->Child(1)->name, "Ball3");
  EXPECT_EQ(player.Require("Cup1")->Child(0)->name, "Ball1");
}

}  // namespace
}  // namespace tests
