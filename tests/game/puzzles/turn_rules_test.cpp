// The rules of the turning puzzles, played as data.
#include <gtest/gtest.h>

#include "game/puzzles/kit_swap_rotate/pointing_rules.h"

namespace tests {
namespace {

using engine::List;
using game::kit_swap_rotate::PointingRules;

// A lamp of three targets, a mirror that depends on it, and one whose dependant is no pointer.
TEST(PointingRulesTest, PointersCycleTheirTargetsAndDependantsCountOnlyWhenTheyFaceRight) {
  PointingRules rules({{3, 2, {}}, {2, 1, {0}}, {1, 0, {-1}}});
  EXPECT_FALSE(rules.IsSolved());
  rules.Advance(0);
  rules.Advance(0);
  EXPECT_TRUE(rules.FacesCorrect(0));
  EXPECT_EQ(rules.CorrectDependants(1), 1);
  EXPECT_FALSE(rules.IsPlaced(1, 1)) << "its dependant is right, but it faces the wrong way";
  rules.Advance(1);
  EXPECT_TRUE(rules.IsPlaced(1, 1));
  EXPECT_FALSE(rules.IsPlaced(1, 0)) << "by the count of the last check";
  rules.Advance(2);
  EXPECT_EQ(rules.Current(2), 0) << "a single target stays";
  EXPECT_EQ(rules.CorrectDependants(2), 0);
  EXPECT_TRUE(rules.IsSolved()) << "dependencies are not consulted";
  rules.Advance(0);
  EXPECT_EQ(rules.Current(0), 0) << "the last target wraps to the first";
  EXPECT_FALSE(rules.IsSolved());
}

}  // namespace
}  // namespace tests
