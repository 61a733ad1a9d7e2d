// The rules of the code and sequence puzzles, without a World.
#include <gtest/gtest.h>

#include "game/puzzles/kit_drag_code_board/code/value_wheel.h"

namespace tests {
namespace {

using namespace game::kit_drag_code_board;

// Steps larger than the wheel wrap too: 1 and 5 make 6, which on three values is 0. Going back, 0
// less 4 must give 2, where the plain C++ remainder would be -1.
TEST(ValueWheelTest, TurnsOnPastEitherEndToTheOther) {
  struct Case {
    int value, count, step, turned;
  };
  for (const Case& c : {Case{9, 10, 1, 0}, Case{0, 10, -1, 9}, Case{2, 3, 1, 0}, Case{1, 3, 5, 0},
                        Case{0, 3, -4, 2}, Case{4, 5, 0, 4}}) {
    ValueWheel wheel{.value = c.value, .count = c.count};
    wheel.Turn(c.step);
    EXPECT_EQ(wheel.value, c.turned) << c.value << " of " << c.count << " by " << c.step;
  }
}

// Reading joins the values as text and keeps the zeros, so 0, 1, 12 gives "0112"; ReadingNumber
// drops them. The largest int still reads, and one more gives no number. An empty reading also
// gives none, unlike 0, 0, which is 0.
TEST(ValueWheelTest, AReadingLosesItsLeadingZerosAndNeverOverflows) {
  EXPECT_EQ(Reading({0, 1, 12}), "0112");
  EXPECT_EQ(ReadingNumber({0, 1, 2}), 12);
  EXPECT_EQ(ReadingNumber({0, 0}), 0);
  EXPECT_EQ(ReadingNumber({2, 1, 4, 7, 4, 8, 3, 6, 4, 7}), 2147483647);
  EXPECT_EQ(ReadingNumber({2, 1, 4, 7, 4, 8, 3, 6, 4, 8}), std::nullopt);
  EXPECT_EQ(ReadingNumber({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}), std::nullopt);
  EXPECT_EQ(ReadingNumber({}), std::nullopt);
}

}  // namespace
}  // namespace tests
