// The rules of the turning puzzles, played as data.
#include <gtest/gtest.h>

#include "game/puzzles/kit_swap_rotate/pointing_rules.h"
#include "game/puzzles/kit_swap_rotate/segment_rules.h"
#include "game/puzzles/kit_swap_rotate/slot_turn_rules.h"

namespace tests {
namespace {

using engine::List;
using game::kit_swap_rotate::PointingRules;
using game::kit_swap_rotate::SlotTurnRules;

// A lamp of three targets, a mirror that depends on it, and one whose dependant is no pointer.
TEST(PointingRulesTest, PointersCycleTheirTargetsAndDependantsCountOnlyWhenTheyFaceRight) {
  // Each pointer lists its number of targets, the right target and its dependants. All start at
  // target 0, so pointer 0 needs two steps, pointer 1 needs one and pointer 2 is right already.
  PointingRules rules({{3, 2, {}}, {2, 1, {0}}, {1, 0, {-1}}});
  EXPECT_FALSE(rules.IsSolved());
  rules.Advance(0);
  rules.Advance(0);
  EXPECT_TRUE(rules.FacesCorrect(0));
  EXPECT_EQ(rules.CorrectDependants(1), 1);
  EXPECT_FALSE(rules.IsPlaced(1, 1)) << "its dependant is right, but it faces the wrong way";
  rules.Advance(1);
  EXPECT_TRUE(rules.IsPlaced(1, 1));
  // The count is the caller's: 0 fails here although CorrectDependants(1) would give 1.
  EXPECT_FALSE(rules.IsPlaced(1, 0)) << "by the count of the last check";
  rules.Advance(2);
  EXPECT_EQ(rules.Current(2), 0) << "a single target stays";
  // The entry -1 matches no pointer and adds nothing to the count.
  EXPECT_EQ(rules.CorrectDependants(2), 0);
  EXPECT_TRUE(rules.IsSolved()) << "dependencies are not consulted";
  rules.Advance(0);
  EXPECT_EQ(rules.Current(0), 0) << "the last target wraps to the first";
  EXPECT_FALSE(rules.IsSolved());
}

TEST(SlotTurnRulesTest, AHolderMatchesWithinLessThanADegreeEitherWayAcrossZero) {
  // 359.01 lies 0.99 from zero the short way round, so a plain difference of angles would wrongly
  // refuse it.
  for (const float angle : {0.0f, 0.99f, 359.01f, 360.0f})
    EXPECT_TRUE(SlotTurnRules::Matches(angle, 0));
  // The limit itself is outside: exactly one degree off, on either side, is no match.
  for (const float angle : {1.0f, 359.0f, 180.0f}) EXPECT_FALSE(SlotTurnRules::Matches(angle, 0));
  EXPECT_TRUE(SlotTurnRules::Matches(270, -90));
}

// Slots 1 and 2 are a pair, with their alternatives at 180.
TEST(SlotTurnRulesTest, APairIsTakenBothAtTheirAnglesOrBothAtTheirAlternatives) {
  using Taken = SlotTurnRules::Taken;
  // A slot holds its right angle, whether it has an alternative, that alternative and the index of
  // its pair.
  const List<SlotTurnRules::Slot> slots{{0}, {0, true, 180, 2}, {0, true, 180, 1}};
  SlotTurnRules alternatives(slots);
  EXPECT_EQ(alternatives.Drop(2, 180), Taken::AtAlternative);
  EXPECT_EQ(alternatives.Drop(1, 0), Taken::No) << "its pair went in the other way";
  // The refused drop left the slot open, so the same slot can still be filled the other way.
  EXPECT_EQ(alternatives.Drop(1, 180), Taken::AtAlternative);
  EXPECT_FALSE(alternatives.AllTaken());
  EXPECT_EQ(alternatives.Drop(0, 90), Taken::No);
  EXPECT_EQ(alternatives.Drop(0, 0), Taken::AtCorrect);
  EXPECT_TRUE(alternatives.AllTaken());

  // A fresh board, because the first drop of a pair settles the way for both; this time slot 1
  // goes first, at its right angle.
  SlotTurnRules correct(slots);
  EXPECT_EQ(correct.Drop(1, 0), Taken::AtCorrect);
  EXPECT_EQ(correct.Drop(2, 180), Taken::No);
  EXPECT_EQ(correct.Drop(2, 0), Taken::AtCorrect);
}

TEST(SegmentRulesTest, StepsAreWholeDegreesAndAFrameTurnsAtLeastOneWhenTimePasses) {
  namespace segments = game::kit_swap_rotate::segments;
  EXPECT_EQ(segments::Step(8), 45);
  // 360 / 7 is 51.43, which becomes 51.
  EXPECT_EQ(segments::Step(7), 51);
  EXPECT_EQ(segments::FrameStep(1 / 60.0f, 45, 10), 8) << "7.5 goes to the even neighbour";
  // The arguments are seconds, degrees and speed: 359 * 0.5 / 60 is 2.99, so 3.
  EXPECT_EQ(segments::FrameStep(1 / 60.0f, 359, 0.5f), 3);
  // 0.001 * 45 * 10 is 0.45 and would round to 0, leaving the part stuck; it is raised to 1.
  EXPECT_EQ(segments::FrameStep(0.001f, 45, 10), 1);
  EXPECT_EQ(segments::FrameStep(0, 45, 10), 0);
}

TEST(SegmentRulesTest, TheTenthPartIsNumberedByItsPuzzle) {
  namespace segments = game::kit_swap_rotate::segments;
  // Numbers are the index plus one in two digits. The flag changes index 9 alone, from "10" to
  // "010".
  const struct {
    int index;
    bool upToTenth;
    const char* number;
  } cases[] = {{0, false, "01"}, {8, false, "09"}, {9, false, "10"}, {10, false, "11"},
               {8, true, "09"},  {9, true, "010"}, {10, true, "11"}};
  for (const auto& each : cases) {
    EXPECT_EQ(segments::PartNumber(each.index, each.upToTenth), each.number) << each.index;
  }
}

// Rounded first and wrapped after: a part that drifted just below a whole turn stands at 0.
TEST(SegmentRulesTest, PartsStandRightByTheirRoundedAngles) {
  namespace segments = game::kit_swap_rotate::segments;
  // 359.6 and 359.5 both round to 360, which wraps to 0.
  EXPECT_TRUE(segments::AllAt({359.6f, 0.4f, 359.5f}, {0, 0, 0}));
  EXPECT_TRUE(segments::AllAt({270.4f, 44.6f}, {270, 45}));
  EXPECT_FALSE(segments::AllAt({0, 0.6f}, {0, 0}));
  // 269.4 rounds to 269, one short of the target.
  EXPECT_FALSE(segments::AllAt({269.4f}, {270}));
}

}  // namespace
}  // namespace tests
