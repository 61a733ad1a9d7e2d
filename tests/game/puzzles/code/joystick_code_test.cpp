// The joystick's wrong codes and repeated arrows, which its solution does not show.
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

class JoystickTest : public BenchTest {
 protected:
  // OpenBoard can fail fatally, and that alone would return only from OpenBoard itself. The macro
  // passes the failure on to SetUp, and GoogleTest then skips the test body.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenBoard("joystick")); }
};

// The six arrows up, left, down, right, left, down fill a whole code, and the sixth sets off the
// wrong reaction. `free` comes back while canClick is still false, so the walk waits on canClick
// before it expects an arrow to light Window1/up.
TEST_F(JoystickTest, NoArrowIsTakenUntilAWrongCodeHasGoneOut) {
  WALK(R"(tap Stick/up
          until free
          tap Stick/left
          until free
          tap Stick/down
          until free
          tap Stick/right
          until free
          tap Stick/left
          until free
          tap Stick/down
          expect reaction Joystick_wrong
          expect not active Window1/up
          # The arrow's own wait is over long before the wrong code's.
          wait 0.4
          expect free
          tap Stick/up
          expect not active Window1/up
          expect field Joystick PzJoystickCode.canClick false
          until field Joystick PzJoystickCode.canClick true
          expect field Joystick PzJoystickCode.activeCodeObject 0
          tap Stick/up
          expect active Window1/up)");
}

// Seven taps give six arrows, since the second left leaves clickAmount at 1. What is judged is
// left, up, right, down, right, up, and that code wins.
TEST_F(JoystickTest, TheSameArrowTwiceCountsOnceAndOnlyLitMarksAreJudged) {
  WALK(R"(tap Stick/left
          until free
          tap Stick/left
          until free
          expect field Joystick PzJoystickCode.clickAmount 1
          tap Stick/up
          until free
          tap Stick/right
          until free
          tap Stick/down
          until free
          tap Stick/right
          until free
          tap Stick/up)");
  // No wait follows the last tap in the walk, so the finish is waited for here, with a limit.
  EXPECT_TRUE(player.WaitUntil([this] { return finishes > 0; }, 2));
}

}  // namespace
}  // namespace tests
