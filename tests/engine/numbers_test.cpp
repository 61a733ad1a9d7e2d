/*
 * Pins down the number helpers at ties, overflow, reversed bounds and malformed text, where a
 * plausible rewrite could give other results unnoticed.
 */
#include <gmock/gmock.h>

#include "engine/core/arithmetic.h"
#include "engine/prelude.h"

namespace engine {
namespace {

TEST(NumbersTest, EdgesThatPuzzlesRelyOn) {
  // Ties go to the even neighbour, so 2.5 rounds down and 3.5 rounds up.
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(RoundToInt(1e20f), INT32_MAX);
  EXPECT_EQ(Lerp(0.1f, 0.7f, 1.5f), 0.7f);
  EXPECT_EQ(Clamp(0, 2, -2), 2);
  EXPECT_EQ(Normalized(Vec2()), Vec2());
  // In float, -1e-7 + 360 rounds to 360, which must still wrap to 0.
  EXPECT_EQ(NormalizeAngle(-1e-7f), 0);
  EXPECT_EQ(DeltaAngle(350, 10), 20);
  EXPECT_EQ(Modulo(-1, 10), 9);
}

TEST(NumbersTest, ParsingTakesTheWholeTextOrNothing) {
  EXPECT_EQ(ParseFloat(" +1.5 "), 1.5f);
  for (const char* bad : {"", "1,5", "1.5x", "nan", "inf", "1e99"})
    EXPECT_FALSE(ParseFloat(bad)) << bad;
  EXPECT_FALSE(ParseInt("2147483648"));
}

TEST(NumbersTest, Arithmetic) {
  // 3 * 2 / 4 is 1.5 and 7 % 4 is 3, so 2 + 1.5 - 3 leaves 0.5.
  EXPECT_EQ(EvaluateArithmetic("2 + 3 * -(4 - 6) / 4 - 7 % 4"), 0.5);
  for (const char* bad : {"", "1 +", "(1", "1 2", "1 / 0", "x"})
    EXPECT_FALSE(EvaluateArithmetic(bad)) << bad;
  // Nesting this deep must be refused rather than exhaust the stack.
  EXPECT_FALSE(EvaluateArithmetic(std::string(100000, '(')));
  EXPECT_EQ(EvaluateArithmetic("1+-2"), -1);
  for (const char* twoInARow : {"1+-2", "-1+4", "2*+1"}) {
    EXPECT_FALSE(EvaluateArithmetic(twoInARow, Signs::Refused)) << twoInARow;
  }
  EXPECT_EQ(EvaluateArithmetic("12-(4+5)*2/6", Signs::Refused), 9);
}

TEST(NumbersTest, ACurveHoldsItsEndsAndFollowsItsSlopes) {
  EXPECT_EQ(Curve::Smooth().Evaluate(-1), 0);
  EXPECT_EQ(Curve::Smooth().Evaluate(2), 1);
  EXPECT_FLOAT_EQ(Curve::Smooth().Evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(Curve::Linear().Evaluate(0.25f), 0.25f);
}

TEST(NumbersTest, RandomIntegersCoverTheirRangeAndNoMore) {
  RandomSource random(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Int(-2, 2));
  // The upper bound is exclusive, so 2 must not turn up.
  EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
}

}  // namespace
}  // namespace engine
