#include "game/puzzles/bench_test.h"
#include "game/puzzles/helpers/waver.h"

namespace tests {
namespace {

// The open counters: the gold square in the middle, whose neighbours on the left and the right,
// a blue square and a gold star, share an attribute with it; the red counters above the middle
// and to its right do not.
class GridSwapTest : public BenchTest {
 protected:
  void SetUp() override {
    BenchTest::SetUp();
    OpenBoard("grid_swap");
  }
};

TEST_F(GridSwapTest, APickedCounterLightsTheNeighboursThatShareAndATapElsewhereLetsGo) {
  WALK(R"(tap Place4
          expect active Place3/Counter_blue_square/Glow
          expect active Place5/Counter_gold_star/Glow
          expect active Place6/Counter_gold_circle/Glow
          expect not active Place2/Counter_red_star/Glow
          expect not active Place1/Counter_red_circle/Glow
          wait 0.15
          expect not field Place4/Counter_gold_square Node.scale [1, 1, 1]
          tap Place2
          expect not active Place5/Counter_gold_star/Glow
          expect field Place4/Counter_gold_square Node.scale [1, 1, 1]
          tap Place4
          tap Place4
          expect not active Place3/Counter_blue_square/Glow
          expect field Place4/Counter_gold_square Node.scale [1, 1, 1])");
  EXPECT_EQ(player.Require("Place2")->Child(0)->name, "Counter_red_star");
}

TEST_F(GridSwapTest, ReopeningTheBoardAddsNoSecondPulse) {
  ForceCloseUpShut();
  OpenCloseUp();
  EXPECT_EQ(player.Require("Place4/Counter_gold_square")->GetAll<game::kit::PZWaver>().Count(), 1);
  EXPECT_EQ(player.Require("Place4/Counter_gold_square/Glow")->GetAll<game::kit::PZWaver>().Count(),
            1);
}

}  // namespace
}  // namespace tests
