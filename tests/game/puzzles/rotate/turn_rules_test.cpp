// The rules of the turning puzzles, played as data.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/puzzles/rotate/pointing_rules.h"
#include "game/puzzles/rotate/segment_rules.h"
#include "game/puzzles/rotate/slot_turn_rules.h"
#include "game/puzzles/swap/gem_ring_rules.h"

namespace tests {
namespace {

using engine::List;
using game::kit::GemRingRules;
using game::kit::PointingRules;
using game::kit::SlotTurnRules;

// A lamp of three targets, a mirror that depends on it, and one whose dependant is no pointer.
TEST(PointingRulesTest, PointersCycleTheirTargetsAndDependantsCountOnlyWhenTheyFaceRight) {
  // Each pointer gives its number of targets, the index of its right target and the pointers it
  // depends on. All start at target 0, so the lamp needs two steps to reach 2.
  PointingRules rules({{3, 2, {}}, {2, 1, {0}}, {1, 0, {-1}}});
  EXPECT_FALSE(rules.IsSolved());
  rules.Advance(0);
  rules.Advance(0);
  EXPECT_TRUE(rules.FacesCorrect(0));
  EXPECT_EQ(rules.CorrectDependants(1), 1);
  EXPECT_FALSE(rules.IsPlaced(1, 1)) << "its dependant is right, but it faces the wrong way";
  rules.Advance(1);
  // The caller passes in the count of right dependants. Pointer 1 has one dependant, so a count of
  // 1 places it and 0 does not, even though the lamp faces right by now.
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

TEST(SlotTurnRulesTest, AHolderMatchesWithinLessThanADegreeEitherWayAcrossZero) {
  // 359.01 lies 0.99 from 0 the short way round and matches, while 1 and 359 are exactly a degree
  // off and do not.
  for (const float angle : {0.0f, 0.99f, 359.01f, 360.0f})
    EXPECT_TRUE(SlotTurnRules::Matches(angle, 0));
  for (const float angle : {1.0f, 359.0f, 180.0f}) EXPECT_FALSE(SlotTurnRules::Matches(angle, 0));
  EXPECT_TRUE(SlotTurnRules::Matches(270, -90));
}

// Slots 1 and 2 are a pair, with their alternatives at 180.
TEST(SlotTurnRulesTest, APairIsTakenBothAtTheirAnglesOrBothAtTheirAlternatives) {
  using Taken = SlotTurnRules::Taken;
  // A slot holds its right angle, whether it has an alternative, that alternative, and the index
  // of its pair.
  const List<SlotTurnRules::Slot> slots{{0}, {0, true, 180, 2}, {0, true, 180, 1}};
  SlotTurnRules alternatives(slots);
  // Whichever of the pair goes in first settles the way for both. The refused drop that follows
  // leaves slot 1 open, so it can still be taken at 180.
  EXPECT_EQ(alternatives.Drop(2, 180), Taken::AtAlternative);
  EXPECT_EQ(alternatives.Drop(1, 0), Taken::No) << "its pair went in the other way";
  EXPECT_EQ(alternatives.Drop(1, 180), Taken::AtAlternative);
  EXPECT_FALSE(alternatives.AllTaken());
  EXPECT_EQ(alternatives.Drop(0, 90), Taken::No);
  EXPECT_EQ(alternatives.Drop(0, 0), Taken::AtCorrect);
  EXPECT_TRUE(alternatives.AllTaken());

  SlotTurnRules correct(slots);
  EXPECT_EQ(correct.Drop(1, 0), Taken::AtCorrect);
  EXPECT_EQ(correct.Drop(2, 180), Taken::No);
  EXPECT_EQ(correct.Drop(2, 0), Taken::AtCorrect);
}

TEST(SegmentRulesTest, StepsAreWholeDegreesAndAFrameTurnsAtLeastOneWhenTimePasses) {
  namespace segments = game::kit::segments;
  EXPECT_EQ(segments::Step(8), 45);
  // 360 / 7 is about 51.43, so seven whole steps come to 357 and not a full turn.
  EXPECT_EQ(segments::Step(7), 51);
  EXPECT_EQ(segments::FrameStep(1 / 60.0f, 45, 10), 8) << "7.5 goes to the even neighbour";
  // 359 * 0.5 / 60 is about 2.99, which rounds to 3.
  EXPECT_EQ(segments::FrameStep(1 / 60.0f, 359, 0.5f), 3);
  // 0.001 * 45 * 10 is 0.45, which would round to 0 and never finish the turn, so it is raised to
  // 1. With no time passed, the step stays 0.
  EXPECT_EQ(segments::FrameStep(0.001f, 45, 10), 1);
  EXPECT_EQ(segments::FrameStep(0, 45, 10), 0);
}

TEST(SegmentRulesTest, TheTenthPartIsNumberedByItsPuzzle) {
  namespace segments = game::kit::segments;
  // Numbers are the index plus one. The flag changes index 9 alone, which keeps its leading zero
  // and becomes "010".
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
  namespace segments = game::kit::segments;
  // 359.6 rounds to 360 and wraps to 0. In the failing cases 0.6 rounds to 1 and 269.4 to 269,
  // each a degree off.
  EXPECT_TRUE(segments::AllAt({359.6f, 0.4f, 359.5f}, {0, 0, 0}));
  EXPECT_TRUE(segments::AllAt({270.4f, 44.6f}, {270, 45}));
  EXPECT_FALSE(segments::AllAt({0, 0.6f}, {0, 0}));
  EXPECT_FALSE(segments::AllAt({269.4f}, {270}));
}

// A flower of seven slots, the middle one first and then its ring anticlockwise from the right,
// and one slot further out to the right.
List<engine::Vec2> Flower() {
  List<engine::Vec2> slots{{0, 0}};
  // Slots 1 to 6 stand at 0, 60 and so on to 300 degrees, one unit from the middle.
  for (int sixth = 0; sixth < 6; ++sixth) slots.Add(engine::DirectionOf(60.0f * sixth));
  slots.Add({2, 0});
  return slots;
}

TEST(GemRingRulesTest, ATurnMovesTheRingOnBySixthAnticlockwiseAndTheCentreKeepsItsGem) {
  // Ring neighbours lie 1 apart, within the 1.1 given here, while slot 7 is 2 from the middle and
  // stays out of its ring.
  GemRingRules rules(Flower(), 1.1f, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(rules.Ring(0), (List<int>{1, 2, 3, 4, 5, 6}));
  const auto steps = rules.Turn(0);
  // Each step is a pair of the slot left and the slot entered. The last wraps from 6 to 1, and gem
  // 1 ends up in slot 2.
  EXPECT_EQ(steps.front(), (std::pair{1, 2}));
  EXPECT_EQ(steps.back(), (std::pair{6, 1}));
  EXPECT_EQ(rules.HeldAt(0), 0);
  EXPECT_EQ(rules.HeldAt(2), 1);
  EXPECT_FALSE(rules.IsSolved());
  EXPECT_TRUE(rules.Turn(1).empty()) << "a ring of fewer than six";
  // Counting starts at 1 because one turn is already made, and the refused turn about slot 1 moved
  // nothing.
  for (int turn = 1; turn < 6; ++turn) rules.Turn(0);
  EXPECT_TRUE(rules.IsSolved());
  EXPECT_EQ(rules.NextUndo(), -1) << "six turns in a row are none";
}

TEST(GemRingRulesTest, GemsOfOneKindAreInterchangeable) {
  // All six ring slots hold and want kind 1, so a single turn still leaves the ring solved.
  GemRingRules rules(Flower(), 1.1f, {0, 1, 1, 1, 1, 1, 1, 2}, {0, 1, 1, 1, 1, 1, 1, 2});
  rules.Turn(0);
  EXPECT_TRUE(rules.IsSolved());
}

// Three rings that share slots: the flower's, and those about its first two petals.
TEST(GemRingRulesTest, EveryScrambleIsUndoneByItsUndoTurns) {
  List<engine::Vec2> slots = Flower();
  // These four slots bring the rings about slots 1 and 2 up to six. The first of them, (1.5,
  // 0.866), belongs to both.
  for (const engine::Vec2 extra : {engine::Vec2(1.5f, 0.866f), engine::Vec2(1.5f, -0.866f),
                                   engine::Vec2(0, 1.732f), engine::Vec2(1, 1.732f)}) {
    slots.Add(extra);
  }
  List<int> kinds;
  // Every slot gets a kind of its own, so the board is solved only with each gem back in its own
  // slot.
  for (int slot = 0; slot < slots.Count(); ++slot) kinds.Add(slot);
  const List<int> centres{0, 1, 2};
  // The fixed seed deals the same scrambles on every run.
  engine::RandomSource random(7);
  for (int deal = 0; deal < 200; ++deal) {
    GemRingRules rules(slots, 1.1f, kinds, kinds);
    ASSERT_EQ(rules.Ring(1).Count(), 6);
    ASSERT_EQ(rules.Ring(2).Count(), 6);
    for (int turn = 0; turn < 6; ++turn) rules.Turn(random.Pick(centres));
    const int needed = rules.TurnsToUndo();
    // A turn is undone by five more about the same centre, so six turns need at most 6 * 5 = 30.
    EXPECT_LE(needed, 30);
    // The count is read once before the loop, but the next centre is asked for afresh, as each
    // turn made changes what is left to undo.
    for (int turn = 0; turn < needed; ++turn) rules.Turn(rules.NextUndo());
    EXPECT_TRUE(rules.IsSolved()) << deal;
    EXPECT_EQ(rules.NextUndo(), -1);
  }
}

}  // namespace
}  // namespace tests
