#include "game/puzzles/tokens/tokens_order.h"
#include "game/puzzles/bench_test.h"
#include "game/puzzles/tokens/token_ring_rules.h"

namespace tests {
namespace {

using game::kit::PzTokenBehaviour;
using game::kit::RingTarget;
using game::kit::RouteBetween;

TEST(TokenRingRulesTest, ATokenGoesToTheFirstEmptyEntryBesideItTheEndsBeingNeighbours) {
  EXPECT_EQ(RingTarget({false, true, false, true}, 0), 1);  // before the last, in list order
  EXPECT_EQ(RingTarget({false, false, false, true}, 0), 3);
  EXPECT_EQ(RingTarget({true, false, false, false}, 3), 0);
  EXPECT_EQ(RingTarget({false, false, true, false}, 0), -1);
}

// A ring of five: segment k leads from point k to point k + 1, and 4 back to 0.
TEST(TokenRingRulesTest, ATravelTakesTheShorterWayRoundThroughTheSegmentsEndPoints) {
  const auto route = [](int b, int a) { return RouteBetween(b, a, 5); };
  EXPECT_EQ(route(0, 0).segments, List<int>({0}));     // from point 0 to point 1
  EXPECT_EQ(route(1, 4).segments, List<int>({0, 4}));  // from 1 back to 0
  EXPECT_FALSE(route(1, 4).forward);
  // From 0 to 4 across the closing segment: past 0, where it stands, and on to 4.
  EXPECT_EQ(route(0, 3).segments, List<int>({4, 3}));
  EXPECT_EQ(route(1, 2).segments, List<int>({1, 2}));  // from 1 two along, to 3
  EXPECT_TRUE(route(1, 2).forward);
}

// The open orrery: planets A, B, -, C, D, E, - and F clockwise from the top stop.
class OrreryTest : public BenchTest {
 protected:
  void SetUp() override {
    BenchTest::SetUp();
    OpenBoard("orrery");
  }

  // Every planet on the stop where the ring's arrangement has it.
  void ExpectPlanetsOnTheirStops() {
    for (const auto& entry : *PzTokenBehaviour::current) {
      if (!entry.token) continue;
      EXPECT_NEAR(Distance(entry.token->Position(), entry.slot->Position()), 0, 1e-4)
          << entry.token->name << " is not on " << entry.slot->name;
    }
  }
};

TEST_F(OrreryTest, ATapDuringTheTravelsMovesEachPlanetOnWhenItsTravelIsDone) {
  WALK("tap PlanetA \n frames 3");
  EXPECT_EQ(PzTokenBehaviour::current[2].token->name, "PlanetB");
  WALK("tap PlanetC \n frames 3 \n expect reaction Orrery_moving times 5");
  EXPECT_EQ(PzTokenBehaviour::current[0].token->name, "PlanetF");
  WALK("wait 1 \n expect reaction Orrery_stopped times 5");
  ExpectPlanetsOnTheirStops();
}

// A planet on its way can be tapped as any other, and its tap moves the ring on at once.
TEST_F(OrreryTest, APlanetTappedOnItsWayMovesTheRingOnAtOnce) {
  WALK("tap PlanetA \n frames 3");
  const Ref<Node> planet = player.Require("PlanetB");
  EXPECT_GT(Distance(planet->Position(), PzTokenBehaviour::current[2].slot->Position()), 0.1f);
  WALK("tap PlanetB \n frames 3 \n expect reaction Orrery_moving times 5");
  EXPECT_EQ(PzTokenBehaviour::current[0].token->name, "PlanetF");
  WALK("wait 1.5 \n expect reaction Orrery_stopped times 5");
  ExpectPlanetsOnTheirStops();
}

TEST_F(OrreryTest, TheSolvingTapFinishesOnceThoughSeveralPlanetsArrive) {
  WALK(R"(tap PlanetA
          wait 0.6
          tap PlanetA
          wait 0.6
          tap PlanetA
          wait 0.6
          tap PlanetA
          wait 0.6
          expect reaction Orrery_stopped times 9
          expect reaction Orrery_done times 1)");
  ExpectPlanetsOnTheirStops();
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace tests
