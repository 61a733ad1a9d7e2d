#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

class WiringTest : public BenchTest {
 protected:
  void Lay(int top, int bottom) {
    WALK(fmt::format("tap Wiring/Top{} \n tap Wiring/Bottom{} \n until free", top, bottom));
  }
  int Leads() { return player.Require("Wiring/Wires")->ChildCount(); }
};

// The red and yellow sockets are led to each other's plates.
TEST_F(WiringTest, FiveLeadsWithTwoWrongAreRefusedUntilTheseAreTakenUpAndRelaid) {
  OpenBoard("wiring");
  Lay(1, 4);
  Lay(2, 2);
  Lay(3, 1);
  Lay(4, 5);
  WALK("wait 0.6");
  EXPECT_EQ(Leads(), 4);
  Lay(5, 3);
  WALK("wait 0.6");
  EXPECT_EQ(Leads(), 5);
  EXPECT_EQ(finishes, 0);
  // A tap takes up the first lead laid, and the next the second, which freed their sockets.
  WALK(R"(tap Wiring/Wires/WireTemplate
          tap Wiring/Wires/WireTemplate)");
  EXPECT_EQ(Leads(), 3);
  Lay(1, 2);
  WALK("wait 0.6");
  EXPECT_EQ(Leads(), 4);
  Lay(2, 4);
  WALK("until field Wiring MinigameObject.isActive false \n wait 0.5");
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace tests
