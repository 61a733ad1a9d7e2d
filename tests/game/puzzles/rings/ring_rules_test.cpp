// The rules of the rings of tiles, the linked circles and the ring of letters, as data.
#include <gtest/gtest.h>

#include "game/puzzles/rings/ring_rules.h"

namespace tests {
namespace {

using engine::List;
using game::kit::CircleTurnRules;
using game::kit::LetterRingRules;
using game::kit::TileRingRules;

// Two rings of four that each hold only the other's colour, and switches for their tops and
// bottoms, as on the open board.
TileRingRules CrossedRings() {
  return TileRingRules({"red", "blue"},
                       {{"blue", "blue", "blue", "blue"}, {"red", "red", "red", "red"}});
}

TEST(TileRingRulesTest, TheCrossedRingsAreSortedByTwoExchangesATurnAndTwoMore) {
  TileRingRules rings = CrossedRings();
  const TileRingRules::Place leftTop{0, 0}, rightTop{1, 0}, leftBottom{0, 2}, rightBottom{1, 2};
  ASSERT_TRUE(rings.Exchange(leftTop, rightTop));
  ASSERT_TRUE(rings.Exchange(leftBottom, rightBottom));
  rings.Turn();
  ASSERT_TRUE(rings.Exchange(leftTop, rightTop));
  EXPECT_FALSE(rings.IsGroupRight(0));
  EXPECT_FALSE(rings.IsSolved());
  ASSERT_TRUE(rings.Exchange(leftBottom, rightBottom));
  EXPECT_TRUE(rings.IsGroupRight(0) && rings.IsGroupRight(1));
  EXPECT_TRUE(rings.IsSolved());
}

// A place names whichever tile lies there: after a turn, the one that came from the place before.
TEST(TileRingRulesTest, ATurnMovesEachTileAPlaceOnAndAPlaceThatIsNotThereChangesNothing) {
  TileRingRules rings = CrossedRings();
  rings.Turn();
  EXPECT_EQ(rings.TileAt({0, 0}), 3);
  EXPECT_EQ(rings.TileAt({0, 1}), 0);
  EXPECT_EQ(rings.TileAt({1, 0}), 7);
  EXPECT_FALSE(rings.Exchange({0, 4}, {1, 0}));
  EXPECT_FALSE(rings.Exchange({0, 0}, {2, 0}));
  EXPECT_EQ(rings.TileAt({1, 0}), 7);
  EXPECT_TRUE(TileRingRules({"red"}, {{}}).IsSolved()) << "an empty ring is right";
  EXPECT_FALSE(TileRingRules({"red"}, {{"Red"}}).IsSolved()) << "colours are matched exactly";
}

// The four dials of the open board: each tap turns the dial and its neighbours by their amounts.
CircleTurnRules LinkedDials(List<float> angles) {
  return CircleTurnRules({{angles[0], 0, -90, {{1, 180}}},
                          {angles[1], 0, 90, {{0, -90}, {2, -90}}},
                          {angles[2], 0, -90, {{1, 90}, {3, 90}}},
                          {angles[3], 0, 90, {{2, 180}}}});
}

TEST(CircleTurnRulesTest, TheOpenDialsAreSolvedByTheirFiveTapsAndNotByFour) {
  CircleTurnRules dials = LinkedDials({0, 180, 0, 270});
  for (const int tap : {0, 0, 1, 1}) dials.Tap(tap);
  EXPECT_FALSE(dials.IsSolved());
  const List<CircleTurnRules::TurnOf> turns = dials.Tap(3);
  ASSERT_EQ(turns.Count(), 2);
  EXPECT_EQ(turns[0].circle, 3);
  EXPECT_EQ(turns[1].circle, 2);
  EXPECT_TRUE(dials.IsSolved());
}

TEST(CircleTurnRulesTest, AnglesStayInAWholeTurnEitherWayAndFourQuartersComeBackExactly) {
  CircleTurnRules dials = LinkedDials({0, 0, 0, 0});
  dials.Tap(0);
  EXPECT_EQ(dials.Angle(0), 270) << "0 turned by -90";
  EXPECT_EQ(dials.Angle(1), 180);
  for (int tap = 0; tap < 3; ++tap) dials.Tap(0);
  EXPECT_EQ(dials.Angle(0), 0);
  EXPECT_EQ(dials.Angle(1), 0);
  EXPECT_TRUE(dials.IsSolved());
  EXPECT_EQ(CircleTurnRules::Wrapped(-450), 270);
  EXPECT_EQ(CircleTurnRules::Wrapped(720), 0);
}

TEST(LetterRingRulesTest, TheHeldLetterTakesThePlacePointedAtAndTheSelectionWrapsBothWays) {
  LetterRingRules ring({"G", "E", "R", "A", "D", "N"}, "_");
  ring.SelectPrevious();
  EXPECT_EQ(ring.Selected(), 5);
  ring.SelectNext();
  ring.SelectNext();
  EXPECT_EQ(ring.Selected(), 1);
  ring.Exchange();
  EXPECT_EQ(ring.Held(), "E");
  EXPECT_EQ(ring.Word(), "G_RADN") << "the empty one counts as a letter";
  for (int step = 0; step < 3; ++step) ring.SelectNext();
  ring.Exchange();
  ring.SelectPrevious();
  ring.Exchange();
  EXPECT_EQ(ring.Word(), "G_RDEN");
  ring.SelectPrevious();
  ring.SelectPrevious();
  ring.Exchange();
  EXPECT_EQ(ring.Word(), "GARDEN");
  EXPECT_EQ(ring.Held(), "_");
}

}  // namespace
}  // namespace tests
