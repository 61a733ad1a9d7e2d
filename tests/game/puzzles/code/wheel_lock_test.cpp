// The wheel lock's buttons once it is open, which its solution does not show.
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

class WheelLockTest : public BenchTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenBoard("wheel_lock")); }
};

TEST_F(WheelLockTest, OpensWithTheTapThatSetsTheLastDrumAndThenTurnsNoMore) {
  // Drums set right out of order, and one passing its digit, open nothing.
  WALK(R"(tap Drum3/Up
          tap Drum3/Up
          tap Drum1/Down
          tap Drum1/Down
          tap Drum1/Down
          tap Drum1/Down
          tap Drum1/Down
          tap Drum1/Down
          tap Drum1/Down
          tap Drum2/Down
          tap Drum2/Down
          tap Drum2/Down
          tap Drum2/Down
          tap Drum2/Up
          expect not active Open
          tap Drum1/Up
          expect active Open
          expect field Drum1/Up BoxCollider.enabled false
          expect field Drum3/Down BoxCollider.enabled false)");
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace tests
