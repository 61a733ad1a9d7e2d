/*
 * Plays the chopping board through its real button, waiting on the needle's inGreenArea to time
 * each tap as a hit or a miss. The board's counter and canClick, the needle's displacement and
 * speed, and the sounds then show how controller, needle and button act together.
 */
#include "bench_test.h"
#include "game/level_puzzles/world_m/chopping.h"

namespace tests {
namespace {

using namespace game::world_m;

class LodgeTest : public BenchTest {};

TEST_F(LodgeTest, AMissShakesTheGaugeStopsTheNeedleAndRefusesTapsButKeepsTheChops) {
  OpenBoard("chopping");
  const auto board = player.Require("Chopping")->Get<M_1_MG_Controller>();
  const auto needle = player.Require("Needle")->Get<M_1_MG_Pointer>();
  WALK(R"(until field Needle M_1_MG_Pointer.inGreenArea true
          tap ChopButton
          until field Needle M_1_MG_Pointer.inGreenArea false
          tap ChopButton)");
  EXPECT_EQ(board->chopCounter, 1);
  EXPECT_FALSE(board->canClick);
  WALK("expect sound S4_Incorrect");
  // Noted after the miss, so that any movement during the shake shows up against it.
  const float phase = needle->displacement;
  const Vec3 at = needle->node->LocalPosition();
  WALK("wait 0.3 \n tap ChopButton");
  EXPECT_EQ(needle->displacement, phase);
  EXPECT_EQ(needle->node->LocalPosition().y, at.y);
  EXPECT_EQ(board->chopCounter, 1);

  WALK("until field Chopping M_1_MG_Controller.canClick true");
  EXPECT_EQ(player.Require("Gauge")->LocalPosition(), Vec3(-4, 0, -0.1f));
  // The needle must go on from where it stopped: a jump of 0.1 or more would mean that the halted
  // time was added at once.
  EXPECT_LE(needle->displacement, phase + 0.1f);
  WALK("frames 1");
  EXPECT_GT(needle->displacement, phase);
  EXPECT_LT(needle->displacement, phase + 0.1f);
}

TEST_F(LodgeTest, EachChopSwingsTheNeedleHalfAgainAsFastAndTheThirdWinsOnce) {
  OpenBoard("chopping");
  const auto needle = player.Require("Needle")->Get<M_1_MG_Pointer>();
  const float speed = needle->moveSpeed;
  for (int chop = 0; chop < 2; ++chop) {
    WALK(R"(until field Needle M_1_MG_Pointer.inGreenArea true
            tap ChopButton
            until field Needle M_1_MG_Pointer.inGreenArea false)");
  }
  // Two hits multiply the speed by 1.5 each: 1.5 * 1.5 = 2.25. Waiting for the needle to leave the
  // green area keeps one pass from counting as two hits.
  EXPECT_FLOAT_EQ(needle->moveSpeed, speed * 2.25f);
  WALK("expect sound M1MinigameChopping times 2 \n expect not sound E3Correct");
  // The winning chop plays E3Correct in place of the chopping sound, whose count stays at two.
  WALK(R"(until field Needle M_1_MG_Pointer.inGreenArea true
          tap ChopButton
          until field Chopping MinigameObject.isActive false
          expect sound M1MinigameChopping times 2
          expect sound E3Correct)");
  const float still = needle->displacement;
  WALK("wait 1");
  EXPECT_EQ(needle->displacement, still);
  EXPECT_EQ(finishes, 1);
}

TEST_F(LodgeTest, TheButtonComesBackToItsSizeHoweverFastItIsPressed) {
  OpenBoard("chopping");
  const Ref<Node> button = player.Require("ChopButton");
  const Vec3 rest = button->LocalScale();
  button->Get<M_1_MG_ChopButton>()->Press();
  WALK("wait 0.05");
  // The second press comes while the button is still animating. If it took the size of that moment
  // as its rest size, the button would end up at the wrong scale.
  button->Get<M_1_MG_ChopButton>()->Press();
  WALK("wait 0.5");
  EXPECT_EQ(button->LocalScale(), rest);
}

}  // namespace
}  // namespace tests
