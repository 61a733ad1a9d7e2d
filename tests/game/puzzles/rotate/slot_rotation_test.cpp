#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

// The middle and right keys are a pair, and the right one starts at its alternative angle.
TEST_F(BenchTest, APairGoesInBothAtTheirAlternativesAndTheWonChestTakesNoMoreTaps) {
  OpenBoard("key_chest");
  WALK(R"(drag TableC to Chest
          until free
          expect active Chest/KeyC
          tap TurnRight
          until free
          drag TableB to Chest
          until free
          expect reaction KeyChest_refused times 1
          expect not active Chest/KeyB
          expect active TableB/Key)");
  EXPECT_EQ(player.Require("TableB/Key")->LocalPosition(), Vec3()) << "put back";
  WALK(R"(tap TurnLeft
          until free
          tap TurnLeft
          until free
          drag TableB to Chest
          until free
          expect active Chest/KeyB
          tap TurnRight
          until free
          drag TableA to Chest
          wait 1
          until free)");
  EXPECT_EQ(finishes, 1);
  const float angle = player.Require("TableA")->Angle();
  WALK(R"(expect field KeyChest PzSlotRotationPuzzle.canClick false
          tap TurnRight
          wait 1)");
  EXPECT_FLOAT_EQ(player.Require("TableA")->Angle(), angle);
}

struct WheelCase {
  std::string board;
  float angle;  // after two taps
};

class WinchTest : public BenchTest, public testing::WithParamInterface<WheelCase> {};

// An instant turn sets the wheel to its angle, as often as it comes; a timed one adds to it.
TEST_P(WinchTest, TwoTapsLeaveTheWheelAtItsAngle) {
  OpenBoard(GetParam().board);
  WALK("tap Wheel \n until free \n tap Wheel \n until free");
  EXPECT_NEAR(player.Require("Wheel")->Angle(), GetParam().angle, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Modes, WinchTest,
                         testing::Values(WheelCase{"winch_instant", 90}, WheelCase{"winch", 180}),
                         [](const auto& each) { return each.param.board; });

}  // namespace
}  // namespace tests
