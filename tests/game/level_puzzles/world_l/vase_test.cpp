/*
 * Checks the broken vase board: how a held shard is shown, what is heard, and when the close-up
 * may be left. Every test starts from a freshly opened board, presses or drags shards by script
 * and reads sprite orders, sounds and fields. Shards and spots share their numbers, so shard 3
 * belongs on spot 3.
 */
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

class VaseTest : public BenchTest {
 protected:
  void SetUp() override { OpenWith(R"({"use": "puzzles/vase/board.json"})"); }
};

TEST_F(VaseTest, AHeldShardLightsUpAboveTheOthersAndATapPutsItDownWhereItLay) {
  const Ref<Node> shard = player.Require("Vase/Shard1");
  const Vec3 home = shard->Position();
  // The lit picture stays one order above its own shard, 2 over 1 at rest and 6 over 5 while held,
  // so a held shard covers the others.
  WALK(R"(press Vase/Shard1
          frames 2
          expect active Vase/Shard1/Lit
          expect field Vase/Shard1 Sprite.order 5
          expect field Vase/Shard1/Lit Sprite.order 6
          release
          expect not active Vase/Shard1/Lit
          expect field Vase/Shard1 Sprite.order 1
          expect field Vase/Shard1/Lit Sprite.order 2
          expect sound L4ConnectingPiecesVase times 1)");
  EXPECT_NEAR(Distance(shard->Position(), home), 0, 1e-3);
}

TEST_F(VaseTest, EachShardChimesAsItFitsAndTheMendedVaseIsSilent) {
  for (int k = 1; k <= 5; ++k) WALK(fmt::format("drag Vase/Shard{0} to Vase/Spot{0} in 0.4", k));
  // Five chimes for five shards: the last one adds no further sound for the whole vase.
  WALK(
      "until field Vase MinigameObject.isActive false \n wait 1 \n expect sound E3Correct times 5");
  EXPECT_EQ(finishes, 1);
}

// A shard let go off the table goes back with the sound of its pick-up.
TEST_F(VaseTest, AShardLetGoOffTheTableGoesBackWithAClink) {
  const Ref<Node> shard = player.Require("Vase/Shard2");
  const Vec3 home = shard->Position();
  WALK(
      "drag Vase/Shard2 to Vase + (0, 4) in 0.4 \n wait 0.6 \n expect sound "
      "L4ConnectingPiecesVase times 2 \n expect not sound E3Correct");
  EXPECT_NEAR(Distance(shard->Position(), home), 0, 1e-3);
}

// The close-up stays shut to leaving for its delay after the last release, a touch of nothing too.
TEST_F(VaseTest, ATouchBesideTheShardsStillHoldsTheCloseUpOpenAMoment) {
  // The second check comes 0.6 s after the shard's release but 0.3 s after the tap, and the flag
  // still holds; 0.6 s after the tap it has dropped. So the tap started the delay over.
  WALK(R"(drag Vase/Shard5 to Vase/Spot5 in 0.4
          wait 0.3
          tap Vase + (0, 3.2)
          wait 0.3
          expect field Vase VaseMGController_L_4.isAnimationActive true
          wait 0.3
          expect field Vase VaseMGController_L_4.isAnimationActive false)");
}

}  // namespace
}  // namespace tests
