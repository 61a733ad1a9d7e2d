#include "bench_test.h"
#include "game/puzzles/kit_swap_rotate/tokens_order.h"

namespace tests {
namespace {

using game::kit_swap_rotate::PzTokenBehaviour;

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
