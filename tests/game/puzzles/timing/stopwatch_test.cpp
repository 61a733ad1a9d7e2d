// The stopwatches' wrong stops and runaway counts, which their solution does not show.
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

// At rest the watches show their times, 2.5 on Watch1 and 1.8 on Watch2, so the digits tell a
// resting watch from one that has just started.
class StopwatchTest : public BenchTest {
 protected:
  // A fatal failure in OpenBoard would by itself end only OpenBoard. The macro ends SetUp as well,
  // and the test body is then skipped.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenBoard("stopwatch")); }
};

TEST_F(StopwatchTest, AWrongStopBlocksEveryWatchForASecondAndThenShowsItsTimeAgain) {
  // Watch1 is stopped at 0.4 and keeps showing it during the block. Watch2 still shows its 8
  // tenths after the tap, where a started watch would show 0. The wait of 0.8 stays inside the
  // second, so the wrong reaction must not have come yet.
  WALK(R"(tap Watch1/Crown
          until active Watch1/Tenths/4
          tap Watch1/Crown
          expect active Watch1/Tenths/4
          # The other watch does not start meanwhile.
          tap Watch2/Crown
          expect active Watch2/Tenths/8
          wait 0.8
          expect not reaction Stopwatch_wrong
          until reaction Stopwatch_wrong
          expect active Watch1/Seconds/2
          expect active Watch1/Tenths/5
          expect field Stopwatch PzStopwatch.canClick true)");
}

TEST_F(StopwatchTest, ACountLeftRunningStopsASecondPastItsTimeAndReturns) {
  // The seconds are awaited first because the tenths show 8 at 0.8 and 1.8 too; together the two
  // lines mean 2.8. A count still running would have moved on by three tenths during the wait.
  WALK(R"(tap Watch2/Crown
          until active Watch2/Seconds/2
          until active Watch2/Tenths/8
          wait 0.3
          expect active Watch2/Tenths/8
          until reaction Stopwatch_wrong
          expect active Watch2/Seconds/1
          # It is at rest: the next press starts it counting.
          tap Watch2/Crown
          expect active Watch2/Seconds/0)");
}

TEST_F(StopwatchTest, ACountCutShortByTheCloseUpStartsAgainFromNothing) {
  WALK(R"(tap Watch1/Crown
          until active Watch1/Tenths/3)");
  ForceCloseUpShut();
  OpenCloseUp();
  // The watch shows its time again, not the 0.3 it was shut at, and the next tap counts from 0.0.
  WALK(R"(expect active Watch1/Seconds/2
          expect active Watch1/Tenths/5
          tap Watch1/Crown
          expect active Watch1/Seconds/0
          expect active Watch1/Tenths/0)");
}

// A room whose clues give the times hides them on the watches.
class HiddenStopwatchTest : public BenchTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(
        OpenWith(R"({"use": "puzzles/stopwatch/board.json", "with": {"shown": false}})"));
  }
};

TEST_F(HiddenStopwatchTest, AWatchRestsAtNothingBeforeAndAfterAWrongStopAndStillStopsOnItsTime) {
  // Waiting for the seconds before the tenths singles out 2.5 from the earlier 0.5 and 1.5. The
  // board finishes only after both watches are stopped on their times.
  WALK(R"(expect active Watch1/Seconds/0
          expect active Watch1/Tenths/0
          expect active Watch2/Seconds/0
          expect active Watch2/Tenths/0
          tap Watch1/Crown
          until active Watch1/Tenths/3
          tap Watch1/Crown
          until reaction Stopwatch_wrong
          expect active Watch1/Seconds/0
          expect active Watch1/Tenths/0
          tap Watch1/Crown
          until active Watch1/Seconds/2
          until active Watch1/Tenths/5
          tap Watch1/Crown
          tap Watch2/Crown
          until active Watch2/Seconds/1
          until active Watch2/Tenths/8
          tap Watch2/Crown
          until field Stopwatch MinigameObject.isActive false)");
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace tests
