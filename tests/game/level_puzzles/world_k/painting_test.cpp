/*
 * Paints the flag board field by field through taps on pots and fields, up to the win and one tap
 * beyond it.
 */
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

class FlagTest : public BenchTest {};

// Every field but the hoist is painted right first; the hoist is painted wrongly, then over.
TEST_F(FlagTest, AFieldIsPaintedByThePotPickedLastAndMayBePaintedOver) {
  OpenBoard("flag");
  // Without a pot the first tap paints nothing. Picking white drops green, so Hoist turns white,
  // the one wrong field.
  WALK(R"(tap Flag/Top
          expect not active Flag/Top/Green
          tap Flag/PotGreen
          tap Flag/PotWhite
          expect not active Flag/PotGreen/Picked
          expect active Flag/PotWhite/Picked
          tap Flag/Hoist
          expect active Flag/Hoist/White
          tap Flag/Middle
          tap Flag/PotGreen
          tap Flag/Top
          tap Flag/PotRed
          tap Flag/Bottom
          tap Flag/Badge
          wait 0.5)");
  EXPECT_EQ(finishes, 0);
  // Yellow replaces white on Hoist and wins; the red tap afterwards changes nothing.
  WALK(R"(tap Flag/PotYellow
          tap Flag/Hoist
          expect not active Flag/Hoist/White
          expect active Flag/Hoist/Yellow
          until field Flag MinigameObject.isActive false
          wait 0.5
          tap Flag/PotRed
          tap Flag/Hoist
          expect active Flag/Hoist/Yellow)");
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace tests
