// The hooks beyond their solution: the order that they come off in, and the undo.
#include "game/puzzles/drag/hooks.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

using game::kit::HookRules;

TEST(HookRulesTest, AHookIsLockedUntilEveryHookOnItIsOff) {
  // 0 holds 1 and 2; 1 holds 3.
  HookRules rules({{1, 2}, {3}, {}, {}});
  EXPECT_TRUE(rules.IsLocked(0));
  EXPECT_TRUE(rules.IsLocked(1));
  EXPECT_FALSE(rules.IsLocked(2));
  rules.Remove(3);
  rules.Remove(2);
  EXPECT_FALSE(rules.IsLocked(1));
  EXPECT_TRUE(rules.IsLocked(0));
  rules.Remove(1);
  EXPECT_FALSE(rules.IsLocked(0));
  EXPECT_EQ(rules.LastRemoved(), 3);
  EXPECT_FALSE(rules.AllRemoved());
}

class HooksTest : public BenchTest {};

// Hook1 is still locked, so the tap on it starts the undo instead of taking it off. Hook8, the
// last one off, must be back within 0.3 seconds while input is still blocked. Hook7 is checked
// only once input is free, when currentClick must read 0 again.
TEST_F(HooksTest, ATapOnAHookThatHoldsAnotherPutsEveryHookBackAndBlocksInputMeanwhile) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("hooks"));
  WALK(R"(tap Hooks/Hook7
          tap Hooks/Hook8
          expect not active Hooks/Hook7
          tap Hooks/Hook1
          expect not free
          wait 0.3
          expect active Hooks/Hook8
          expect not free
          until free
          expect active Hooks/Hook7
          expect field Hooks PzHookMg.currentClick 0)");
}

// No hook is off here, yet the tap on Hook1 must block input for more than 1 second and at most
// about 1.3. The two waits bracket the end of the pause.
TEST_F(HooksTest, AnUndoWithNothingToPutBackStillBlocksInputForItsPause) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("hooks"));
  WALK(R"(tap Hooks/Hook1
          wait 1
          expect not free
          wait 0.3
          expect free)");
}

TEST_F(HooksTest, AnUndoCutShortByTheCloseUpShuttingStillEndsWithInputFree) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("hooks"));
  WALK(R"(tap Hooks/Hook7
          tap Hooks/Hook6
          tap Hooks/Hook5
          tap Hooks/Hook2)");
  // Three hooks are off when the close-up shuts on the undo that Hook2 began. The last tap shows
  // that play really goes on.
  ForceCloseUpShut();
  OpenCloseUp();
  WALK(R"(until free
          expect active Hooks/Hook7
          expect active Hooks/Hook5
          tap Hooks/Hook7
          expect not active Hooks/Hook7)");
}

}  // namespace
}  // namespace tests
