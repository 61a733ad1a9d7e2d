/*
 * Checks the stopwatches' rules without a board or real time, one Tick being a tenth of a second.
 * A watch gets its time as seconds and tenths, then goes through Start, Tick and Stop in that
 * order. Watches are numbered from 0 and keep separate counts.
 */
#include "game/puzzles/timing/stopwatch_rules.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

using game::kit::StopwatchRules;
using Time = StopwatchRules::Time;

// Counts the watch from 0.0 for that many tenths, and says whether it ran out on the last.
bool CountTenths(StopwatchRules& rules, int watch, int tenths) {
  rules.Start(watch);
  // With no tenths to count, the answer stays false.
  bool ranOut = false;
  for (int tick = 0; tick < tenths; ++tick) ranOut = rules.Tick(watch);
  return ranOut;
}

TEST(StopwatchRulesTest, AWatchIsSolvedOnlyWhenStoppedOnBothItsSecondsAndItsTenths) {
  const struct {
    int tenths;
    bool right;
    const char* why;
  } stops[] = {{25, true, "on 2.5"},
               {24, false, "a tenth early"},
               {26, false, "a tenth late"},
               {15, false, "the tenths right, a second early"},
               {20, false, "the seconds right, the tenths not"}};
  for (const auto& [tenths, right, why] : stops) {
    // New rules for each case keep a solved watch from carrying over. The time 2.5 is 25 tenths.
    StopwatchRules rules({{2, 5}});
    CountTenths(rules, 0, tenths);
    EXPECT_EQ(rules.Stop(0), right) << why;
    EXPECT_EQ(rules.IsDone(0), right) << why;
    EXPECT_FALSE(rules.IsCounting(0));
  }
}

TEST(StopwatchRulesTest, ACountRunsOutASecondPastItsTimeAndAStopThereIsWrong) {
  StopwatchRules rules({{1, 8}});
  // The time 1.8 is 18 tenths and a second more makes 28, so 27 ticks are not enough and the next
  // one runs out at 2.8.
  EXPECT_FALSE(CountTenths(rules, 0, 27));
  EXPECT_TRUE(rules.Tick(0));
  EXPECT_EQ(rules.Count(0), (Time{2, 8}));
  EXPECT_FALSE(rules.Stop(0));
  rules.Reset(0);
  EXPECT_EQ(rules.Count(0), (Time{0, 0}));
}

TEST(StopwatchRulesTest, ThePuzzleIsSolvedWhenEveryWatchIsAndAWrongStopUndoesNone) {
  StopwatchRules rules({{2, 5}, {1, 8}});
  CountTenths(rules, 0, 25);
  ASSERT_TRUE(rules.Stop(0));
  EXPECT_FALSE(rules.IsSolved()) << "the second watch is still at rest";
  CountTenths(rules, 1, 17);
  EXPECT_FALSE(rules.Stop(1));
  EXPECT_FALSE(rules.IsSolved());
  EXPECT_TRUE(rules.IsDone(0));
  // The count begins again from 0.0, so all 18 tenths are needed, not just the one that was
  // missing.
  CountTenths(rules, 1, 18);
  EXPECT_TRUE(rules.Stop(1));
  EXPECT_TRUE(rules.IsSolved());
}

}  // namespace
}  // namespace tests
