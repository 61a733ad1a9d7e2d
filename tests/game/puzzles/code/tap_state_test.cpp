// The lamp grid's count and its reset, which its solution does not show.
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

class LampGridTest : public BenchTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenBoard("lamp_grid")); }
};

// Six lamps are right before any tap. Lamp3 also changes Lamp2 and Lamp6, and the count falls from
// 6 to 3, with the sign for 3 lit and the one for 4 dark. ResetStates must count afresh as well as
// put the lamps out, or the sign would stay at 3.
TEST_F(LampGridTest, AResetCountsTheLampsAgain) {
  WALK(R"(expect field LampGrid PzTapStateWN.correct 6
          tap Lamp3
          expect active Lamp2/On
          expect active Lamp6/On
          expect field LampGrid PzTapStateWN.correct 3
          expect active Count3/Right
          expect not active Count4/Right
          call LampGrid PzTapStateWN.ResetStates
          expect not active Lamp2/On
          expect field LampGrid PzTapStateWN.correct 6
          expect active Count6/Right
          include tests/walks/puzzles/lamp_grid.steps
          until active Done)");
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace tests
